// brenvale-cli generate: fills a generation request from the options (and a settings file)
// and asks the core for the project, as a board form does on Generate.
#include <iostream>
#include <memory>
#include <optional>

#include "boards/BoardRegistry.h"
#include "cli/CliSupport.h"
#include "cli/ConsoleHost.h"
#include "model/AsciiText.h"
#include "platform/AtomicFile.h"
#include "platform/Paths.h"
#include "platform/ShownText.h"
#include "project/ProjectGeneration.h"
#include "project/ProjectLocation.h"
#include "project/ProjectPlan.h"
#include "project/SettingsLoading.h"
#include "settings/SettingsFile.h"

namespace brenvale {
namespace {

struct GenerateOptions {
  std::optional<std::string> board;
  std::string settingsFile;
  std::optional<std::string> project;
  std::string output;
  std::vector<std::string> enable;
  std::vector<std::string> disable;
  std::optional<std::string> gpioCard, gpioPrefix, gpio1Card, gpio1Prefix;
  std::optional<std::string> hsmcCard, hsmcPrefix, hsmcVoltage;
  bool vhdl = false;
  bool dryRun = false;
  bool json = false;
};

// A header's card and prefix options, by the header's number.
struct CardOptions {
  HeaderNumber header;
  const std::optional<std::string>& card;
  const std::optional<std::string>& prefix;
  const char* cardOption;
  const char* prefixOption;
};

// The board of the run: --board, else the board whose settings the file holds, else the
// build's default board.
BoardId ChooseBoard(const GenerateOptions& options, const BoardOffer& offer) {
  if (options.board) return ResolveBoard(*options.board, offer).id;
  std::string problem;
  if (options.settingsFile.empty()) return offer.DefaultBoard();
  if (const std::optional<BoardId> id = BoardOfSettingsFile(options.settingsFile, &problem)) {
    return ResolveBoard(std::to_string(ToInt(*id)), offer).id;
  }
  // A damaged file is checked, and its fault reported, as a file of the board it is meant
  // for, so the message names the damaged field; a file meant for no offered board is
  // reported for the default board.
  const std::optional<BoardId> meant = BoardMeantBySettingsFile(options.settingsFile);
  return meant && offer.Admits(*meant) ? *meant : offer.DefaultBoard();
}

// Loads the settings file into the board; false (with the messages shown) when it cannot be
// used.
bool LoadSettings(const std::string& file, Board& board) {
  const SettingsLoad loaded = LoadBoardSettings(file, board);
  switch (loaded.status) {
    case SettingsLoad::Status::Done:
      return true;
    case SettingsLoad::Status::Missing:
      Fail("the settings file " + file + " does not exist");
      return false;
    case SettingsLoad::Status::OtherBoard:
      Fail("the settings file " + file + " holds settings of the " +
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

void ApplyCardOptions(Board& board, const CardOptions& options) {
  if (!options.card && !options.prefix) return;
  std::optional<HeaderChoice> header;
  for (HeaderChoice& h : board.Headers()) {
    if (h.number == options.header) header = std::move(h);
  }
  if (!header) {
    throw UsageError{std::string(options.card ? options.cardOption : options.prefixOption) +
                     " does not apply to the " + board.Info().name +
                     " board, which has no such header"};
  }
  if (options.card) {
    board.Settings().SetNumber(header->cardField, ResolveOfferedCard(*options.card, *header));
  }
  if (options.prefix && !board.Settings().SetText(header->prefixField, *options.prefix)) {
    throw UsageError{"the prefix \"" + *options.prefix + "\" of the " + header->label + " is " +
                     std::to_string(options.prefix->size()) + " bytes long; at most " +
                     std::to_string(kTextFieldSize - 1) + " fit its field"};
  }
}

// A choice by the key of one of its entries ("2.5", "vhdl").
void ApplyChoice(Board& board, const std::string& field, const std::string& key,
                 const std::string& option) {
  for (const ChoiceList& choice : board.Choices()) {
    if (choice.field != field) continue;
    std::string keys;
    for (std::size_t i = 0; i < choice.entries.size(); ++i) {
      if (choice.entries[i].key == key) {
        board.SetChoice(field, static_cast<int32_t>(i));
        return;
      }
      keys += (keys.empty() ? "" : ", ") + choice.entries[i].key;
    }
    throw UsageError{option + " takes " + keys + ", not \"" + key + "\""};
  }
  throw UsageError{option + " does not apply to the " + std::string(board.Info().name) + " board"};
}

void ApplyOptions(Board& board, const GenerateOptions& o) {
  if (o.project && !board.Settings().SetText("ProjectName", *o.project)) {
    throw UsageError{"the project name is " + std::to_string(o.project->size()) +
                     " characters long; at most 127 are allowed"};
  }
  ApplyFlags(board, o.enable, true);
  ApplyFlags(board, o.disable, false);
  ApplyCardOptions(board,
                   {HeaderNumber::Gpio0, o.gpioCard, o.gpioPrefix, "--gpio-card", "--gpio-prefix"});
  ApplyCardOptions(
      board, {HeaderNumber::Gpio1, o.gpio1Card, o.gpio1Prefix, "--gpio1-card", "--gpio1-prefix"});
  if (o.hsmcVoltage) {
    const CardId before = static_cast<CardId>(board.Settings().Number("HsmcCard"));
    ApplyChoice(board, "HsmcVoltage", *o.hsmcVoltage, "--hsmc-voltage");
    const CardId after = static_cast<CardId>(board.Settings().Number("HsmcCard"));
    if (after != before && !o.hsmcCard) {
      CurrentHost().ShowMessage("the HSMC header's card " + CardLabel(before) +
                                    " does not work at " + *o.hsmcVoltage +
                                    " V; the header now carries no card",
                                MessageIcon::Warning);
    }
  }
  ApplyCardOptions(board,
                   {HeaderNumber::Hsmc, o.hsmcCard, o.hsmcPrefix, "--hsmc-card", "--hsmc-prefix"});
  if (o.vhdl) {
    if (!board.Info().offersVhdl) {
      throw UsageError{"the " + std::string(board.Info().name) +
                       " board generates Verilog only; --vhdl is offered for the Vardon board"};
    }
    board.SetChoice("FileType", 1);
  }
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

int RunGenerate(const GenerateOptions& options, const BoardOffer& offer) {
  std::unique_ptr<Board> board = MakeBoard(ChooseBoard(options, offer));
  if (!options.settingsFile.empty() && !LoadSettings(options.settingsFile, *board)) {
    return kExitFailure;
  }
  // As a form does when it copies its controls into the block.
  board->Settings().StampOwnBoard();
  const std::unique_ptr<Board> loaded = options.settingsFile.empty() ? nullptr : board->Clone();
  ApplyOptions(*board, options);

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

}  // namespace

Command AddGenerateCommand(CLI::App& parent, const BoardOffer& offer) {
  auto o = std::make_shared<GenerateOptions>();
  CLI::App* generate = parent.add_subcommand(
      "generate", "Write a complete Quartus project (.qpf, .qsf, .v/.vhd, .sdc, .htm)");
  auto define = [=, &offer] {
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
    const OfferedFeatures features = FeaturesOf(offer);
    const auto offeredIf = [](CLI::Option* option, bool offered) {
      if (!offered) option->group("");
    };
    const auto header = [&features](HeaderNumber number) {
      return features.headers.count(number) > 0;
    };
    offeredIf(
        generate->add_option("--gpio-card", o->gpioCard, "Card on the GPIO header: id or label")
            ->type_name("CARD"),
        header(HeaderNumber::Gpio0));
    offeredIf(
        generate->add_option("--gpio-prefix", o->gpioPrefix, "Prefix of the GPIO card's signals")
            ->type_name("PREFIX"),
        header(HeaderNumber::Gpio0));
    offeredIf(
        generate->add_option("--gpio1-card", o->gpio1Card, "Card on Tamsel's second GPIO header")
            ->type_name("CARD"),
        header(HeaderNumber::Gpio1));
    offeredIf(
        generate->add_option("--gpio1-prefix", o->gpio1Prefix, "Prefix on Tamsel's second header")
            ->type_name("PREFIX"),
        header(HeaderNumber::Gpio1));
    offeredIf(generate->add_option("--hsmc-card", o->hsmcCard, "Card on Vardon's HSMC header")
                  ->type_name("CARD"),
              header(HeaderNumber::Hsmc));
    offeredIf(
        generate->add_option("--hsmc-prefix", o->hsmcPrefix, "Prefix of the HSMC card's signals")
            ->type_name("PREFIX"),
        header(HeaderNumber::Hsmc));
    offeredIf(generate
                  ->add_option("--hsmc-voltage", o->hsmcVoltage,
                               "HSMC I/O voltage: 3.3, 2.5 or 1.8 (default: the settings', else "
                               "2.5)")
                  ->type_name("VOLTS"),
              features.choices.count("HsmcVoltage") > 0);
    offeredIf(generate->add_flag("--vhdl", o->vhdl, "Write the top level in VHDL (Vardon)"),
              features.vhdl);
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
  return {generate, define, [o, &offer] { return RunGenerate(*o, offer); }};
}

}  // namespace brenvale
