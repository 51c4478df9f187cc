// Main boards by identifier: display names, the registry of defined boards, and the offer of a
// build.
#include "boards/BoardCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "boards/BoardRegistry.h"

namespace brenvale {
namespace {

// Ids 42 to 45 carry the defined boards' names and 0, 29 and 46 give an empty string; the second
// loop only requires some name for catalogued ids that have no definition.
TEST(BoardCatalogue, BoardDisplayNames) {
  struct Case {
    int32_t id;
    const char* name;
  };
  for (const Case& c : {Case{42, "Vardon"}, Case{43, "Tamsel"}, Case{44, "Orvel"},
                        Case{45, "Kestrin"}, Case{29, ""}, Case{0, ""}, Case{46, ""}}) {
    EXPECT_EQ(BoardDisplayName(static_cast<BoardId>(c.id)), c.name) << c.id;
  }
  for (int32_t id : {1, 28, 30, 41, 50, 100, 101}) {
    EXPECT_FALSE(BoardDisplayName(static_cast<BoardId>(id)).empty()) << id;
  }
}

// The catalogue is 47 rows in strictly ascending id order, so no id repeats, and each row needs a
// non-empty picture text.
TEST(BoardCatalogue, TheSelectorRows) {
  const std::vector<BoardCatalogueRow>& rows = BoardCatalogue();
  EXPECT_EQ(rows.size(), 47u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Pointer equality means the lookup returns the stored row itself, not a copy.
    EXPECT_EQ(FindCatalogueRow(rows[i].id), &rows[i]) << ToInt(rows[i].id);
    EXPECT_NE(*rows[i].picture, '\0') << ToInt(rows[i].id);
    if (i > 0) {
      EXPECT_LT(rows[i - 1].id, rows[i].id) << "in ascending order";
    }
  }
  // Gaps and ids past either end, such as 0, 29, 46, 49 and 102, have no row.
  for (int32_t id : {0, 29, 46, 49, 102}) {
    EXPECT_EQ(FindCatalogueRow(static_cast<BoardId>(id)), nullptr) << id;
  }
  // Every defined board has its row, so a build that offers it lists it.
  for (BoardId id : {BoardId::Vardon, BoardId::Tamsel, BoardId::Orvel, BoardId::Kestrin}) {
    ASSERT_NE(FindCatalogueRow(id), nullptr) << ToInt(id);
    // A defined board's row must show the same name as BoardDisplayName.
    EXPECT_EQ(FindCatalogueRow(id)->displayName, BoardDisplayName(id));
  }
}

// DefinedBoards holds exactly the four boards in ascending id order, 42 to 45; each is found again
// as the same pointer, and MakeBoard builds a board whose info and settings name it.
TEST(BoardRegistry, TheDefinedBoardsAndTheirSettings) {
  const std::vector<BoardId> expected = {BoardId::Vardon, BoardId::Tamsel, BoardId::Orvel,
                                         BoardId::Kestrin};
  ASSERT_EQ(DefinedBoards().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const BoardInfo* info = DefinedBoards()[i];
    EXPECT_EQ(info->id, expected[i]);
    EXPECT_EQ(FindBoardInfo(info->id), info);
    const std::unique_ptr<Board> board = MakeBoard(info->id);
    ASSERT_NE(board, nullptr);
    EXPECT_STREQ(board->Info().name, info->name);
    EXPECT_EQ(board->Settings().OwnBoard(), info->id);
    // A fresh block is exactly BlockSize long, and its BoardId field holds the numeric id, such as
    // 44 for Orvel.
    EXPECT_EQ(board->Settings().Encoded().size(), board->Settings().BlockSize());
    EXPECT_EQ(board->Settings().Number("BoardId"), ToInt(info->id));
    // Of the four, only Vardon sets offersVhdl.
    EXPECT_EQ(info->offersVhdl, info->id == BoardId::Vardon);
  }
  // 41 has a display name but no definition, so like 0, 29 and 46 it gives neither a BoardInfo nor
  // a board.
  for (int32_t id : {0, 29, 41, 46}) {
    EXPECT_EQ(FindBoardInfo(static_cast<BoardId>(id)), nullptr) << id;
    EXPECT_EQ(MakeBoard(static_cast<BoardId>(id)), nullptr) << id;
  }
}

// A clone carries the block as it stands and is independent of it afterwards: validation
// builds its model on a clone so that the card rules cannot change the user's block.
TEST(BoardRegistry, ACloneIsIndependent) {
  for (const BoardInfo* info : DefinedBoards()) {
    const std::unique_ptr<Board> board = MakeBoard(info->id);
    board->Settings().SetText("ProjectName", "first");
    // The clone is taken after "first" is set, so it must copy the edited block, not the defaults.
    const std::unique_ptr<Board> clone = board->Clone();
    EXPECT_EQ(clone->Info().id, info->id);
    EXPECT_EQ(clone->Settings().Encoded(), board->Settings().Encoded()) << info->name;
    // Editing the clone must leave the source at "first".
    clone->Settings().SetText("ProjectName", "second");
    EXPECT_EQ(board->Settings().ProjectName(), "first") << info->name;
    EXPECT_EQ(clone->Settings().ProjectName(), "second") << info->name;
  }
}

// Items may be split by commas or semicolons, padded with spaces, empty or repeated; the result is
// sorted without duplicates, so "44; 42 ,44" gives Vardon, Orvel.
TEST(BoardOffer, ParsesAListOfDefinedBoards) {
  struct Case {
    const char* text;
    std::vector<BoardId> boards;
  };
  for (const Case& c :
       {Case{"44", {BoardId::Orvel}}, Case{"42,44", {BoardId::Vardon, BoardId::Orvel}},
        Case{"44; 42 ,44", {BoardId::Vardon, BoardId::Orvel}},
        Case{"45,,43;", {BoardId::Tamsel, BoardId::Kestrin}},
        Case{"42;43;44;45",
             {BoardId::Vardon, BoardId::Tamsel, BoardId::Orvel, BoardId::Kestrin}}}) {
    // The sentinel proves that a successful Parse leaves the error text alone.
    std::string error = "untouched";
    const std::optional<BoardOffer> offer = BoardOffer::Parse(c.text, &error);
    ASSERT_TRUE(offer) << c.text << ": " << error;
    EXPECT_EQ(offer->Boards(), c.boards) << c.text;
    EXPECT_EQ(error, "untouched");
    // Admits is true exactly for the listed defined boards.
    for (const BoardInfo* info : DefinedBoards()) {
      const bool listed = std::find(c.boards.begin(), c.boards.end(), info->id) != c.boards.end();
      EXPECT_EQ(offer->Admits(info->id), listed) << c.text << " " << info->name;
    }
  }
}

// Parse fails if the separators leave no item or if any item is not a defined board, numeric or
// not; the message names that item, and for 29 it also lists 42 to 45.
TEST(BoardOffer, RefusesAnEmptyListAndABoardWithoutDefinition) {
  struct Case {
    const char* text;
    const char* error;
  };
  for (const Case& c :
       {Case{"", "names no board"}, Case{" , ;", "names no board"},
        Case{"44,29", "29 is not a board with a board file; use one of 42, 43, 44, 45"},
        Case{"46", "46 is not a board with a board file"},
        Case{"44,x", "x is not a board with a board file"},
        Case{"0", "0 is not a board with a board file"}}) {
    std::string error;
    EXPECT_FALSE(BoardOffer::Parse(c.text, &error).has_value()) << c.text;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.text << ": " << error;
    // The error pointer is optional.
    EXPECT_FALSE(BoardOffer::Parse(c.text).has_value()) << c.text << " without an error text";
  }
}

// Unlike Parse, the constructor silently drops undefined ids and duplicates, then sorts: {Kestrin,
// 29, Vardon, Kestrin} becomes {Vardon, Kestrin}.
TEST(BoardOffer, KeepsOnlyDefinedBoardsInAscendingOrder) {
  const BoardOffer offer(
      {BoardId::Kestrin, static_cast<BoardId>(29), BoardId::Vardon, BoardId::Kestrin});
  EXPECT_EQ(offer.Boards(), (std::vector<BoardId>{BoardId::Vardon, BoardId::Kestrin}));
  EXPECT_FALSE(offer.Admits(static_cast<BoardId>(29)));
}

// At start the desktop program opens the board it recorded when the build still offers it,
// otherwise Orvel, otherwise the first offered board; the command line's default is the same
// without a record.
TEST(BoardOffer, StartsWithTheRecordedBoardWhenItIsOffered) {
  const BoardOffer all({BoardId::Vardon, BoardId::Tamsel, BoardId::Orvel, BoardId::Kestrin});
  const BoardOffer orvel({BoardId::Orvel});
  const BoardOffer vardon({BoardId::Vardon});
  const BoardOffer kestrinTamsel({BoardId::Kestrin, BoardId::Tamsel});
  struct Case {
    const BoardOffer* offer;
    std::optional<std::string_view> recorded;
    BoardId start;
  };
  // The record must be a whole number that fits in 32 bits (leading spaces allowed) and must be
  // offered; otherwise the start is Orvel if offered, else the lowest offered id, so Kestrin plus
  // Tamsel with "0" starts on Tamsel (43).
  const std::vector<Case> cases = {
      {&all, "43", BoardId::Tamsel},
      {&all, " 42", BoardId::Vardon},
      {&all, std::nullopt, BoardId::Orvel},
      {&all, "", BoardId::Orvel},
      {&all, "31", BoardId::Orvel},          // catalogued, not offered
      {&all, "43x", BoardId::Orvel},         // no number
      {&all, "4294967339", BoardId::Orvel},  // 43 beyond 32 bits
      {&orvel, "45", BoardId::Orvel},
      {&vardon, std::nullopt, BoardId::Vardon},
      {&vardon, "44", BoardId::Vardon},
      {&kestrinTamsel, "0", BoardId::Tamsel},
      {&kestrinTamsel, "45", BoardId::Kestrin},
  };
  for (const Case& c : cases) {
    const std::string shown(c.recorded.value_or("(none)"));
    EXPECT_EQ(c.offer->StartBoard(c.recorded), c.start) << shown;
    // Without a record, DefaultBoard must agree with StartBoard.
    if (!c.recorded) {
      EXPECT_EQ(c.offer->DefaultBoard(), c.start);
    }
  }
  // An empty offer yields BoardId::None whatever the record.
  EXPECT_EQ(BoardOffer({}).StartBoard("44"), BoardId::None);
}

}  // namespace
}  // namespace brenvale
