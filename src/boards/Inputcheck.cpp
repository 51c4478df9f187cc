/*
 * Vets a project name and a header prefix before they reach the generated files. Each check stops
 * at the first problem, writes it as a sentence to *message and returns false; *message is written
 * only on failure. Both rely on IdentifierProblem for the Verilog and VHDL identifier rules. The
 * prefix check also builds the card on the board and tries the prefix against every signal name it
 * has.
 */
#include "boards/Inputcheck.h"

#include <vector>

#include "daughter/Daughterboard.h"
#include "daughter/Daughterboardabstract.h"
#include "model/Hdlidentifier.h"
#include "model/Pinparsing.h"
#include "settings/Settingsblock.h"

namespace brenvale {

bool CheckProjectName(const std::string& name, std::string* message) {
  // The empty case comes first, so later checks never see an empty name.
  if (name.empty()) {
    *message = "Project Name cannot be empty.";
    return false;
  }
  if (name.size() >= kTextFieldSize) {
    *message = "The project name is " + std::to_string(name.size()) +
               " characters long; at most 127 are allowed.";
    return false;
  }
  // This runs before IdentifierProblem, so a name like "a/b" gets the message about folders and
  // files rather than a generic identifier one.
  if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
      name.find("..") != std::string::npos) {
    *message = "The project name \"" + name +
               "\" cannot contain a path separator or \"..\": it names the project's folder "
               "and files. Choose the folder in the save dialog instead.";
    return false;
  }
  const std::string why = IdentifierProblem(name);
  if (!why.empty()) {
    *message = "The project name \"" + name +
               "\" cannot name the top-level Verilog module and VHDL entity: " + why + ".";
    return false;
  }
  return true;
}

std::vector<std::string> CardSignalNames(int32_t cardId, int32_t boardId) {
  TDaughterBoard card;
  // The card is built for this board, and slots for which PinAt returns null are skipped.
  card.Build(cardId, boardId, 7);
  std::vector<std::string> names;
  for (int i = 0; i < card.PinCount(); ++i) {
    if (const TPin* pin = card.PinAt(i)) names.push_back(pin->GetName());
  }
  return names;
}

bool CheckPrefix(const std::string& prefix, int32_t cardId, int32_t boardId,
                 const std::string& headerLabel, std::string* message) {
  // An empty prefix passes without touching *message.
  if (prefix.empty()) return true;
  const std::string subject = "The prefix \"" + prefix + "\" of the " + headerLabel;
  if (prefix.size() >= kTextFieldSize) {
    *message = subject + " is " + std::to_string(prefix.size()) +
               " characters long; at most 127 are allowed.";
    return false;
  }
  // The prefix on its own: the start of every joined name.
  std::string why;
  const char first = prefix.front();
  // Tested here because front() is only valid after the empty check; IdentifierProblem only ever
  // sees a prefix that starts with a letter.
  if (!((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z'))) {
    why = "it must begin with a letter (A-Z, a-z)";
  } else {
    why = IdentifierProblem(prefix);
    // A prefix may end in "_" ("P0_") and may be a reserved word on its own.
    if (why == "it ends with an underscore" || why == "it is a reserved word of Verilog or VHDL") {
      why.clear();
    }
  }
  if (!why.empty()) {
    *message = subject + " cannot begin Verilog and VHDL names: " + why + ".";
    return false;
  }
  for (const std::string& name : CardSignalNames(cardId, boardId)) {
    const std::string joined = prefix + name;
    // The whole joined name is held to kMaxPinText, while only the base SplitPinName gives is
    // checked as an identifier; the first signal that fails ends the check.
    if (joined.size() > kMaxPinText) {
      *message = subject + " makes the signal name \"" + joined + "\" " +
                 std::to_string(joined.size()) + " characters long; at most " +
                 std::to_string(kMaxPinText) + " are allowed.";
      return false;
    }
    const std::string base = SplitPinName(joined).base;
    why = IdentifierProblem(base);
    if (!why.empty()) {
      *message = subject + " makes the port name \"" + base + "\" of " + CardLabel(cardId) +
                 ", which Verilog or VHDL refuses: " + why + ".";
      return false;
    }
  }
  return true;
}

}  // namespace brenvale
