#include "boards/Boardproject.h"

#include <algorithm>

#include "boards/Config_orvel.h"
#include "boards/Inputcheck.h"
#include "daughter/Daughterboard.h"
#include "daughter/Daughterboardabstract.h"
#include "generate/Brenvale.h"
#include "settings/Configorvel.h"

namespace brenvale {
namespace {

std::vector<int32_t> GpioHeaderCards() {
  TConfigOrvel scratch;
  scratch.BuildCardList(KindGpio, false, Volt3V3);
  return scratch.CardList();
}

// Runs the driver over a model the board definition and the card attachments have built.
GenerateResult RunDriver(TMainBoard& model, const std::string& projectPath, bool vhdl) {
  GenerateResult result;
  if (!TBrenvale::CheckModel(model, &result.modelProblem)) return result;
  TBrenvale driver;
  result.ok = driver.Build(model, projectPath, vhdl);
  return result;
}

// ---------------------------------------------------------------- Orvel

std::vector<HeaderChoice> OrvelHeaders(const TConfigBoard& settings) {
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

}  // namespace

GenerateResult GenerateOrvelProject(TConfigOrvel& settings, const std::string& projectPath) {
  TMainBoard model;
  BuildBoardOrvel(model, settings);
  const OrvelSettings& s = settings.Settings;
  if (s.Gpio0Card > 0) model.AttachCard(16, s.Gpio0Card, s.PrefixGpio0.str(), 7);
  return RunDriver(model, projectPath, false);
}

const std::vector<BoardDefinition>& BoardDefinitions() {
  static const std::vector<BoardDefinition> boards = {
      {kBoardOrvel, "Orvel", "ORVEL", false,
       [] { return std::unique_ptr<TConfigBoard>(new TConfigOrvel); }, BuildOrvel, OrvelHeaders,
       GenerateOrvel},
  };
  return boards;
}

const BoardDefinition* FindBoardDefinition(MainBoardId id) {
  for (const BoardDefinition& board : BoardDefinitions()) {
    if (board.id == id) return &board;
  }
  return nullptr;
}

namespace {
std::string TextField(const TConfigBoard& settings, const std::string& name) {
  for (const FieldValue& field : settings.Fields()) {
    if (field.name == name) return field.text;
  }
  return {};
}
}  // namespace

bool CheckBoardInput(const BoardDefinition& board, const TConfigBoard& settings,
                     std::string* message) {
  if (!CheckProjectName(TextField(settings, "ProjectName"), message)) return false;
  const std::vector<HeaderChoice> headers = board.headers(settings);
  for (const HeaderChoice& header : headers) {
    if (!CheckPrefix(header.prefix, header.cardId, board.id, header.label, message)) {
      return false;
    }
  }
  return true;
}

bool CheckLoadedBlock(const BoardDefinition& board, const TConfigBoard& settings,
                      std::string* message) {
  for (const FieldValue& field : settings.Fields()) {
    if (field.type == FieldType::Text && !field.terminated) {
      *message = "the field " + field.name + " holds no terminating zero byte within its " +
                 std::to_string(kTextFieldSize) + " bytes";
      return false;
    }
  }
  for (const HeaderChoice& header : board.headers(settings)) {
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
