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
class TConfigKestrin;
class TConfigTamsel;
class TConfigVardon;
struct TamselSettings;
struct VardonSettings;

// Generate of each board: the board definition over the settings block, the cards attached
// with the board's rules, the driver with the board's HDL choice, and the notices the form
// shows after its success message.
GenerateResult GenerateOrvelProject(TConfigOrvel& settings, const std::string& projectPath);
GenerateResult GenerateKestrinProject(TConfigKestrin& settings, const std::string& projectPath);
// Both GPIO headers carrying the GPIO Default card with empty prefixes are attached with the
// base names GPIO_0 and GPIO_1, so that the two headers give distinct ports.
GenerateResult GenerateTamselProject(TConfigTamsel& settings, const std::string& projectPath);
// An HSMC Default card (2 or 3) with an empty prefix is attached, and stored, with the prefix
// "HSMC_"; the HSMC card takes the I/O standard of the chosen voltage.
GenerateResult GenerateVardonProject(TConfigVardon& settings, const std::string& projectPath);

bool TamselBothHeadersDefault(const TamselSettings& s);
// The notices after a successful generation.
std::vector<Notice> TamselNotices(const TamselSettings& s);
std::vector<Notice> VardonNotices(const VardonSettings& s);
// The I/O standard and the card-list voltage class of a Vardon HSMC voltage entry
// (0 "3.3 V", 1 "2.5 V (Default)", 2 "1.8 V").
int32_t VardonHsmcIoStandard(int32_t voltageEntry);
int32_t VardonHsmcVoltageClass(int32_t voltageEntry);

}  // namespace brenvale
