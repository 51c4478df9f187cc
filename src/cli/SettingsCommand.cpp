// brenvale-cli settings show / init / where / export / import: decode a settings file field by
// field, write a board's defaults, tell where the desktop program keeps its last choices, or
// move a settings file to its text form and back.
#include <fmt/format.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <sstream>

#include "boards/BoardRegistry.h"
#include "boards/UserBoards.h"
#include "cli/CliSupport.h"
#include "data/DataTable.h"
#include "platform/AtomicFile.h"
#include "platform/Paths.h"
#include "platform/ShownText.h"
#include "project/ProgramFiles.h"
#include "project/SettingsLoading.h"
#include "project/SettingsText.h"
#include "settings/SettingsFile.h"

namespace brenvale {
namespace {

// The settings subcommands of brenvale-cli. show reads a settings file once, takes its board from
// --board (refusing a file whose own head names another board) or from the bytes alone, decodes it
// and prints each field as a table or JSON. init and import write a settings block through
// SaveSettingsFile once RefusedOutput has accepted the output path. export loads a file into a
// fresh board of its own kind and writes the composed text, and where reports the desktop
// program's folders. AddSettingsCommands ties each subcommand to an options struct shared by its
// define lambda and its run lambda.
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

// A card field is any Int32 whose name contains "Card" anywhere in it; its number is then also
// shown as a card label in both output forms.
bool IsCardField(const FieldValue& field) {
  return field.type == FieldType::Int32 && field.name.find("Card") != std::string::npos;
}

// size is the byte count of the file as read and is passed in, not taken from the board's block;
// fields appear in the order Fields() gives them.
void PrintJson(const std::string& file, const Board& board, std::size_t size) {
  JsonObject out;
  out["file"] = file;
  out["board"] = ToInt(board.Id());
  out["board_name"] = board.Info().name;
  out["size"] = size;
  out["fields"] = JsonObject::array();
  for (const FieldValue& field : board.Settings().Fields()) {
    JsonObject f;
    f["name"] = field.name;
    f["offset"] = field.offset;
    f["width"] = field.width;
    f["type"] = TypeName(field.type);
    if (field.type == FieldType::Text) {
      f["value"] = field.text;
      f["terminated"] = field.terminated;
    } else if (field.type == FieldType::Flag && (field.number == 0 || field.number == 1)) {
      f["value"] = field.number == 1;
    } else {
      f["value"] = field.number;
    }
    // The caption and label keys are written only when there is something to put in them, so
    // readers of the JSON must treat them as optional.
    if (!field.caption.empty()) f["caption"] = field.caption;
    if (IsCardField(field)) f["label"] = CardLabel(static_cast<CardId>(field.number));
    out["fields"].push_back(std::move(f));
  }
  std::cout << Json(out) << "\n";
}

// Offset and width are right-aligned in 6 and 5 columns and the name is left-aligned in 12; a
// longer name is not cut but pushes its value to the right.
void PrintText(const std::string& file, const Board& board, std::size_t size) {
  std::cout << ShownText(file) << ": " << board.Info().name << " settings (board "
            << ToInt(board.Id()) << "), " << size << " bytes\n";
  std::cout << "offset  width  field         value\n";
  for (const FieldValue& field : board.Settings().Fields()) {
    std::ostringstream value;
    if (field.type == FieldType::Text) {
      value << '"' << ShownText(field.text) << '"';
      if (!field.terminated) value << "  (no terminating zero byte)";
    } else {
      value << field.number;
      if (IsCardField(field)) value << "  " << CardLabel(static_cast<CardId>(field.number));
    }
    // Only flags show their caption in the table, while the JSON carries the caption of any field
    // that has one.
    if (!field.caption.empty() && field.type == FieldType::Flag) {
      value << "  (" << field.caption << ")";
    }
    std::cout << fmt::format("{:6}  {:5}  {:<12}  {}\n", field.offset, field.width, field.name,
                             value.str());
  }
}

// An unknown --board name throws UsageError instead of returning; a read failure, a board mismatch
// or a size that no block fits each return kExitFailure.
int RunShow(const std::string& file, const std::string& boardText, bool json) {
  // The file is read once, for its board and its fields.
  const SettingsFileRead settingsFile = ReadSettingsFile(file);
  const FileReadResult& read = settingsFile.read;
  if (const std::string problem = ReadProblem(read, "a settings file"); !problem.empty()) {
    Fail("cannot read " + file + ": " + problem);
    return kExitFailure;
  }
  const std::string& bytes = read.bytes;
  std::unique_ptr<Board> board;
  if (!boardText.empty()) {
    const BoardInfo* info = FindBoardByName(boardText);
    if (!info) throw UsageError{"unknown board \"" + boardText + "\""};
    std::string problem;
    // The mismatch check runs only when the file's own board can be worked out; when it cannot,
    // the named board is used anyway and only the block size must match.
    const std::optional<BoardId> own = BoardOfSettingsFile(settingsFile, &problem);
    if (own && *own != info->id) {
      Fail(file + " holds settings of the " + std::string(FindBoardInfo(*own)->name) + " board (" +
           std::to_string(ToInt(*own)) + "), not of the " + info->name + " board");
      return kExitFailure;
    }
    board = MakeBoard(info->id);
    // Resetting the board on a size mismatch lets the one "Invalid File Size" message below cover
    // both the --board path and the decoded path.
    if (board->Settings().BlockSize() != bytes.size())
      board.reset();
    else
      board->Settings().Decode(bytes);
  } else {
    // A null result here means no board's block could be decoded from these bytes.
    board = BoardDecodedFrom(bytes);
  }
  if (!board) {
    Fail("Invalid File Size. " + file + " holds " + std::to_string(read.size) +
         " bytes; a settings file holds " + SettingsRecordSizesText());
    return kExitFailure;
  }
  if (json) {
    PrintJson(file, *board, read.size);
  } else {
    PrintText(file, *board, read.size);
  }
  return kExitOk;
}

// With no --board the offer's default board goes through ResolveBoard as its number, so both cases
// get the same checks; the board is resolved before the output is checked, so a bad board name is
// reported first.
int RunInit(const std::optional<std::string>& boardText, const std::string& output, bool force,
            const BoardOffer& offer) {
  const BoardInfo& info =
      ResolveBoard(boardText ? *boardText : std::to_string(ToInt(offer.DefaultBoard())), offer);
  if (RefusedOutput(output, force)) return kExitFailure;
  std::unique_ptr<Board> board = MakeBoard(info.id);
  // The written file holds the untouched defaults of a newly made board.
  const SettingsFileResult saved = SaveSettingsFile(output, board->Settings());
  if (!saved.ok()) {
    Fail(saved.message + " (" + saved.detail + ")");
    return kExitFailure;
  }
  // On success only the output path goes to standard output.
  std::cout << ShownText(output) << "\n";
  return kExitOk;
}

// The desktop program sits beside this one and keeps its files by the same rule.
int RunWhere(bool json) {
  const std::string programFolder = ExecutableFolder();
  const ProgramFolderUse use = ProgramFolderUseOf(programFolder);
  const ProgramFiles files = ProgramFilesFor(programFolder, use);
  // Any use other than Own or Installed is described as a program folder that cannot be written.
  const char* why = use == ProgramFolderUse::Own ? "next to the program"
                    : use == ProgramFolderUse::Installed
                        ? "in the user's folders: an installed program"
                        : "in the user's folders: the program's folder cannot be written";
  const std::string lastChoices = DefaultSettingsPath(files.settingsFolder);
  const std::string lastBoard = LastBoardFilePath(files, "brenvale");
  const std::vector<std::string> boardFolders = UserBoardFolders();
  if (json) {
    JsonObject out;
    out["per_user"] = files.perUser;
    out["settings_folder"] = files.settingsFolder;
    out["last_choices"] = lastChoices;
    out["last_board"] = lastBoard;
    out["project_base"] = files.projectBase;
    out["board_folders"] = boardFolders;
    std::cout << Json(out) << "\n";
    return kExitOk;
  }
  // The text joins files.projectBase and "CodeGenerated" with no separator added, while the JSON
  // gives projectBase alone.
  std::cout << "The desktop program keeps its files " << why << ".\n"
            << "  last choices:  " << ShownText(lastChoices) << "\n"
            << "  last board:    " << ShownText(lastBoard) << "\n"
            << "  new projects:  " << ShownText(files.projectBase) << "CodeGenerated\n"
            << "Both programs read your own board files from:\n";
  for (const std::string& folder : boardFolders) std::cout << "  " << ShownText(folder) << "\n";
  return kExitOk;
}

// The board kind comes from the file itself and LoadBoardSettings fills a fresh board of that
// kind; WriteNewFile then handles the output, which the option's help describes as standard output
// when none is given.
int RunExport(const std::string& file, const std::string& output, bool force) {
  std::string problem;
  const SettingsFileRead settingsFile = ReadSettingsFile(file);
  const std::optional<BoardId> id = BoardOfSettingsFile(settingsFile, &problem);
  if (!id) {
    Fail("cannot export " + file + ": " + problem);
    return kExitFailure;
  }
  std::unique_ptr<Board> board = MakeBoard(*id);
  if (const SettingsLoad load = LoadBoardSettings(settingsFile, *board); !load.ok()) {
    Fail("cannot export " + file + ": " + load.message.text + " " + load.message.detail);
    return kExitFailure;
  }
  return WriteNewFile(ComposeSettingsText(*board), output, force);
}

int RunImport(const std::string& file, const std::string& output, bool force, bool json,
              const BoardOffer& offer) {
  // The size limit is the maxBytes of a default-constructed DataLimits, reported back to the user
  // when a text exceeds it.
  const uint64_t most = DataLimits{}.maxBytes;
  const FileReadResult read = ReadSmallFile(file, most);
  if (const std::string problem = ReadProblem(read, "a settings text"); !problem.empty()) {
    Fail("cannot read " + file + ": " + problem);
    return kExitFailure;
  }
  if (read.status == FileReadResult::Status::TooLarge) {
    Fail("cannot read " + file + ": it is " + std::to_string(read.size) +
         " bytes long, more than the " + std::to_string(most) + " a settings text may have");
    return kExitFailure;
  }
  const SettingsTextImport import = ImportSettingsText(read.bytes, file);
  // Every problem goes to standard error before the failure line, and nothing is saved in that
  // case.
  if (!import.outcome.ok()) {
    for (const DataProblem& problem : import.outcome.problems) {
      std::cerr << ShownText(problem.Text()) << "\n";
    }
    Fail(file + " cannot be imported; nothing was written");
    return kExitFailure;
  }
  const Board& board = *import.board;
  // The offer is checked before the output is touched, so a text for a board this build does not
  // offer leaves an existing output file as it was.
  if (!offer.Admits(board.Id())) {
    Fail(file + " holds settings of the " + std::string(board.Info().name) +
         " board, which this build does not offer; it offers " + OfferedBoardsText(offer));
    return kExitFailure;
  }
  // The output is checked only after the text has been imported and accepted, so a bad text is
  // reported even when the output would also be refused.
  if (RefusedOutput(output, force)) return kExitFailure;
  const SettingsFileResult saved = SaveSettingsFile(output, board.Settings());
  if (!saved.ok()) {
    Fail(saved.message + " (" + saved.detail + ")");
    return kExitFailure;
  }
  // In JSON mode the import notes are part of the object; in text mode they go to standard error
  // as "note:" lines and standard output gets only the output path.
  if (json) {
    JsonObject out;
    out["file"] = file;
    out["board"] = ToInt(board.Id());
    out["board_name"] = board.Info().name;
    out["output"] = output;
    out["notes"] = import.outcome.notes;
    std::cout << Json(out) << "\n";
    return kExitOk;
  }
  for (const std::string& note : import.outcome.notes) {
    std::cerr << "note: " << ShownText(note) << "\n";
  }
  std::cout << ShownText(output) << "\n";
  return kExitOk;
}

// An empty board means the board is taken from the file's own bytes.
struct ShowOptions {
  std::string file, board;
  bool json = false;
};

struct ExportOptions {
  std::string file, output;
  bool force = false;
};

// Unlike export, whose output starts empty, import writes to kDefaultSettingsFile unless -o is
// given.
struct ImportOptions {
  std::string file;
  std::string output = kDefaultSettingsFile;
  bool force = false;
  bool json = false;
};

// The board is optional so that leaving out --board can be told apart from any given value, and
// RunInit falls back to the offer's default.
struct InitOptions {
  std::optional<std::string> board;
  std::string output = kDefaultSettingsFile;
  bool force = false;
};

}  // namespace

// Each options struct sits in a shared_ptr captured by value by both the define lambda, which
// binds CLI11 options to its fields, and the run lambda, which reads them after parsing; the init
// and import lambdas capture offer by reference, so the offer must outlive the returned commands.
std::vector<Command> AddSettingsCommands(CLI::App& settings, const BoardOffer& offer) {
  auto show = std::make_shared<ShowOptions>();
  CLI::App* showApp = settings.add_subcommand("show", "Decode a settings file field by field");
  auto defineShow = [=] {
    showApp->add_option("file", show->file, "The .cfg file")->required()->type_name("FILE");
    showApp
        ->add_option("--board", show->board,
                     "Decode as this board's block (default: the board its head names)")
        ->type_name("BOARD");
    showApp->add_flag("--json", show->json,
                      "Print JSON: {file, board, board_name, size, fields: [{name, offset, "
                      "width, type, value, terminated, caption, label}]}; a flag's value is "
                      "true or false");
  };

  auto init = std::make_shared<InitOptions>();
  CLI::App* initApp = settings.add_subcommand("init", "Write a board's default settings file");
  auto defineInit = [=, &offer] {
    initApp->add_option("-o,--output", init->output, "File to write")
        ->type_name("FILE")
        ->capture_default_str();
    initApp
        ->add_option("--board", init->board,
                     "Board, by name or number (default: " +
                         ToLowerAscii(FindBoardInfo(offer.DefaultBoard())->name) + ")")
        ->type_name("BOARD");
    initApp->add_flag("--force", init->force, "Replace an existing regular file");
  };

  // where has a single flag, so a shared bool stands in for an options struct.
  auto whereJson = std::make_shared<bool>(false);
  CLI::App* whereApp = settings.add_subcommand(
      "where", "Show where the desktop program keeps its last choices and proposes projects");
  auto defineWhere = [=] {
    whereApp->add_flag("--json", *whereJson,
                       "Print JSON: {per_user, settings_folder, last_choices, last_board, "
                       "project_base, board_folders}");
  };

  auto exportOptions = std::make_shared<ExportOptions>();
  CLI::App* exportApp = settings.add_subcommand(
      "export", "Write a settings file as text, to keep in version control and read in a diff");
  auto defineExport = [=] {
    exportApp->add_option("file", exportOptions->file, "The .cfg file")
        ->required()
        ->type_name("FILE");
    exportApp
        ->add_option("-o,--output", exportOptions->output,
                     "File to write the text to (default: standard output)")
        ->type_name("FILE");
    exportApp->add_flag("--force", exportOptions->force, "Replace an existing regular file");
  };

  auto importOptions = std::make_shared<ImportOptions>();
  CLI::App* importApp = settings.add_subcommand(
      "import", "Write the settings file of a text that settings export wrote");
  auto defineImport = [=] {
    importApp->add_option("text", importOptions->file, "The settings text")
        ->required()
        ->type_name("TEXT");
    importApp->add_option("-o,--output", importOptions->output, "File to write")
        ->type_name("FILE")
        ->capture_default_str();
    importApp->add_flag("--force", importOptions->force, "Replace an existing regular file");
    importApp->add_flag("--json", importOptions->json,
                        "Print JSON: {file, board, board_name, output, notes}");
  };

  return {{showApp, defineShow, [show] { return RunShow(show->file, show->board, show->json); }},
          {initApp, defineInit,
           [init, &offer] { return RunInit(init->board, init->output, init->force, offer); }},
          {whereApp, defineWhere, [whereJson] { return RunWhere(*whereJson); }},
          {exportApp, defineExport,
           [exportOptions] {
             return RunExport(exportOptions->file, exportOptions->output, exportOptions->force);
           }},
          {importApp, defineImport, [importOptions, &offer] {
             return RunImport(importOptions->file, importOptions->output, importOptions->force,
                              importOptions->json, offer);
           }}};
}

}  // namespace brenvale
