// A user's own board: a board file named with --board-file or put in the user's boards folder
// is checked, offered and generated from as a built-in board is; a file that is refused is
// listed with its first problem, and never stops the others.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "support/Cli.h"
#include "support/TestFiles.h"
#include "support/TextTools.h"

namespace brenvale {
namespace {

using test::Cli;
using test::CliAllBoards;
using test::ReadFile;
using test::Replaced;
using test::RunResult;
using test::SourcePath;
using test::TempDir;
using test::WriteFile;

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return text;
}

// The Orvel board under another name, without a number: a board of the user's own.
std::string WrenBoard() {
  std::string text = ReadFile(SourcePath("boards/orvel/board.toml"));
  text = Replaced(text, "number = 44\n", "");
  text = Replaced(text, "preferred = true", "");
  text = Replaced(text, "name = \"Orvel\"", "name = \"Wren\"");
  text = Replaced(text, "folder = \"ORVEL\"", "folder = \"WREN\"");
  return Replaced(text, "heading = \"Orvel\"", "heading = \"Wren\"");
}

// A board file named on the command line is checked, offered and generated from: its project is
// the Orvel board's, byte for byte, but for the board's name.
TEST(UserBoards, ABoardFileOfTheUsersOwnGeneratesAsABuiltInBoardDoes) {
  TempDir dir;
  const std::string board = dir / "wren.toml";
  WriteFile(board, WrenBoard());
  const RunResult check = Cli({"board", "check", board});
  EXPECT_EQ(check.exitCode, 0) << check.err;

  const RunResult wren = Cli({"generate", "--board-file", board, "--board", "wren", "--gpio-card",
                              "1", "--gpio-prefix", "P0_", "-o", dir / "wren/Wren.qpf"});
  ASSERT_EQ(wren.exitCode, 0) << wren.err;
  const RunResult orvel = Cli({"generate", "--board", "orvel", "--gpio-card", "1", "--gpio-prefix",
                               "P0_", "-o", dir / "orvel/Orvel.qpf"});
  ASSERT_EQ(orvel.exitCode, 0) << orvel.err;
  for (const char* extension : {".qpf", ".qsf", ".v", ".sdc", ".htm"}) {
    const std::string mine = ReadFile(dir / (std::string("wren/Wren") + extension));
    const std::string builtIn = ReadFile(dir / (std::string("orvel/Orvel") + extension));
    EXPECT_EQ(mine, Replaced(Replaced(builtIn, "Orvel", "Wren"), "ORVEL", "WREN")) << extension;
  }

  // The board's own options come with it.
  const RunResult help = Cli({"generate", "--board-file", board, "--help"});
  EXPECT_NE(help.out.find("orvel, wren"), std::string::npos) << help.out;
}

// --board-file stands anywhere: before the command, among the command's own arguments, with its
// file after "="; without its file it is a usage error. A user board's settings go to text and
// back to the same record.
TEST(UserBoards, TheFileOptionsStandAnywhere) {
  TempDir dir;
  const std::string board = dir / "wren.toml";
  WriteFile(board, WrenBoard());
  ASSERT_EQ(Cli({"--board-file", board, "settings", "init", "--board", "wren", "-o", dir / "w.cfg"})
                .exitCode,
            0);
  const RunResult exported =
      Cli({"settings", "export", "--board-file", board, dir / "w.cfg", "-o", dir / "w.txt"});
  ASSERT_EQ(exported.exitCode, 0) << exported.err;
  const RunResult imported =
      Cli({"settings", "import", dir / "w.txt", "--board-file=" + board, "-o", dir / "w2.cfg"});
  ASSERT_EQ(imported.exitCode, 0) << imported.err;
  EXPECT_EQ(ReadFile(dir / "w2.cfg"), ReadFile(dir / "w.cfg"));

  const RunResult missing = Cli({"generate", "--board-file"});
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_EQ(missing.err.substr(0, missing.err.find('\n')),
            "brenvale-cli: error: --board-file: 1 required FILE missing");
}

// A refused board file the arguments name ends the run with every problem it has.
TEST(UserBoards, ARefusedBoardFileEndsTheRunWithItsProblems) {
  TempDir dir;
  const std::string board = dir / "bad.toml";
  WriteFile(board, Replaced(WrenBoard(), "name = \"Wren\"", "name = \"ORVEL\""));
  const RunResult run = Cli({"generate", "--board-file", board, "-o", dir / "p/P.qpf"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, board +
                         ": the board's name ORVEL is also that of the board in the built-in "
                         "boards/orvel/board.toml; give the board a name of its own\n"
                         "brenvale-cli: error: the board file " +
                         board + " is refused; correct it, or leave out --board-file\n");
  EXPECT_FALSE(test::Exists(dir / "p"));

  const RunResult missing = Cli({"boards", "--board-file", dir / "none.toml", "--all"});
  EXPECT_EQ(missing.exitCode, 0) << missing.err;
  EXPECT_NE(missing.out.find("-\t" + dir / "none.toml" + "\tunavailable: " + dir / "none.toml" +
                             ": there is no such file; check the path\n"),
            std::string::npos)
      << missing.out;
}

// board new writes a starting file that passes the check and generates; from a built-in board
// it writes that board's file under the new name, whose project is the built-in board's but for
// the name.
TEST(UserBoards, AStartingFilePassesTheCheckAndGenerates) {
  TempDir dir;
  const RunResult made = Cli({"board", "new", "Lynx", "-o", dir / "lynx.toml"});
  ASSERT_EQ(made.exitCode, 0) << made.err;
  EXPECT_EQ(Cli({"board", "check", dir / "lynx.toml"}).exitCode, 0);
  const RunResult lynx = Cli({"generate", "--board-file", dir / "lynx.toml", "--board", "lynx",
                              "--gpio-card", "1", "-o", dir / "lynx/Lynx.qpf"});
  EXPECT_EQ(lynx.exitCode, 0) << lynx.err;
  // board show describes a user's board from its own data, as text and as JSON.
  for (const char* json : {"", "--json"}) {
    std::vector<std::string> args = {"--board-file", dir / "lynx.toml", "board", "show", "Lynx"};
    if (*json) args.push_back(json);
    const RunResult shown = Cli(args);
    EXPECT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_NE(shown.out.find("Lynx"), std::string::npos) << shown.out;
  }

  const struct {
    const char* folder;
    const char* name;
  } kBuiltIn[] = {
      {"orvel", "Orvel"}, {"kestrin", "Kestrin"}, {"tamsel", "Tamsel"}, {"vardon", "Vardon"}};
  for (const auto& board : kBuiltIn) {
    SCOPED_TRACE(board.name);
    const std::string file = dir / (std::string("from-") + board.folder + ".toml");
    const RunResult from = Cli({"board", "new", "Heron", "--from", board.folder, "-o", file});
    ASSERT_EQ(from.exitCode, 0) << from.err;
    const RunResult check = Cli({"board", "check", file});
    EXPECT_EQ(check.exitCode, 0) << check.err;
    const std::string heron = dir / (std::string("heron-") + board.folder + "/");
    const std::string builtIn = dir / (std::string("builtin-") + board.folder + "/");
    const RunResult mine =
        Cli({"generate", "--board-file", file, "--board", "heron", "-o", heron + "P.qpf"});
    ASSERT_EQ(mine.exitCode, 0) << mine.err;
    const RunResult theirs =
        CliAllBoards({"generate", "--board", board.folder, "-o", builtIn + "P.qpf"});
    ASSERT_EQ(theirs.exitCode, 0) << theirs.err;
    const std::string upper = Upper(board.name);
    for (const char* extension : {".qpf", ".qsf", ".v", ".sdc", ".htm"}) {
      EXPECT_EQ(ReadFile(heron + "P" + extension),
                Replaced(Replaced(ReadFile(builtIn + "P" + extension), board.name, "Heron"), upper,
                         "HERON"))
          << extension;
    }
  }
}

// A name that cannot name a board, and a file that is there, are refused.
TEST(UserBoards, AStartingFileIsRefusedABadNameAndAnExistingFile) {
  TempDir dir;
  const struct {
    const char* name;
    const char* error;
  } kNames[] = {
      {"9lives", "board new: the name must begin with a letter"},
      {"a b", "board new: the name may hold only letters, digits, '-' and '_'"},
      {"ORVEL", "board new: the board Orvel has that name already"},
  };
  for (const auto& row : kNames) {
    const RunResult run = Cli({"board", "new", row.name, "-o", dir / "x.toml"});
    EXPECT_EQ(run.exitCode, 2) << row.name;
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')),
              std::string("brenvale-cli: error: ") + row.error)
        << row.name;
  }
  EXPECT_FALSE(test::Exists(dir / "x.toml"));
  WriteFile(dir / "x.toml", "mine");
  const RunResult kept = Cli({"board", "new", "Lynx", "-o", dir / "x.toml"});
  EXPECT_EQ(kept.exitCode, 1);
  EXPECT_EQ(ReadFile(dir / "x.toml"), "mine");
  EXPECT_EQ(Cli({"board", "new", "Lynx", "-o", dir / "x.toml", "--force"}).exitCode, 0);
}

const std::string kMotorCard = R"(format = 1

[[card]]
id = 1000
label = "Motor Driver"
kind = "gpio40"
voltage = "3.3"
pins = 40
signals = [
  { bus = "PWM", direction = "output", pins = ["1-4"] },
  { name = "FAULT_N", direction = "input", pin = 5 },
]
)";

