// brenvale-cli generate: fills a generation request from the options (and a settings file)
// and asks the core for the project, as a board form does on Generate.
#include <algorithm>
#include <iostream>
#include <map>
#include <memory>
#include <optional>

#include "boards/BoardRegistry.h"
#include "boards/FlagNames.h"
#include "cli/BoardOptions.h"
#include "cli/CliSupport.h"
#include "cli/ConsoleHost.h"
#include "model/Suggestions.h"
#include "platform/AsciiText.h"
#include "platform/AtomicFile.h"
#include "platform/Paths.h"
#include "platform/ShownText.h"
#include "project/ProjectLocation.h"
#include "project/ProjectPlan.h"
#include "project/SettingsLoading.h"
#include "project/Validation.h"
#include "settings/SettingsFile.h"

namespace brenvale {
namespace {

// A header's card or prefix, or a choice, as an option gives it. target: the header or the
// choice as named (by the option, or by the user in --card HEADER=CARD); spelled: the option
// as the messages quote it.
struct BoardSetting {
  BoardOption::Sets sets = BoardOption::Sets::Card;
  std::string target;
  std::string value;
  std::string spelled;
  bool named = false;  // the user named the target (--card, --prefix, --choice)
};

struct GenerateOptions {
  std::optional<std::string> board;
  std::string settingsFile;
  std::optional<std::string> project;
  std::string output;
  std::vector<std::string> enable;
  std::vector<std::string> disable;
  std::vector<BoardSetting> settings;
  std::vector<std::string> cards, prefixes, choices;  // HEADER=CARD, HEADER=PREFIX, NAME=VALUE
  bool dryRun = false;
  bool json = false;
};

// The board of the run: --board, else the board the settings file is for (BoardForSettingsFile),
// else the build's default board.
BoardId ChooseBoard(const GenerateOptions& options, const SettingsFileRead* file,
                    const BoardOffer& offer) {
  if (options.board) return ResolveBoard(*options.board, offer).id;
  if (!file) return offer.DefaultBoard();
  const BoardId id = BoardForSettingsFile(*file, offer);
  return offer.Admits(id) ? id : ResolveBoard(std::to_string(ToInt(id)), offer).id;
}

// Loads the settings file into the board; false (with the messages shown) when it cannot be
// used.
bool LoadSettings(const SettingsFileRead& file, Board& board) {
  const SettingsLoad loaded = LoadBoardSettings(file, board);
  switch (loaded.status) {
    case SettingsLoad::Status::Done:
      return true;
    case SettingsLoad::Status::Missing:
      Fail("the settings file " + file.path + " does not exist");
      return false;
    case SettingsLoad::Status::OtherBoard:
      Fail("the settings file " + file.path + " holds settings of the " +
           FindBoardInfo(loaded.otherBoard)->name + " board (" +
           std::to_string(ToInt(loaded.otherBoard)) + "), but --board names the " +
           board.Info().name + " board");
      return false;
    case SettingsLoad::Status::Refused:
      CurrentHost().Show(loaded.message);
      return false;
  }
  return false;
}

void ApplyFlags(Board& board, const std::vector<std::string>& names, bool on) {
  for (const std::string& group : names) board.Settings().SetFlag(ResolveFlag(board, group), on);
}

const char* GenericOption(BoardOption::Sets sets) {
  switch (sets) {
    case BoardOption::Sets::Card:
      return "--card";
    case BoardOption::Sets::Prefix:
      return "--prefix";
    case BoardOption::Sets::Choice:
    case BoardOption::Sets::Entry:
      break;
  }
  return "--choice";
}

// The settings of --card, --prefix and --choice: NAME=VALUE each.
void AddNamedSettings(GenerateOptions& o, BoardOption::Sets sets,
                      const std::vector<std::string>& pairs, const char* form) {
  for (const std::string& pair : pairs) {
    const std::size_t equals = pair.find('=');
    if (equals == std::string::npos || equals == 0) {
      throw UsageError{std::string(GenericOption(sets)) + " takes " + form + ", not \"" + pair +
                       "\""};
    }
    o.settings.push_back({sets, pair.substr(0, equals), pair.substr(equals + 1),
                          std::string(GenericOption(sets)) + " " + pair, true});
  }
}

std::string NamesText(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text.empty() ? "none" : text;
}

HeaderChoice ResolveHeader(const Board& board, const BoardSetting& setting) {
  if (std::optional<HeaderChoice> header = FindHeader(board, setting.target)) return *header;
  const std::string boardName = board.Info().name;
  if (!setting.named) {
    throw UsageError{setting.spelled + " does not apply to the " + boardName +
                     " board, which has no such header"};
  }
  throw UsageError{std::string(GenericOption(setting.sets)) + ": the " + boardName +
                   " board has no header \"" + setting.target + "\"." +
                   DidYouMean(setting.target, HeaderNames(board)) +
                   " Its headers are: " + NamesText(HeaderNames(board))};
}

ChoiceList ResolveChoice(const Board& board, const BoardSetting& setting,
                         const std::vector<BoardOption>& options) {
  if (std::optional<ChoiceList> choice = FindChoice(board, setting.target)) return *choice;
  const std::string boardName = board.Info().name;
  if (setting.named) {
    const std::vector<std::string> names = ChoiceNames(board);
    throw UsageError{
        "--choice: the " + boardName + " board has no choice \"" + setting.target + "\"." +
        DidYouMean(setting.target, names) +
        (names.empty() ? " It has no choices" : " Its choices are: " + NamesText(names))};
  }
  for (const BoardOption& option : options) {
    if (option.name != setting.spelled) continue;
    // A board without the choice of the top level's language writes Verilog.
    for (const BoardInfo* info : DefinedBoards()) {
      if (info->name != option.boards.front()) continue;
      const std::optional<ChoiceList> choice = FindChoice(*MakeBoard(info->id), option.target);
      if (choice && choice->hdl) {
        throw UsageError{"the " + boardName + " board generates Verilog only; " + setting.spelled +
                         " is offered for the " + NamesText(option.boards) + " board"};
      }
    }
  }
  throw UsageError{setting.spelled + " does not apply to the " + boardName + " board"};
}

// Sets a choice's entry. A card the new entry does not offer is taken off its header (by the
// board's rules): unless an option puts another card there, the user is told.
void ApplyChoice(Board& board, const BoardSetting& setting, const std::vector<BoardOption>& options,
                 const std::vector<BoardSetting>& all) {
  const ChoiceList choice = ResolveChoice(board, setting, options);
  const int32_t entry = FindEntry(choice, setting.value);
  if (entry < 0) {
    std::string keys;
    for (const ChoiceEntry& e : choice.entries) keys += (keys.empty() ? "" : ", ") + e.key;
    throw UsageError{setting.spelled + " takes " + keys + ", not \"" + setting.value + "\""};
  }
  for (const Board::DroppedCard& dropped : board.ChangeChoice(choice.field, entry)) {
    const bool replaced = std::any_of(all.begin(), all.end(), [&](const BoardSetting& other) {
      if (other.sets != BoardOption::Sets::Card) return false;
      const std::optional<HeaderChoice> header = FindHeader(board, other.target);
      return header && header->cardField == dropped.cardField;
    });
    if (!replaced) CurrentHost().Show(dropped.warning);
  }
}

void ApplyHeaderSetting(Board& board, const BoardSetting& setting) {
  const HeaderChoice header = ResolveHeader(board, setting);
  if (setting.sets == BoardOption::Sets::Card) {
    board.Settings().SetNumber(header.cardField, ResolveOfferedCard(setting.value, header));
  } else if (!board.Settings().SetText(header.prefixField, setting.value)) {
    throw UsageError{"the prefix \"" + setting.value + "\" of the " + header.label + " is " +
                     std::to_string(setting.value.size()) + " bytes long; at most " +
                     std::to_string(kTextFieldSize - 1) + " fit its field"};
  }
}

// What a setting sets, on this board: the header's card or prefix field, or the choice's field.
std::string SetField(const Board& board, const BoardSetting& setting,
                     const std::vector<BoardOption>& options) {
  switch (setting.sets) {
    case BoardOption::Sets::Card:
      return ResolveHeader(board, setting).cardField;
    case BoardOption::Sets::Prefix:
      return ResolveHeader(board, setting).prefixField;
    case BoardOption::Sets::Choice:
    case BoardOption::Sets::Entry:
      break;
  }
  return ResolveChoice(board, setting, options).field;
}

// Choices first, as a form shows a choice's cards before the user picks one; then the cards
// and prefixes. Two options setting the same field are a mistake, whatever they set it to.
void ApplyBoardSettings(Board& board, const std::vector<BoardSetting>& settings,
                        const std::vector<BoardOption>& options) {
  std::map<std::string, std::string> setBy;
  for (const BoardSetting& setting : settings) {
    const std::string field = SetField(board, setting, options);
    const auto [earlier, fresh] = setBy.emplace(field, setting.spelled);
    if (!fresh) {
      throw UsageError{setting.spelled + " sets what " + earlier->second + " already sets"};
    }
  }
  for (const BoardSetting& setting : settings) {
    if (setting.sets == BoardOption::Sets::Choice || setting.sets == BoardOption::Sets::Entry) {
      ApplyChoice(board, setting, options, settings);
    }
  }
  for (const BoardSetting& setting : settings) {
    if (setting.sets == BoardOption::Sets::Card || setting.sets == BoardOption::Sets::Prefix) {
      ApplyHeaderSetting(board, setting);
    }
  }
}

void ApplyOptions(Board& board, const GenerateOptions& o, const std::vector<BoardOption>& options) {
  if (o.project && !board.Settings().SetText("ProjectName", *o.project)) {
    throw UsageError{"the project name " + TextLengthProblem(o.project->size())};
  }
  ApplyFlags(board, o.enable, true);
  ApplyFlags(board, o.disable, false);
  ApplyBoardSettings(board, o.settings, options);
  board.ApplyFlagRules();
  if (const std::string problem = board.LoadedBlockProblem(); !problem.empty()) {
    throw UsageError{problem};
  }
}

// What a script reads of a run: the board, the project, every file written with its size and
// SHA-256, and the notices.
void PrintJson(const Board& board, const GenerationOutcome& outcome) {
  JsonObject out;
  out["board"] = {{"id", ToInt(board.Id())}, {"name", board.Info().name}};
  out["project"] = board.Settings().ProjectName();
  out["folder"] = outcome.projectFolder;
  out["files"] = JsonObject::array();
  for (const WrittenFile& file : outcome.written) {
    out["files"].push_back({{"path", file.path}, {"size", file.size}, {"sha256", file.sha256}});
  }
  out["kept"] = JsonObject::array();
  for (const KeptFile& kept : outcome.kept) {
    out["kept"].push_back({{"path", kept.path}, {"keptAs", kept.keptAs}});
  }
  out["notices"] = JsonObject::array();
  for (const Message& notice : outcome.notices) {
    out["notices"].push_back({{"kind", notice.icon == MessageIcon::Warning ? "warning" : "note"},
                              {"text", ConsoleText(notice.text)}});
  }
  std::cout << Json(out) << "\n";
}

// " (from the settings file <file>)" when a value the refusal quotes is the settings file's
// (the options left it as the file holds it); empty otherwise.
std::string SettingsFileNote(const Problem& problem, const std::string& file, const Board* loaded,
                             const Board& board) {
  if (!loaded) return {};
  for (const std::string& field : problem.fields) {
    const std::optional<FieldValue> before = loaded->Settings().Field(field);
    const std::optional<FieldValue> now = board.Settings().Field(field);
    if (before && now && before->text == now->text && before->number == now->number) {
      return " (from the settings file " + file + ")";
    }
  }
  return {};
}

// A refusal as the command line reports it: a usage error for a choice the user can correct
// (naming the settings file it came from, when it did), a failure otherwise. loaded: the board
// as the settings file left it, before the options; nullptr without one.
int ReportRefusal(const Problem& problem, const Board& board, const GenerateOptions& options,
                  const Board* loaded) {
  switch (problem.kind) {
    case Problem::Kind::Input:
      throw UsageError{problem.message +
                       SettingsFileNote(problem, options.settingsFile, loaded, board)};
    case Problem::Kind::Refused:
      Fail("nothing was written: " + problem.reason);
      return kExitFailure;
    case Problem::Kind::Writing:
      Fail(problem.message + " (" + problem.reason + "); choose another place with --output");
      return kExitFailure;
  }
  return kExitFailure;
}

// What a run would do, without doing it: each file created, replaced, kept first (the user's
// work) or refused, and the ports the top level gains and loses. Exit 1 when the run would
// fail on a file.
int ReportDryRun(const Board& board, const ProjectPlan& plan, const GenerateOptions& options,
                 const Board* loaded) {
  if (plan.refusal) return ReportRefusal(*plan.refusal, board, options, loaded);
  const ProjectPreview preview = PreviewProject(plan);
  bool refused = false;
  for (const PlannedFile& file : preview.files)
    refused = refused || file.action == FileAction::Refuse;
  if (options.json) {
    JsonObject out;
    out["board"] = {{"id", ToInt(board.Id())}, {"name", board.Info().name}};
    out["project"] = board.Settings().ProjectName();
    out["folder"] = plan.projectFolder;
    out["dryRun"] = true;
    out["files"] = JsonObject::array();
    for (std::size_t i = 0; i < preview.files.size(); ++i) {
      JsonObject file = {{"path", preview.files[i].path},
                         {"action", FileActionName(preview.files[i].action)},
                         {"size", plan.files[i].bytes.size()},
                         {"sha256", plan.hashes[i]}};
      if (!preview.files[i].reason.empty()) file["reason"] = preview.files[i].reason;
      out["files"].push_back(std::move(file));
    }
    out["ports"] = nullptr;
    if (preview.portsKnown) {
      out["ports"] = {{"added", preview.portsAdded}, {"removed", preview.portsRemoved}};
    }
    out["repairPending"] = preview.repairPending;
    std::cout << Json(out) << "\n";
    return refused ? kExitFailure : kExitOk;
  }
  for (const PlannedFile& file : preview.files) {
    std::string line = FileActionName(file.action);
    line.resize(8, ' ');
    line += ShownText(file.path);
    if (file.action == FileAction::Keep) {
      line += " (differs from what Brenvale wrote: kept in " + std::string(kBackupFolderName) +
              "/ first)";
    } else if (file.action == FileAction::Refuse) {
      line += " (" + ShownText(file.reason) + ")";
    }
    std::cout << line << "\n";
  }
  if (preview.portsKnown) {
    for (const std::string& port : preview.portsAdded) std::cout << "port +  " << port << "\n";
    for (const std::string& port : preview.portsRemoved) std::cout << "port -  " << port << "\n";
  }
  if (preview.repairPending) {
    CurrentHost().ShowMessage(
        "an earlier run on this folder was cut short; the run repairs it "
        "first",
        MessageIcon::Information);
  }
  CurrentHost().ShowMessage("dry run: nothing was written", MessageIcon::Information);
  return refused ? kExitFailure : kExitOk;
}

int Report(const Board& board, const GenerationOutcome& outcome, const GenerateOptions& options,
           const Board* loaded) {
  if (outcome.refusal) return ReportRefusal(*outcome.refusal, board, options, loaded);
  CurrentHost().ShowAll(outcome.messages);
  if (!outcome.ok) {
    CurrentHost().Show(outcome.closing);
    return kExitFailure;
  }
  if (options.json) {
    PrintJson(board, outcome);
    return kExitOk;
  }
  CurrentHost().ShowAll(outcome.notices);
  std::cout << ShownText(outcome.projectFolder.empty() ? std::string(".") + kPathSeparator
                                                       : outcome.projectFolder)
            << "\n";
  return kExitOk;
}

int RunGenerate(GenerateOptions& options, const BoardOffer& offer,
                const std::vector<BoardOption>& boardOptions) {
  AddNamedSettings(options, BoardOption::Sets::Card, options.cards, "HEADER=CARD");
  AddNamedSettings(options, BoardOption::Sets::Prefix, options.prefixes, "HEADER=PREFIX");
  AddNamedSettings(options, BoardOption::Sets::Choice, options.choices, "NAME=VALUE");
  // The settings file is read once, for its board and its block.
  const std::optional<SettingsFileRead> file =
      options.settingsFile.empty() ? std::nullopt
                                   : std::optional(ReadSettingsFile(options.settingsFile));
  std::unique_ptr<Board> board = MakeBoard(ChooseBoard(options, file ? &*file : nullptr, offer));
  if (file && !LoadSettings(*file, *board)) return kExitFailure;
  const std::unique_ptr<Board> loaded = options.settingsFile.empty() ? nullptr : board->Clone();
  ApplyOptions(*board, options, boardOptions);

  // -o names a project file or a folder for the project.
  const NamedProject named = ResolveNamedProject(options.output, board->Settings().ProjectName(),
                                                 options.project.has_value());
  if (named.problem) throw UsageError{"-o: " + ConsoleText(named.problem->message)};

  GenerationRequest request;
  request.board = board.get();
  request.projectPath = named.projectPath;
  if (std::string error; !GenerationTime(&request.now, &error)) throw UsageError{error};
  const ProjectPlan plan = PlanProject(request);
  if (options.dryRun) return ReportDryRun(*board, plan, options, loaded.get());
  return Report(*board, WriteProjectPlan(plan), options, loaded.get());
}

// "gpio, hsmc or gpio1": the headers (or choices) of the offered boards, as --card (or
// --choice) names them; empty when no offered board has one.
std::string OfferedTargets(const std::vector<BoardOption>& options, BoardOption::Sets sets) {
  std::vector<std::string> targets;
  for (const BoardOption& option : options) {
    if (option.sets != sets || option.offered.empty()) continue;
    if (std::find(targets.begin(), targets.end(), option.target) == targets.end())
      targets.push_back(option.target);
  }
  std::string text;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    if (i > 0) text += i + 1 == targets.size() ? " or " : ", ";
    text += targets[i];
  }
  return text;
}

}  // namespace

