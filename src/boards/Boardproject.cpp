/*
 * Ties each of the four board definitions to its settings type, model builder, header list and
 * generator, all in one table. Generating a board builds a TMainBoard from the settings block,
 * attaches the card chosen on each header, and runs the model check and the driver through
 * RunDriver. Only on success does it add the board's notices. Each per-board wrapper downcasts the
 * TConfigBoard it receives to its own settings class, so it must only be given a block made by
 * that definition's newSettings. CheckBoardInput checks the texts a user has typed in, while
 * CheckLoadedBlock checks a block read from a file, including its choice ranges and the card on
 * each header.
 */
#include "boards/Boardproject.h"

#include <algorithm>

#include "boards/Config_kestrin.h"
#include "boards/Config_orvel.h"
#include "boards/Config_tamsel.h"
#include "boards/Config_vardon.h"
#include "boards/Inputcheck.h"
#include "daughter/Daughterboard.h"
#include "daughter/Daughterboardabstract.h"
#include "generate/Brenvale.h"
#include "settings/Configkestrin.h"
#include "settings/Configorvel.h"
#include "settings/Configtamsel.h"
#include "settings/Configvardon.h"

namespace brenvale {
namespace {

std::vector<int32_t> CardsFor(int32_t kind, int32_t voltageClass) {
  // A fresh TConfigOrvel is used only to run BuildCardList for the given kind and voltage class,
  // and its resulting list is returned.
  TConfigOrvel scratch;
  scratch.BuildCardList(kind, false, voltageClass);
  return scratch.CardList();
}

// Every board's GPIO header offers the same cards.
std::vector<int32_t> GpioHeaderCards() { return CardsFor(KindGpio, Volt3V3); }

// Runs the driver over a model the board definition and the card attachments have built.
GenerateResult RunDriver(TMainBoard& model, const std::string& projectPath, bool vhdl) {
  GenerateResult result;
  // ok starts false, so a refused model returns with modelProblem set and the driver never runs.
  if (!TBrenvale::CheckModel(model, &result.modelProblem)) return result;
  TBrenvale driver;
  // A Build failure leaves modelProblem empty, and that is how a caller tells a refused model from
  // a failed build.
  result.ok = driver.Build(model, projectPath, vhdl);
  return result;
}

// ---------------------------------------------------------------- Orvel

std::vector<HeaderChoice> OrvelHeaders(const TConfigBoard& settings) {
  // The cast relies on the block being a TConfigOrvel, as the Orvel definition's newSettings makes
  // it.
  const auto& s = static_cast<const TConfigOrvel&>(settings).Settings;
  return {{"GPIO header", "Gpio0Card", "PrefixGpio0", s.Gpio0Card, s.PrefixGpio0.str(),
           GpioHeaderCards()}};
}

void BuildOrvel(TMainBoard& model, const TConfigBoard& settings) {
  BuildBoardOrvel(model, static_cast<const TConfigOrvel&>(settings));
}

GenerateResult GenerateOrvel(TConfigBoard& settings, const std::string& projectPath) {
  return GenerateOrvelProject(static_cast<TConfigOrvel&>(settings), projectPath);
}

// ---------------------------------------------------------------- Kestrin

void BuildKestrin(TMainBoard& model, const TConfigBoard& settings) {
  BuildBoardKestrin(model, static_cast<const TConfigKestrin&>(settings));
}

std::vector<HeaderChoice> KestrinHeaders(const TConfigBoard& settings) {
  const auto& s = static_cast<const TConfigKestrin&>(settings).Settings;
  return {{"GPIO header", "Gpio0Card", "PrefixGpio0", s.Gpio0Card, s.PrefixGpio0.str(),
           GpioHeaderCards()}};
}

GenerateResult GenerateKestrin(TConfigBoard& settings, const std::string& projectPath) {
  return GenerateKestrinProject(static_cast<TConfigKestrin&>(settings), projectPath);
}

// ---------------------------------------------------------------- Tamsel

void BuildTamsel(TMainBoard& model, const TConfigBoard& settings) {
  BuildBoardTamsel(model, static_cast<const TConfigTamsel&>(settings));
}

std::vector<HeaderChoice> TamselHeaders(const TConfigBoard& settings) {
  const auto& s = static_cast<const TConfigTamsel&>(settings).Settings;
  return {{"GPIO-0 header", "Gpio0Card", "PrefixGpio0", s.Gpio0Card, s.PrefixGpio0.str(),
           GpioHeaderCards()},
          {"GPIO-1 header", "Gpio1Card", "PrefixGpio1", s.Gpio1Card, s.PrefixGpio1.str(),
           GpioHeaderCards()}};
}

GenerateResult GenerateTamsel(TConfigBoard& settings, const std::string& projectPath) {
  return GenerateTamselProject(static_cast<TConfigTamsel&>(settings), projectPath);
}

// ---------------------------------------------------------------- Vardon

void BuildVardon(TMainBoard& model, const TConfigBoard& settings) {
  BuildBoardVardon(model, static_cast<const TConfigVardon&>(settings));
}

// Only the three list entries 0, 1 and 2 pass; -1 or 3, for example, do not.
bool VardonVoltageEntryValid(int32_t entry) { return entry >= 0 && entry <= 2; }

std::vector<HeaderChoice> VardonHeaders(const TConfigBoard& settings) {
  const auto& s = static_cast<const TConfigVardon&>(settings).Settings;
  std::vector<HeaderChoice> headers = {
      {"GPIO header", "GpioCard", "PrefixGpio", s.GpioCard, s.PrefixGpio.str(), GpioHeaderCards()}};
  // An entry outside the list offers no card at all; the block check names it.
  std::vector<int32_t> hsmc;
  // Without this check, an entry such as 5 would fall to the 2.5-V default branch of
  // VardonHsmcVoltageClass and offer that list.
  if (VardonVoltageEntryValid(s.HsmcVoltage)) {
    hsmc = CardsFor(KindHsmc, VardonHsmcVoltageClass(s.HsmcVoltage));
  }
  headers.push_back(
      {"HSMC header", "HsmcCard", "PrefixHsmc", s.HsmcCard, s.PrefixHsmc.str(), std::move(hsmc)});
  return headers;
}

GenerateResult GenerateVardon(TConfigBoard& settings, const std::string& projectPath) {
  return GenerateVardonProject(static_cast<TConfigVardon&>(settings), projectPath);
}

std::string SystemWarning(const std::string& subject, const std::string& request) {
  // The subject goes into the banner, and the request follows the fixed second line.
  return "===== " + subject +
         " System warning =====\r\n"
         "To prevent any errors while compiling your Quartus project, \r\n" +
         request;
}

}  // namespace

int32_t VardonHsmcIoStandard(int32_t voltageEntry) {
  // Any entry other than 0 and 2 falls to the 2.5-V value, including out-of-range ones, so
  // GenerateVardonProject checks the entry first.
  switch (voltageEntry) {
    case 0:
      return 7;  // 3.3-V LVCMOS
    case 2:
      return 63;  // 1.8-V LVCMOS
    default:
      return 64;  // 2.5-V LVCMOS
  }
}

int32_t VardonHsmcVoltageClass(int32_t voltageEntry) {
  // Uses the same mapping as VardonHsmcIoStandard: entry 1 and every unlisted entry give the 2.5-V
  // class.
  switch (voltageEntry) {
    case 0:
      return Volt3V3;
    case 2:
      return Volt1V8;
    default:
      return Volt2V5;
  }
}

bool TamselBothHeadersDefault(const TamselSettings& s) {
  // True only when both headers carry card 1 and both prefixes are empty.
  return s.Gpio0Card == 1 && s.Gpio1Card == 1 && s.PrefixGpio0.str().empty() &&
         s.PrefixGpio1.str().empty();
}

std::vector<Notice> TamselNotices(const TamselSettings& s) {
  // Without LPDDR4A, LPDDR4B or HPS set, there is no notice.
  if (!s.LPDDR4A && !s.LPDDR4B && !s.HPS) return {};
  // LPDDR4A with HPS gives "LPDDR4 and HPS", either LPDDR4 without HPS gives "LPDDR4", and HPS
  // alone gives "HPS".
  const std::string subject = s.LPDDR4A && s.HPS         ? "LPDDR4 and HPS"
                              : (s.LPDDR4A || s.LPDDR4B) ? "LPDDR4"
                                                         : "HPS";
  return {{SystemWarning(subject, "please add the Altera " + subject + " IP to your design.\r\n"),
           MessageIcon::Information}};
}

std::vector<Notice> VardonNotices(const VardonSettings& s) {
  std::vector<Notice> notices;
  // Any entry other than 1, the 2.5-V default, brings the jumper warning.
  if (s.HsmcVoltage != 1) {
    notices.push_back(
        {"You have changed the default voltage level of HSMC interface. \nPlease remember to "
         "change the jumper position on JP3 accordingly.\n\nWanring:\nThe hardware could be "
         "damaged permanently without proper setting of voltage level.",
         MessageIcon::Warning});
  }
  if (s.MIPI || s.DDR4 || s.HPS) {
    std::string list;
    if (s.MIPI) list += "  MIPI\r\n";
    // DDR4 is listed only without HPS, so DDR4 with HPS gives a list holding "  HPS\r\n" alone.
    if (s.DDR4 && !s.HPS) list += "  DDR4\r\n";
    if (s.HPS) list += "  HPS\r\n";
    notices.push_back(
        {SystemWarning("HPS", "please add below Altera IP to your design.\r\n") + list,
         MessageIcon::Information});
  }
  return notices;
}

GenerateResult GenerateKestrinProject(TConfigKestrin& settings, const std::string& projectPath) {
  TMainBoard model;
  BuildBoardKestrin(model, settings);
  const KestrinSettings& s = settings.Settings;
  // Card 0 leaves the header empty; only a positive card is attached.
  if (s.Gpio0Card > 0) model.AttachCard(16, s.Gpio0Card, s.PrefixGpio0.str(), 7);
  return RunDriver(model, projectPath, false);
}

GenerateResult GenerateTamselProject(TConfigTamsel& settings, const std::string& projectPath) {
  TMainBoard model;
  BuildBoardTamsel(model, settings);
  const TamselSettings& s = settings.Settings;
  // With both headers at the default, both get fixed base names; otherwise each header with a
  // positive card is attached under its own prefix.
  if (TamselBothHeadersDefault(s)) {
    model.AttachCard(16, 1, "", 7, "GPIO_0");
    model.AttachCard(17, 1, "", 7, "GPIO_1");
  } else {
    if (s.Gpio0Card > 0) model.AttachCard(16, s.Gpio0Card, s.PrefixGpio0.str(), 7);
    if (s.Gpio1Card > 0) model.AttachCard(17, s.Gpio1Card, s.PrefixGpio1.str(), 7);
  }
  GenerateResult result = RunDriver(model, projectPath, false);
  // Notices are added only after a successful build; a failed run returns none.
  if (result.ok) result.notices = TamselNotices(s);
  return result;
}

GenerateResult GenerateVardonProject(TConfigVardon& settings, const std::string& projectPath) {
  VardonSettings& s = settings.Settings;
  // The entry is checked before any model is built, so a refused block writes nothing and reports
  // only modelProblem.
  if (!VardonVoltageEntryValid(s.HsmcVoltage)) {
    GenerateResult refused;
    refused.modelProblem = "the HSMC voltage entry " + std::to_string(s.HsmcVoltage) +
                           " is none of 0 (3.3 V), 1 (2.5 V) and 2 (1.8 V)";
    return refused;
  }
  TMainBoard model;
  BuildBoardVardon(model, settings);
  if (s.GpioCard > 0) model.AttachCard(16, s.GpioCard, s.PrefixGpio.str(), 7, "");
  if (s.HsmcCard > 0) {
    // s refers to the stored settings, so the "HSMC_" prefix stays in the block after generation;
    // this applies to cards 2 and 3 only.
    if (s.PrefixHsmc.str().empty() && (s.HsmcCard == 2 || s.HsmcCard == 3)) {
      s.PrefixHsmc.Set("HSMC_");
    }
    model.AttachCardLvds(8, s.HsmcCard, s.PrefixHsmc.str(), 0, VardonHsmcIoStandard(s.HsmcVoltage));
  }
  // Any nonzero FileType asks the driver for VHDL.
  GenerateResult result = RunDriver(model, projectPath, s.FileType != 0);
  if (result.ok) result.notices = VardonNotices(s);
  return result;
}

GenerateResult GenerateOrvelProject(TConfigOrvel& settings, const std::string& projectPath) {
  TMainBoard model;
  BuildBoardOrvel(model, settings);
  const OrvelSettings& s = settings.Settings;
  if (s.Gpio0Card > 0) model.AttachCard(16, s.Gpio0Card, s.PrefixGpio0.str(), 7);
  return RunDriver(model, projectPath, false);
}

const std::vector<BoardDefinition>& BoardDefinitions() {
  // Built once, on first call, in ascending identifier order from 42 to 45, matching the catalogue
  // constants.
  static const std::vector<BoardDefinition> boards = {
      {kBoardVardon, "Vardon", "Vardon", true,
       [] { return std::unique_ptr<TConfigBoard>(new TConfigVardon); }, BuildVardon, VardonHeaders,
       GenerateVardon},
      {kBoardTamsel, "Tamsel", "TAMSEL", false,
       [] { return std::unique_ptr<TConfigBoard>(new TConfigTamsel); }, BuildTamsel, TamselHeaders,
       GenerateTamsel},
      {kBoardOrvel, "Orvel", "ORVEL", false,
       [] { return std::unique_ptr<TConfigBoard>(new TConfigOrvel); }, BuildOrvel, OrvelHeaders,
       GenerateOrvel},
      {kBoardKestrin, "Kestrin", "KESTRIN", false,
       [] { return std::unique_ptr<TConfigBoard>(new TConfigKestrin); }, BuildKestrin,
       KestrinHeaders, GenerateKestrin},
  };
  return boards;
}

const BoardDefinition* FindBoardDefinition(MainBoardId id) {
  // Linear search; catalogue-only identifiers have no definition and give nullptr.
  for (const BoardDefinition& board : BoardDefinitions()) {
    if (board.id == id) return &board;
  }
  return nullptr;
}

namespace {
// Returns the first field with the name, or an empty string when there is none, which
// CheckProjectName then sees.
std::string TextField(const TConfigBoard& settings, const std::string& name) {
  for (const FieldValue& field : settings.Fields()) {
    if (field.name == name) return field.text;
  }
  return {};
}
}  // namespace

bool CheckBoardInput(const BoardDefinition& board, const TConfigBoard& settings,
                     std::string* message) {
  // The checks run in order: project name, each header's prefix in header order, then the Tamsel
  // pair. The first failure stops them and leaves its message.
  if (!CheckProjectName(TextField(settings, "ProjectName"), message)) return false;
  const std::vector<HeaderChoice> headers = board.headers(settings);
  for (const HeaderChoice& header : headers) {
    if (!CheckPrefix(header.prefix, header.cardId, board.id, header.label, message)) {
      return false;
    }
  }
  // Two GPIO headers with the same card under the same prefix would give one port twice;
  // both headers on GPIO Default without prefixes are told apart by their own base names.
  if (board.id == kBoardTamsel &&
      !TamselBothHeadersDefault(static_cast<const TConfigTamsel&>(settings).Settings)) {
    // The Tamsel header list always has exactly two entries, GPIO-0 then GPIO-1, so these indexes
    // hold.
    const int32_t cards[] = {headers[0].cardId, headers[1].cardId};
    const std::string prefixes[] = {headers[0].prefix, headers[1].prefix};
    if (!CheckGpioPrefixes(2, cards, prefixes, message)) return false;
  }
  return true;
}

bool CheckLoadedBlock(const BoardDefinition& board, const TConfigBoard& settings,
                      std::string* message) {
  for (const FieldValue& field : settings.Fields()) {
    // An unterminated text field is refused before any other check.
    if (field.type == FieldType::Text && !field.terminated) {
      *message = "the field " + field.name + " holds no terminating zero byte within its " +
                 std::to_string(kTextFieldSize) + " bytes";
      return false;
    }
  }
  if (board.id == kBoardVardon) {
    // The voltage entry is checked before the headers, so the Vardon HSMC offer that follows is
    // built from a valid entry.
    const int32_t entry = static_cast<const TConfigVardon&>(settings).Settings.HsmcVoltage;
    if (!VardonVoltageEntryValid(entry)) {
      *message = "the field HsmcVoltage holds " + std::to_string(entry) +
                 "; it must be 0 (3.3 V), 1 (2.5 V) or 2 (1.8 V)";
      return false;
    }
  }
  for (const HeaderChoice& header : board.headers(settings)) {
    // A card missing from its header's offered list is refused, and the message adds the card's
    // label when it has one.
    if (std::find(header.offered.begin(), header.offered.end(), header.cardId) ==
        header.offered.end()) {
      *message = "the " + header.label + " holds card " + std::to_string(header.cardId) +
                 (CardLabel(header.cardId).empty() ? "" : " (" + CardLabel(header.cardId) + ")") +
                 ", which the " + board.name + " board does not offer there";
      return false;
    }
  }
  return true;
}

}  // namespace brenvale