// A card file of the user's own is offered on the headers of its kind, after the program's
// cards, and generates as theirs do.
TEST(UserBoards, ACardFileOfTheUsersOwnIsOfferedAndGenerates) {
  TempDir dir;
  WriteFile(dir / "motor.toml", kMotorCard);
  const RunResult run = Cli({"generate", "--card-file", dir / "motor.toml", "--gpio-card",
                             "motor driver", "--gpio-prefix", "M_", "-o", dir / "p/Orvel.qpf"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string top = ReadFile(dir / "p/Orvel.v");
  EXPECT_NE(top.find("//////////// GPIO_D, GPIO connect to Motor Driver //////////\r\n"
                     "\tinput \t\t          \t\tM_FAULT_N,\r\n"
                     "\toutput\t\t     [3:0]\t\tM_PWM\r\n"),
            std::string::npos)
      << top;
  const RunResult listed = Cli({"cards", "--card-file", dir / "motor.toml"});
  EXPECT_NE(listed.out.find("\n1000\tMotor Driver\n"), std::string::npos) << listed.out;
}

// A card file is refused, with its place, for a card with an id of the program's range or a
// label a card of the program has; the run that named it ends.
TEST(UserBoards, ACardFileThatClashesIsRefused) {
  TempDir dir;
  const struct {
    const char* fault;
    std::string text;
    std::string problem;
  } kBroken[] = {
      {"an id of the program's", Replaced(kMotorCard, "id = 1000", "id = 7"),
       ":3:1: card 7 takes an id of the program's own cards; give a card of your own an id "
       "from 1000 to 32767"},
      {"a label of the program's", Replaced(kMotorCard, "Motor Driver", "GPIO Default"),
       ":3:1: the label \"GPIO Default\" of card 1000 is also card 1's (cards/gpio.toml:15:1), "
       "and one header could offer both; give each card its own label"},
      {"a broken signal", Replaced(kMotorCard, "pin = 5", "pins = [5]"),
       ":11:51: signal \"FAULT_N\" of card 1000 is a single pin but gives \"pins\"; give pin "
       "= its header pin, or make it a bus with bus = \"...\""},
  };
  for (const auto& row : kBroken) {
    SCOPED_TRACE(row.fault);
    WriteFile(dir / "card.toml", row.text);
    const RunResult run =
        Cli({"generate", "--card-file", dir / "card.toml", "-o", dir / "p/P.qpf"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, dir / "card.toml" + row.problem + "\nbrenvale-cli: error: the card file " +
                           dir / "card.toml" +
                           " is refused; correct it, or leave out --card-file\n");
  }
  EXPECT_FALSE(test::Exists(dir / "p"));
}

// card new writes, for every kind of header with a pin layout, a card file the program takes.
TEST(UserBoards, AStartingCardFileIsTakenForEveryKind) {
  TempDir dir;
  for (const char* kind :
       {"gpio40", "gpio40-pair", "hsmc", "qlnx", "2x6", "fmc-hpc", "fmc-lpc", "fmc-plus"}) {
    SCOPED_TRACE(kind);
    const std::string file = dir / (std::string(kind) + ".toml");
    const RunResult made = Cli({"card", "new", "My Card", "--kind", kind, "-o", file});
    ASSERT_EQ(made.exitCode, 0) << made.err;
    const RunResult taken = Cli({"boards", "--verbose", "--json", "--card-file", file});
    ASSERT_EQ(taken.exitCode, 0) << taken.err;
    const nlohmann::json out = nlohmann::json::parse(taken.out);
    EXPECT_EQ(out["card_files"][0]["taken"], true) << out["card_files"][0]["problems"];
  }
  const RunResult wrong = Cli({"card", "new", "X", "--kind", "gpio", "-o", dir / "x.toml"});
  EXPECT_EQ(wrong.exitCode, 2);
  EXPECT_EQ(wrong.err.substr(0, wrong.err.find('\n')),
            "brenvale-cli: error: --kind: there is no header kind \"gpio\"; the kinds are hsmc, "
            "qlnx, gpio40, gpio40-pair, fmc-hpc, fmc-lpc, fmc-plus, 2x6");
}

#ifndef _WIN32
// The user's boards folder with a sound file, a broken one, one clashing with a built-in board,
// two clashing with each other and one that cannot be read: the program starts, offers every
// board it can, and says what it did with each file.
TEST(UserBoards, AFolderOfGoodAndBadFilesSaysWhatBecameOfEach) {
  TempDir dir;
  const std::string folder = dir / "data/Corvanta/Brenvale/boards";
  std::filesystem::create_directories(folder);
  WriteFile(folder + "/a-wren.toml", WrenBoard());
  WriteFile(folder + "/b-broken.toml", "format = 1\n[board]\nname = 3\n");
  WriteFile(folder + "/c-orvel.toml", Replaced(WrenBoard(), "\"Wren\"", "\"orvel\""));
  WriteFile(folder + "/d-wren-again.toml", WrenBoard());
  std::filesystem::create_directories(folder + "/e-folder.toml");
  WriteFile(folder + "/notes.txt", "not a board file");
  const std::string cards = dir / "data/Corvanta/Brenvale/cards";
  std::filesystem::create_directories(cards);
  WriteFile(cards + "/motor.toml", kMotorCard);
  const test::CliRun withData{.env = {test::kEpoch, "XDG_DATA_HOME=" + dir / "data"}};

  const RunResult all = Cli({"boards", "--all"}, withData);
  ASSERT_EQ(all.exitCode, 0) << all.err;
  const std::string tail = all.out.substr(all.out.find("1000001\tWren"));
  EXPECT_EQ(tail,
            "1000001\tWren\toffered, the user's board of " + folder +
                "/a-wren.toml\n"
                "-\t" +
                folder + "/b-broken.toml\tunavailable: " + folder +
                "/b-broken.toml:3:8: \"name\" of the [board] table is a whole number; it must be "
                "a text in quotes\n"
                "-\torvel\tunavailable: " +
                folder +
                "/c-orvel.toml: the board's name orvel is also that of the board in the "
                "built-in boards/orvel/board.toml; give the board a name of its own\n"
                "-\tWren\tunavailable: " +
                folder + "/d-wren-again.toml: the board's name Wren is also that of the board in " +
                folder +
                "/a-wren.toml; give the board a name of its own\n"
                "-\t" +
                folder + "/e-folder.toml\tunavailable: " + folder +
                "/e-folder.toml: it is a folder, not a board file\n");

  const RunResult verbose = Cli({"boards", "--verbose"}, withData);
  ASSERT_EQ(verbose.exitCode, 0) << verbose.err;
  EXPECT_EQ(verbose.out.find("looked in " + cards + ": found\n"), 0u) << verbose.out;
  EXPECT_NE(verbose.out.find("took " + cards + "/motor.toml: cards 1000\n"), std::string::npos)
      << verbose.out;
  EXPECT_NE(verbose.out.find("looked in " + folder + ": found\n"), std::string::npos)
      << verbose.out;
  EXPECT_NE(verbose.out.find("took " + folder + "/a-wren.toml: the board Wren, number 1000001\n"),
            std::string::npos)
      << verbose.out;
  EXPECT_NE(verbose.out.find("refused " + folder + "/b-broken.toml:\n  " + folder +
                             "/b-broken.toml:3:8: "),
            std::string::npos);
  EXPECT_NE(verbose.out.find("44\tOrvel\n1000001\tWren\n"), std::string::npos) << verbose.out;

  const RunResult json = Cli({"boards", "--verbose", "--json"}, withData);
  ASSERT_EQ(json.exitCode, 0) << json.err;
  const nlohmann::json out = nlohmann::json::parse(json.out);
  ASSERT_EQ(out["files"].size(), 5u);
  EXPECT_EQ(out["files"][0]["taken"], true);
  EXPECT_EQ(out["files"][1]["taken"], false);
  EXPECT_EQ(out["files"][1]["problems"].size(), 6u);

  // A board that is not there says that files were refused, and where to see why.
  const RunResult unknown = Cli({"generate", "--board", "heron", "-o", dir / "h/H.qpf"}, withData);
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_NE(unknown.err.find("Wren (1000001). 4 board files of yours were refused; brenvale-cli "
                             "boards --verbose says why.\n"),
            std::string::npos)
      << unknown.err;

  // A board in the folder is generated from by its name; a run for a built-in board reads none
  // of the folder's files.
  const RunResult wren = Cli({"generate", "--board", "Wren", "-o", dir / "w/W.qpf"}, withData);
  EXPECT_EQ(wren.exitCode, 0) << wren.err;
  const RunResult orvel = Cli({"generate", "--board", "orvel", "-o", dir / "o/O.qpf"}, withData);
  EXPECT_EQ(orvel.exitCode, 0) << orvel.err;
  EXPECT_EQ(orvel.err.find("b-broken"), std::string::npos) << orvel.err;
}
#endif

}  // namespace
}  // namespace brenvale
