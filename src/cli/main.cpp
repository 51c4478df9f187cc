// brenvale-cli: the command-line twin of the desktop program. Every command fills the same
// settings block and calls the same core functions as a board form does.
#include <CLI/CLI.hpp>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "boards/Boardcatalog.h"
#include "boards/Boardproject.h"
#include "boards/Inputcheck.h"
#include "daughter/Daughterboard.h"
#include "daughter/Daughterboardabstract.h"
#include "model/Hdlidentifier.h"
#include "platform/Atomicfile.h"
#include "platform/Consolehost.h"
#include "platform/Paths.h"

namespace brenvale {
namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// A usage error: a message, then the command's help on the error stream.
struct UsageError {
  std::string message;
};

void Fail(const std::string& message) { std::cerr << "brenvale-cli: error: " << message << "\n"; }

std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

std::string Json(const nlohmann::json& value) {
  return value.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

// ---------------------------------------------------------------- boards and cards by name

std::string OfferedBoardsText() {
  std::string text;
  for (MainBoardId id : EnabledBoards()) {
    if (const BoardDefinition* board = FindBoardDefinition(id)) {
      if (!text.empty()) text += ", ";
      text += std::string(board->name) + " (" + std::to_string(id) + ")";
    }
  }
  return text;
}

const BoardDefinition& ResolveBoard(const std::string& text) {
  const BoardDefinition* found = nullptr;
  for (const BoardDefinition& board : BoardDefinitions()) {
    if (Lower(board.name) == Lower(text) || std::to_string(board.id) == text) found = &board;
  }
  if (!found)
    throw UsageError{"unknown board \"" + text + "\"; this build offers " + OfferedBoardsText()};
  if (!IsMainBoardEnabled(found->id)) {
    throw UsageError{"the " + std::string(found->name) + " board (" + std::to_string(found->id) +
                     ") is not offered by this build; it offers " + OfferedBoardsText()};
  }
  return *found;
}

std::string CardListText(const std::vector<int32_t>& cards) {
  std::string text;
  for (int32_t id : cards) {
    char line[160];
    std::snprintf(line, sizeof line, "\n  %3d  %s", id, CardLabel(id).c_str());
    text += line;
  }
  return text;
}

// A card given by id or label (any case), among the cards a header offers.
int32_t ResolveOfferedCard(const std::string& text, const HeaderChoice& header) {
  for (int32_t id : header.offered) {
    if (std::to_string(id) == text || Lower(CardLabel(id)) == Lower(text)) return id;
  }
  throw UsageError{"the " + header.label + " does not offer the card \"" + text +
                   "\"; it offers:" + CardListText(header.offered)};
}

// A card of the catalogue by id or label (any case).
int32_t ResolveAnyCard(const std::string& text) {
  std::vector<int32_t> matches;
  for (int32_t id = 0; id <= kLastCardId; ++id) {
    const std::string label = CardLabel(id);
    if (label.empty()) continue;
    if (std::to_string(id) == text) return id;
    if (Lower(label) == Lower(text)) matches.push_back(id);
  }
  if (matches.size() == 1) return matches.front();
  if (matches.size() > 1) {
    throw UsageError{"the label \"" + text +
                     "\" names several cards; give the id instead:" + CardListText(matches)};
  }
  throw UsageError{"no card of the catalogue has the id or label \"" + text +
                   "\"; `brenvale-cli cards --kind K` lists the cards of a header kind"};
}

// ---------------------------------------------------------------- generate

struct GenerateOptions {
  std::string board = "44";
  std::string settingsFile;
  std::optional<std::string> project;
  std::string output;
  std::vector<std::string> enable;
  std::vector<std::string> disable;
  std::optional<std::string> gpioCard, gpioPrefix, gpio1Card, gpio1Prefix;
  std::optional<std::string> hsmcCard, hsmcPrefix, hsmcVoltage;
  bool vhdl = false;
};

std::vector<std::string> FlagNames(const TConfigBoard& settings) {
  std::vector<std::string> names;
  for (const FieldValue& field : settings.Fields()) {
    if (field.type == FieldType::Flag) names.push_back(field.name);
  }
  return names;
}

HeaderChoice FindHeader(const BoardDefinition& board, const TConfigBoard& settings,
                        const std::string& cardField, const std::string& option) {
  for (const HeaderChoice& header : board.headers(settings)) {
    if (header.cardField == cardField) return header;
  }
  throw UsageError{std::string(option) + " does not apply to the " + board.name +
                   " board, which has no such header"};
}

void ApplyCardOptions(const BoardDefinition& board, TConfigBoard& settings,
                      const std::optional<std::string>& card,
                      const std::optional<std::string>& prefix, const std::string& cardField,
                      const std::string& cardOption, const std::string& prefixOption) {
  if (!card && !prefix) return;
  const HeaderChoice header =
      FindHeader(board, settings, cardField, card ? cardOption : prefixOption);
  if (card) settings.SetNumber(header.cardField, ResolveOfferedCard(*card, header));
  if (prefix) {
    if (!settings.SetText(header.prefixField, *prefix)) {
      throw UsageError{"the prefix \"" + *prefix + "\" of the " + header.label + " is " +
                       std::to_string(prefix->size()) + " bytes long; at most " +
                       std::to_string(kTextFieldSize - 1) + " fit its field"};
    }
  }
}

int RunGenerate(const GenerateOptions& options) {
  const BoardDefinition& board = ResolveBoard(options.board);
  std::unique_ptr<TConfigBoard> settings = board.newSettings();

  if (!options.settingsFile.empty()) {
    if (!FileExists(options.settingsFile)) {
      Fail("the settings file " + options.settingsFile + " does not exist");
      return kExitFailure;
    }
    if (!settings->Load(options.settingsFile)) {
      Fail("cannot use the settings file " + options.settingsFile + " (a " + board.name +
           " settings file holds exactly " + std::to_string(settings->BlockSize()) + " bytes)");
      return kExitFailure;
    }
    std::string problem;
    if (!CheckLoadedBlock(board, *settings, &problem)) {
      Fail("the settings file " + options.settingsFile + " is damaged: " + problem);
      return kExitFailure;
    }
  } else {
    settings->SetDefaultSettings();
  }
  // As a form does when it copies its controls into the block.
  settings->StampOwnBoard();

  if (options.project && !settings->SetText("ProjectName", *options.project)) {
    throw UsageError{"the project name is " + std::to_string(options.project->size()) +
                     " characters long; at most 127 are allowed"};
  }
  for (const auto& [names, on] : {std::pair{&options.enable, true}, {&options.disable, false}}) {
    for (const std::string& group : *names) {
      if (!settings->SetFlag(group, on)) {
        std::string known;
        for (const std::string& name : FlagNames(*settings)) known += " " + name;
        throw UsageError{"the " + std::string(board.name) + " board has no group \"" + group +
                         "\"; its groups are:" + known};
      }
    }
  }
  // --gpio-card is the board's first GPIO header, whatever its field is called.
  ApplyCardOptions(board, *settings, options.gpioCard, options.gpioPrefix,
                   board.id == kBoardVardon ? "GpioCard" : "Gpio0Card", "--gpio-card",
                   "--gpio-prefix");
  ApplyCardOptions(board, *settings, options.gpio1Card, options.gpio1Prefix, "Gpio1Card",
                   "--gpio1-card", "--gpio1-prefix");
  if (options.hsmcVoltage) {
    if (board.id != kBoardVardon) {
      throw UsageError{"--hsmc-voltage does not apply to the " + std::string(board.name) +
                       " board, which has no HSMC header"};
    }
    const std::string& v = *options.hsmcVoltage;
    const int32_t entry = v == "3.3" ? 0 : v == "2.5" ? 1 : v == "1.8" ? 2 : -1;
    if (entry < 0) throw UsageError{"--hsmc-voltage takes 3.3, 2.5 or 1.8, not \"" + v + "\""};
    settings->SetNumber("HsmcVoltage", entry);
  }
  ApplyCardOptions(board, *settings, options.hsmcCard, options.hsmcPrefix, "HsmcCard",
                   "--hsmc-card", "--hsmc-prefix");
  if (options.vhdl) {
    if (!board.offersVhdl) {
      throw UsageError{"the " + std::string(board.name) +
                       " board generates Verilog only; --vhdl is offered for the Vardon board"};
    }
    settings->SetNumber("FileType", 1);
  }
  {
    std::string problem;
    if (!CheckLoadedBlock(board, *settings, &problem)) throw UsageError{problem};
  }
  std::string message;
  if (!CheckBoardInput(board, *settings, &message)) throw UsageError{ConsoleText(message)};

  std::string projectName;
  for (const FieldValue& field : settings->Fields()) {
    if (field.name == "ProjectName") projectName = field.text;
  }
  std::string output = options.output;
  if (output.empty()) {
    output = JoinPath(JoinPath(JoinPath("CodeGenerated", board.folder), projectName),
                      projectName + ".qpf");
  }
  const std::string topName = FileBaseName(output);
  if (const std::string why = IdentifierProblem(topName); !why.empty()) {
    throw UsageError{"the output file name \"" + ExtractFileName(output) +
                     "\" gives the top-level name \"" + topName +
                     "\", which cannot name a Verilog module and VHDL entity: " + why};
  }
  const std::string folder = ExtractFilePath(output);
  if (!folder.empty() && !ForceDirectories(folder)) {
    Fail("cannot create the project folder " + folder + "; choose another place with --output");
    return kExitFailure;
  }

  const GenerateResult result = board.generate(*settings, output);
  if (!result.modelProblem.empty()) {
    Fail("nothing was written: " + result.modelProblem);
    return kExitFailure;
  }
  if (!result.ok) {
    Fail("Failed to generate Quartus project: " + ExtractFileName(output) + ".");
    return kExitFailure;
  }
  for (const Notice& notice : result.notices) CurrentHost().ShowMessage(notice.text, notice.icon);
  std::cout << (folder.empty() ? std::string(".") + kPathSeparator : folder) << "\n";
  return kExitOk;
}

// ---------------------------------------------------------------- settings

const char* TypeName(FieldType type) {
  switch (type) {
    case FieldType::Int32:
      return "int32";
    case FieldType::Flag:
      return "flag";
    case FieldType::Choice:
      return "choice";
    case FieldType::Text:
      return "text";
    case FieldType::Padding:
      return "padding";
  }
  return "";
}

int RunSettingsShow(const std::string& file, const std::string& boardText, bool json) {
  std::string bytes;
  std::string error;
  if (!ReadWholeFile(file, &bytes, &error)) {
    Fail("cannot read " + file + ": " + error);
    return kExitFailure;
  }
  const BoardDefinition* board = nullptr;
  if (!boardText.empty()) {
    for (const BoardDefinition& b : BoardDefinitions()) {
      if (Lower(b.name) == Lower(boardText) || std::to_string(b.id) == boardText) board = &b;
    }
    if (!board) throw UsageError{"unknown board \"" + boardText + "\""};
  } else {
    // The size decides; two boards share 280 bytes, and then the file's own id decides.
    const int32_t id =
        bytes.size() >= 4
            ? static_cast<int32_t>(static_cast<uint8_t>(bytes[0]) |
                                   static_cast<uint8_t>(bytes[1]) << 8 |
                                   static_cast<uint8_t>(bytes[2]) << 16 |
                                   static_cast<uint32_t>(static_cast<uint8_t>(bytes[3])) << 24)
            : 0;
    for (const BoardDefinition& b : BoardDefinitions()) {
      if (b.newSettings()->BlockSize() != bytes.size()) continue;
      if (!board || b.id == id) board = &b;
    }
  }
  if (!board || board->newSettings()->BlockSize() != bytes.size()) {
    Fail("Invalid File Size. " + file + " holds " + std::to_string(bytes.size()) +
         " bytes; a settings file holds 280 (Orvel, Kestrin), 416 (Tamsel) or 420 (Vardon)");
    return kExitFailure;
  }
  std::unique_ptr<TConfigBoard> settings = board->newSettings();
  if (!settings->Load(file)) return kExitFailure;

  const std::vector<FieldValue> fields = settings->Fields();
  if (json) {
    nlohmann::json out;
    out["file"] = file;
    out["board"] = board->id;
    out["board_name"] = board->name;
    out["size"] = bytes.size();
    out["fields"] = nlohmann::json::array();
    for (const FieldValue& field : fields) {
      nlohmann::json f;
      f["name"] = field.name;
      f["offset"] = field.offset;
      f["width"] = field.width;
      f["type"] = TypeName(field.type);
      if (field.type == FieldType::Text) {
        f["value"] = field.text;
        f["terminated"] = field.terminated;
      } else {
        f["value"] = field.number;
      }
      if (!field.caption.empty()) f["caption"] = field.caption;
      if (field.name == "Gpio0Card" || field.name == "Gpio1Card" || field.name == "GpioCard" ||
          field.name == "HsmcCard") {
        f["label"] = CardLabel(static_cast<int32_t>(field.number));
      }
      out["fields"].push_back(std::move(f));
    }
    std::cout << Json(out) << "\n";
    return kExitOk;
  }
  std::cout << file << ": " << board->name << " settings (board " << board->id << "), "
            << bytes.size() << " bytes\n";
  std::cout << "offset  width  field         value\n";
  for (const FieldValue& field : fields) {
    std::ostringstream value;
    if (field.type == FieldType::Text) {
      value << '"' << field.text << '"';
      if (!field.terminated) value << "  (no terminating zero byte)";
    } else {
      value << field.number;
      if (field.name.find("Card") != std::string::npos) {
        value << "  " << CardLabel(static_cast<int32_t>(field.number));
      }
    }
    if (!field.caption.empty() && field.type == FieldType::Flag) {
      value << "  (" << field.caption << ")";
    }
    char head[64];
    std::snprintf(head, sizeof head, "%6zu  %5zu  %-12s  ", field.offset, field.width,
                  field.name.c_str());
    std::cout << head << value.str() << "\n";
  }
  return kExitOk;
}

int RunSettingsInit(const std::string& boardText, const std::string& output, bool force) {
  const BoardDefinition& board = ResolveBoard(boardText);
  if (FileExists(output) && !force) {
    Fail(output + " exists already; give --force to replace it");
    return kExitFailure;
  }
  std::unique_ptr<TConfigBoard> settings = board.newSettings();
  settings->SetDefaultSettings();
  if (!settings->Save(output)) return kExitFailure;
  std::cout << output << "\n";
  return kExitOk;
}

// ---------------------------------------------------------------- boards, cards, card-map

int RunBoards(bool all) {
  if (!all) {
    for (MainBoardId id : EnabledBoards()) {
      std::cout << id << "\t" << BoardDisplayNameOf(id) << "\n";
    }
    return kExitOk;
  }
  for (const BoardCatalogRow& row : BoardCatalog()) {
    std::cout << row.id << "\t" << row.displayName
              << (IsMainBoardEnabled(row.id) ? "\toffered" : "") << "\n";
  }
  return kExitOk;
}

int RunCards(int kind, int voltageClass, bool includeRestricted) {
  std::unique_ptr<TConfigBoard> scratch = BoardDefinitions().front().newSettings();
  scratch->BuildCardList(kind, includeRestricted, voltageClass);
  for (int32_t id : scratch->CardList()) std::cout << id << "\t" << CardLabel(id) << "\n";
  return kExitOk;
}

const char* DirectionName(int32_t direction) {
  switch (direction) {
    case InOut:
      return "inout";
    case Input:
      return "input";
    case Output:
      return "output";
    case Unassigned:
      return "unassigned";
    default:
      return "unused";
  }
}

int RunCardMap(const std::string& cardText, int boardId, int ioStandard, bool json) {
  const int32_t cardId = ResolveAnyCard(cardText);
  if (!FindBoardDefinition(boardId)) {
    throw UsageError{"--board takes 42 (Vardon), 43 (Tamsel), 44 (Orvel) or 45 (Kestrin)"};
  }
  TDaughterBoard card;
  card.Build(cardId, boardId, ioStandard);
  if (json) {
    nlohmann::json out;
    out["id"] = cardId;
    out["label"] = CardLabel(cardId);
    out["kind"] = CardKindOf(cardId);
    out["slots"] = card.PinCount();
    out["pins"] = nlohmann::json::array();
    for (int i = 0; i < card.PinCount(); ++i) {
      const TPin* pin = card.PinAt(i);
      if (!pin) continue;
      out["pins"].push_back({{"slot", i + 1},
                             {"name", pin->GetName()},
                             {"direction", DirectionName(pin->GetDirection())},
                             {"io_standard", pin->GetIoStandard()},
                             {"header_pin", pin->GetHeaderPin()}});
    }
    std::cout << Json(out) << "\n";
    return kExitOk;
  }
  std::cout << cardId << "  " << CardLabel(cardId) << "  ("
            << (TConnector::KindName(CardKindOf(cardId)).empty()
                    ? std::string("no header kind")
                    : TConnector::KindName(CardKindOf(cardId)))
            << ", " << card.PinCount() << " slots, on board " << boardId << ")\n";
  if (card.PinCount() == 0) {
    std::cout << "This card has no pin map: it gives no signal to a header.\n";
    return kExitOk;
  }
  std::cout << "slot  name                              direction  standard                 "
               "header pin\n";
  for (int i = 0; i < card.PinCount(); ++i) {
    const TPin* pin = card.PinAt(i);
    if (!pin) continue;
    char line[256];
    std::snprintf(line, sizeof line, "%4d  %-32s  %-9s  %2d %-21s  %d\n", i + 1,
                  pin->GetName().c_str(), DirectionName(pin->GetDirection()), pin->GetIoStandard(),
                  pin->IoStandardName().c_str(), pin->GetHeaderPin());
    std::cout << line;
  }
  return kExitOk;
}

int Main(int argc, char** argv) {
  CLI::App app{"brenvale-cli: start a Quartus project for an FPGA development board",
               "brenvale-cli"};
  app.require_subcommand(1);
  app.set_help_all_flag("--help-all", "Show the help of every command");

  GenerateOptions gen;
  CLI::App* generate = app.add_subcommand(
      "generate", "Write a complete Quartus project (.qpf, .qsf, .v/.vhd, .sdc, .htm)");
  generate->add_option("--board", gen.board, "Board name or identifier (default: 44, Orvel)");
  generate->add_option("--settings", gen.settingsFile,
                       "Settings file (.cfg) to start from; default: the board's defaults");
  generate->add_option("--project", gen.project, "Project name (overrides the settings)");
  generate->add_option("-o,--output", gen.output,
                       "Project file path (.qpf); default: "
                       "CodeGenerated/<BOARD>/<project>/<project>.qpf under the current folder");
  generate->add_option("--enable", gen.enable, "Tick a peripheral group (e.g. SDRAM, PMOD_0)")
      ->take_all();
  generate->add_option("--disable", gen.disable, "Untick a peripheral group")->take_all();
  generate->add_option("--gpio-card", gen.gpioCard, "Card on the GPIO header: id or label");
  generate->add_option("--gpio-prefix", gen.gpioPrefix, "Prefix of the GPIO card's signals");
  generate->add_option("--gpio1-card", gen.gpio1Card, "Card on Tamsel's second GPIO header");
  generate->add_option("--gpio1-prefix", gen.gpio1Prefix, "Prefix on Tamsel's second header");
  generate->add_option("--hsmc-card", gen.hsmcCard, "Card on Vardon's HSMC header");
  generate->add_option("--hsmc-prefix", gen.hsmcPrefix, "Prefix of the HSMC card's signals");
  generate->add_option("--hsmc-voltage", gen.hsmcVoltage, "HSMC I/O voltage: 3.3, 2.5 or 1.8");
  generate->add_flag("--vhdl", gen.vhdl, "Write the top level in VHDL (Vardon)");

  CLI::App* settings = app.add_subcommand("settings", "Inspect or create settings files (.cfg)");
  settings->require_subcommand(1);
  std::string showFile, showBoard;
  bool showJson = false;
  CLI::App* show = settings->add_subcommand("show", "Decode a settings file field by field");
  show->add_option("file", showFile, "The .cfg file")->required();
  show->add_option("--board", showBoard, "Decode as this board's block (default: by size)");
  show->add_flag("--json", showJson, "Print JSON");
  std::string initBoard = "44", initOutput = kDefaultSettingsFile;
  bool initForce = false;
  CLI::App* init = settings->add_subcommand("init", "Write a board's default settings file");
  init->add_option("-o,--output", initOutput, "File to write (default: default.cfg)");
  init->add_option("--board", initBoard, "Board name or identifier (default: 44, Orvel)");
  init->add_flag("--force", initForce, "Replace an existing file");

  bool allBoards = false;
  CLI::App* boards = app.add_subcommand("boards", "List the boards this build offers");
  boards->add_flag("--all", allBoards, "List every board of the catalogue");

  int cardKind = 3, cardClass = 5;
  bool cardRestricted = false;
  CLI::App* cards =
      app.add_subcommand("cards", "List the cards a header offers (default: the GPIO header)");
  cards->add_option("--kind", cardKind, "Header kind: 1 HSMC, 3 GPIO, 8/9/10 FMC, 11 2x6, ...")
      ->check(CLI::Range(0, 15));
  cards
      ->add_option("--voltage-class", cardClass,
                   "1 = 1.5 V, 2 = 1.8 V, 3 = 2.5 V, 4 = 3.0 V, 5 = 3.3 V")
      ->check(CLI::Range(1, 5));
  cards->add_flag("--include-restricted", cardRestricted, "Include cards with transceivers");

  std::string mapCard;
  int mapBoard = kBoardOrvel, mapStandard = 7;
  bool mapJson = false;
  CLI::App* cardMap = app.add_subcommand("card-map", "Print a card's pin map");
  cardMap->add_option("card", mapCard, "Card id or label")->required();
  cardMap->add_option("--board", mapBoard, "Main board identifier (default: 44)");
  cardMap
      ->add_option("--io-standard", mapStandard,
                   "I/O-standard index of the header (default: 7, 3.3-V LVCMOS)")
      ->check(CLI::Range(0, kIoStandardCount - 1));
  cardMap->add_flag("--json", mapJson, "Print JSON");

  CLI::App* active = &app;
  try {
    if (argc > 1 && argv[1][0] != '-') {
      bool known = false;
      std::string names;
      for (const CLI::App* sub : app.get_subcommands({})) {
        known = known || sub->get_name() == argv[1];
        names += (names.empty() ? "" : ", ") + sub->get_name();
      }
      if (!known)
        throw UsageError{"unknown command \"" + std::string(argv[1]) + "\"; the commands are " +
                         names};
    }
    app.parse(argc, argv);
    for (CLI::App* sub : {generate, show, init, boards, cards, cardMap}) {
      if (sub->parsed()) active = sub;
    }
    if (generate->parsed()) return RunGenerate(gen);
    if (show->parsed()) return RunSettingsShow(showFile, showBoard, showJson);
    if (init->parsed()) return RunSettingsInit(initBoard, initOutput, initForce);
    if (boards->parsed()) return RunBoards(allBoards);
    if (cards->parsed()) return RunCards(cardKind, cardClass, cardRestricted);
    if (cardMap->parsed()) return RunCardMap(mapCard, mapBoard, mapStandard, mapJson);
    return kExitUsage;
  } catch (const CLI::CallForHelp&) {
    std::cout << (app.get_subcommands().empty() ? app.help()
                                                : app.get_subcommands().back()->help());
    return kExitOk;
  } catch (const CLI::CallForAllHelp&) {
    std::cout << app.help("", CLI::AppFormatMode::All);
    return kExitOk;
  } catch (const CLI::ParseError& e) {
    CLI::App* failed = &app;
    for (CLI::App* sub : {generate, settings, show, init, boards, cards, cardMap}) {
      if (sub->parsed()) failed = sub;
    }
    Fail(e.what());
    std::cerr << failed->help();
    return kExitUsage;
  } catch (const UsageError& e) {
    Fail(e.message);
    std::string path = "brenvale-cli";
    if (active == show || active == init) path += " settings";
    if (active != &app) path += " " + active->get_name();
    std::cerr << "Run '" << path << " --help' for help.\n";
    return kExitUsage;
  }
}

}  // namespace
}  // namespace brenvale

int main(int argc, char** argv) {
  brenvale::ConsoleHost host(std::cerr);
  brenvale::ScopedHost scoped(host);
  try {
    return brenvale::Main(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "brenvale-cli: error: " << e.what() << "\n";
    return 1;
  }
}
