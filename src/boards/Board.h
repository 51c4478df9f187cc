// Board: one main board of the program together with the user's choices for it (its settings
// record). It holds everything that is particular to the board: its identity, its definition
// (device, peripheral groups, expansion headers), the cards each header offers, its card
// rules, its choices and their rules, and the notices after a generation. A DataBoard
// (DataBoard.h) is one over its board file; the registry (BoardRegistry.h) makes a Board of
// each defined board; the project layer drives it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "daughter/CardCatalogue.h"
#include "daughter/CardHeader.h"
#include "model/BoardModel.h"
#include "platform/Message.h"
#include "settings/BoardSettings.h"

namespace brenvale {

struct BoardData;

struct BoardInfo {
  BoardId id;
  const char* name;         // the name users type
  const char* folder;       // the project folder's board part
  const char* displayName;  // the pin report's heading
  bool offersVhdl;          // the board lets the user choose VHDL for the top level
};

// An expansion header's choice in the settings block, with the cards it offers.
struct HeaderChoice {
  std::string label;        // "GPIO header", "GPIO-1 header", "HSMC header"
  std::string cardField;    // the block field of the card id
  std::string prefixField;  // the block field of the prefix
  HeaderNumber number = HeaderNumber::None;
  CardId card = 0;
  std::string prefix;
  std::vector<CardId> offered;  // in combo-box order, card 0 first
  std::string name;             // in the generated files: "GPIO", "GPIO_1", "HSMC"
  std::string option;           // the command line's --<option>-card and --<option>-prefix
  // What the header gives its card as the block stands: its I/O standard, its clock and 2.5-V
  // class standards and the card wirings it uses.
  CardHeader cardHeader = {};
};

// A one-of choice stored in the block: its entries as the form lists them, each with the
// short key the command line takes.
struct ChoiceEntry {
  std::string text;  // "2.5 V (Default)"
  std::string key;   // "2.5"
  std::string name;  // as messages name it: "2.5 V"
  std::string flag;  // an option of its own on the command line ("vhdl"); may be empty
};
struct ChoiceList {
  std::string field;  // the block field holding the entry's index
  std::vector<ChoiceEntry> entries;
  std::string label;   // in help and messages: "HSMC I/O voltage"
  std::string option;  // the command line's --<option> VALUE; may be empty
  bool hdl = false;    // the choice of the top level's language
};

class Board {
 public:
  virtual ~Board() = default;

  virtual const BoardInfo& Info() const = 0;
  BoardId Id() const { return Info().id; }
  virtual BoardSettings& Settings() = 0;
  virtual const BoardSettings& Settings() const = 0;
  virtual std::unique_ptr<Board> Clone() const = 0;
  // The board as its board file describes it.
  virtual const BoardData& Data() const = 0;

  // The expansion headers with their cards and prefixes as the block stands.
  virtual std::vector<HeaderChoice> Headers() const = 0;
  // The one-of choices of the block; none by default.
  virtual std::vector<ChoiceList> Choices() const { return {}; }
  // Sets a choice by its entry with the board's rules; false for an unknown field or an entry
  // outside the list.
  virtual bool SetChoice(std::string_view field, int32_t entry);
  // A card that a choice's new entry took off its header, and the warning that says so.
  struct DroppedCard {
    std::string cardField;  // the header's
    Message warning;
  };
  // Sets the choice as SetChoice does and tells of each card the new entry no longer lets its
  // header carry. A front end that puts another card on such a header may leave its warning
  // untold.
  std::vector<DroppedCard> ChangeChoice(std::string_view field, int32_t entry);
  // The flags a rule holds ticked as the block stands (they cannot be unticked then).
  virtual std::vector<std::string> LockedFlags() const { return {}; }
  // Ticks the locked flags in the block.
  void ApplyFlagRules();

  // Why the block's choices cannot be used (a choice outside its list); empty when they can.
  virtual std::string ChoiceProblem() const { return {}; }
  // Why the headers' cards and prefixes would give the top level one port twice; empty when
  // they would not.
  virtual std::string PrefixConflict() const { return {}; }
  // Why a block read from a file cannot be used: a text without terminator, a choice outside
  // its list, or a card its header does not offer; empty when it can.
  std::string LoadedBlockProblem() const;

  // The board definition over the block: device, groups and headers, no card attached yet.
  virtual void BuildModel(BoardModel& model) const = 0;
  // Attaches the cards of the block to the model's headers with the board's rules. A rule
  // may store what it decided in the block (a header's default prefix).
  virtual void AttachCards(BoardModel& model) = 0;
  // The model of a generation: the definition, then the cards.
  void BuildProjectModel(BoardModel& model) {
    BuildModel(model);
    AttachCards(model);
  }
  // True when the top level is written in VHDL.
  virtual bool WritesVhdl() const { return false; }
  // The messages shown after a successful generation, in order.
  virtual std::vector<Message> Notices() const { return {}; }

 protected:
  Board() = default;
  Board(const Board&) = default;
  Board& operator=(const Board&) = default;
};

}  // namespace brenvale