Command AddGenerateCommand(CLI::App& parent, const BoardOffer& offer) {
  auto o = std::make_shared<GenerateOptions>();
  auto boardOptions = std::make_shared<std::vector<BoardOption>>();
  CLI::App* generate = parent.add_subcommand(
      "generate", "Write a complete Quartus project (.qpf, .qsf, .v/.vhd, .sdc, .htm)");
  auto define = [=, &offer] {
    *boardOptions = BoardOptions(offer);
    std::string boards;
    for (BoardId id : offer.Boards()) {
      boards += (boards.empty() ? "" : ", ") + ToLowerAscii(FindBoardInfo(id)->name);
    }
    generate
        ->add_option("--board", o->board,
                     "Board, by name or number: " + boards +
                         " (default: the settings file's board, else " +
                         ToLowerAscii(FindBoardInfo(offer.DefaultBoard())->name) + ")")
        ->type_name("BOARD");
    generate
        ->add_option("--settings", o->settingsFile,
                     "Settings file (.cfg) to start from (default: the board's defaults)")
        ->type_name("FILE");
    generate->add_option("--project", o->project, "Project name (overrides the settings)")
        ->type_name("NAME");
    generate
        ->add_option("-o,--output", o->output,
                     "Where the project goes: a project file NAME.qpf (every file is named "
                     "NAME; --project, when given, must be NAME), or a folder for "
                     "<project>.qpf and the rest: an existing folder, a path ending in /, or a "
                     "new name without an extension; anything else is refused (default: "
                     "CodeGenerated/<BOARD>/<project>/<project>.qpf under the current folder)")
        ->type_name("PATH");
    generate
        ->add_option("--enable", o->enable,
                     "Tick peripheral groups, by the names the form, the files or the settings "
                     "give them (CLOCK, \"HDMI Out\", PMOD_0, ...; any case)")
        ->type_name("GROUP")
        ->take_all();
    generate->add_option("--disable", o->disable, "Untick peripheral groups")
        ->type_name("GROUP")
        ->take_all();
    // The options of a header or a choice that no offered board has are left out of the help
    // and the completion; given all the same, they say that the board has no such header.
    for (const BoardOption& option : *boardOptions) {
      CLI::Option* added = nullptr;
      if (option.sets == BoardOption::Sets::Entry) {
        added = generate->add_flag_function(
            option.name,
            [o, option](int64_t count) {
              if (count > 0) {
                o->settings.push_back(
                    {BoardOption::Sets::Entry, option.target, option.key, option.name, false});
              }
            },
            option.help);
      } else {
        added = generate
                    ->add_option_function<std::string>(
                        option.name,
                        [o, option](const std::string& value) {
                          o->settings.push_back(
                              {option.sets, option.target, value, option.name, false});
                        },
                        option.help)
                    ->type_name(option.typeName);
      }
      if (option.offered.empty()) added->group("");
    }
    const std::string headers = OfferedTargets(*boardOptions, BoardOption::Sets::Card);
    const std::string choices = OfferedTargets(*boardOptions, BoardOption::Sets::Choice);
    CLI::Option* card = generate
                            ->add_option("--card", o->cards,
                                         "Card on a header: HEADER is " + headers +
                                             " (or the header's name), CARD an id or label; "
                                             "once for each header")
                            ->type_name("HEADER=CARD")
                            ->allow_extra_args(false);
    CLI::Option* prefix =
        generate
            ->add_option("--prefix", o->prefixes, "Prefix of the signals of the card on a header")
            ->type_name("HEADER=PREFIX")
            ->allow_extra_args(false);
    CLI::Option* choice =
        generate
            ->add_option("--choice", o->choices,
                         "A choice of the board: NAME is " + choices + ", VALUE one of its keys")
            ->type_name("NAME=VALUE")
            ->allow_extra_args(false);
    if (headers.empty()) {
      card->group("");
      prefix->group("");
    }
    if (choices.empty()) choice->group("");
    generate->add_flag("--dry-run", o->dryRun,
                       "Write nothing: list each file the run would create, replace or keep "
                       "(a file that differs from what Brenvale wrote is kept in "
                       "brenvale-backup/ first), and the ports the top level gains (+) and "
                       "loses (-)");
    generate->add_flag("--json", o->json,
                       "Print JSON: {board: {id, name}, project, folder, files: [{path, size, "
                       "sha256}], kept: [{path, keptAs}], notices: [{kind, text}]}; with "
                       "--dry-run: {board, project, folder, dryRun, files: [{path, action, size, "
                       "sha256, reason?}], ports: {added, removed} or null, repairPending}");
  };
  return {generate, define,
          [o, &offer, boardOptions] { return RunGenerate(*o, offer, *boardOptions); }};
}

}  // namespace brenvale
