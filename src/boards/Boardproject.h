// One road for every front end: what a board form does on Generate once its dialogs are
// answered (settings block -> model -> cards on the headers -> driver -> warnings), one
// function per board, called by the forms and by the command line alike.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "boards/Boardcatalog.h"
#include "model/Mainboard.h"
#include "platform/Host.h"
#include "settings/Configboard.h"

namespace brenvale {

struct Notice {
  std::string text;
  MessageIcon icon = MessageIcon::Information;
};

struct GenerateResult {
  bool ok = false;
  // Why the model check refused the model, when it did (nothing was written then).
  std::string modelProblem;
  // The messages a form shows after its success message, in order.
  std::vector<Notice> notices;
};

// An expansion header's choice in a settings block, with the cards its combo box offers.
struct HeaderChoice {
  std::string label;        // "GPIO header", "GPIO-1 header", "HSMC header"
  std::string cardField;    // the block field of the card id
  std::string prefixField;  // the block field of the prefix
  int32_t cardId = 0;
  std::string prefix;
  std::vector<int32_t> offered;  // in combo-box order, card 0 first
};

struct BoardDefinition {
  MainBoardId id;
  const char* name;    // "Orvel"
  const char* folder;  // the project folder's board part, "ORVEL"
  bool offersVhdl;
  std::unique_ptr<TConfigBoard> (*newSettings)();
  // Fills a model from the block (the board definition alone, no card attached).
  void (*buildModel)(TMainBoard& model, const TConfigBoard& settings);
  // The headers of the block as it stands.
  std::vector<HeaderChoice> (*headers)(const TConfigBoard& settings);
  // Generates the project of the settings (the form has stamped its board into the block).
  GenerateResult (*generate)(TConfigBoard& settings, const std::string& projectPath);
};

// The four boards with a definition, in identifier order.
const std::vector<BoardDefinition>& BoardDefinitions();
const BoardDefinition* FindBoardDefinition(MainBoardId id);

// The checks a form runs before Save Setting and Generate: the project name, each header's
// prefix, and the prefix conflict of two GPIO headers. False with the message to show.
bool CheckBoardInput(const BoardDefinition& board, const TConfigBoard& settings,
                     std::string* message);

// A settings block read from a file is fit for generation when its texts are terminated, its
// cards are offered on their headers and its choices are within their lists. False with the
// reason otherwise.
bool CheckLoadedBlock(const BoardDefinition& board, const TConfigBoard& settings,
                      std::string* message);

class TConfigOrvel;
GenerateResult GenerateOrvelProject(TConfigOrvel& settings, const std::string& projectPath);

}  // namespace brenvale
