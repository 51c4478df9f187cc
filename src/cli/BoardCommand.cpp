// brenvale-cli board check FILE... and board show NAME: a board file checked as the program
// checks its own, and a board as the program understands it.
#include <iostream>
#include <memory>

#include "boards/BoardFile.h"
#include "boards/BoardRegistry.h"
#include "boards/BuiltinBoards.h"
#include "boards/StartingFiles.h"
#include "boards/UserBoards.h"
#include "cli/CliSupport.h"
#include "daughter/BuiltinCards.h"
#include "model/Connector.h"
#include "model/Suggestions.h"
#include "platform/ShownText.h"

namespace brenvale {
namespace {

// Filled by CLI11 while the command line is parsed. AddBoardCommands holds it in a shared_ptr so
// it outlives the parser's setup.
struct CheckOptions {
  std::vector<std::string> files;
  bool json = false;
};

struct ShowOptions {
  std::string board;
  bool json = false;
};

// "1 header", "2 headers"
std::string Counted(std::size_t count, const char* thing) {
  // Appends "s" for every count but 1, so 0 gives "0 pins" and 1 gives "1 pin".
  return std::to_string(count) + " " + thing + (count == 1 ? "" : "s");
}

// Counts FPGA locations rather than PinData entries, so a run of ten LEDs adds 10.
std::size_t PinCount(const BoardData& board) {
  std::size_t pins = 0;
  for (const PeripheralData& peripheral : board.peripherals) {
    for (const PinData& pin : peripheral.pins) pins += pin.locations.size();
  }
  return pins;
}

JsonObject ProblemJson(const DataProblem& problem) {
  return {{"file", problem.file},
          {"line", problem.line},
          {"column", problem.column},
          {"what", problem.what},
          {"todo", problem.todo}};
}

// Checks every file before printing anything. A file is sound only when it yielded a board and has
// no problems, so a file with no board fails the run even with an empty problem list.
int RunCheck(const CheckOptions& options) {
  std::vector<CheckedBoardFile> checked;
  bool sound = true;
  for (const std::string& file : options.files) {
    checked.push_back(CheckBoardFileAt(file, KnownCards()));
    sound = sound && checked.back().board && checked.back().problems.empty();
  }
  // The JSON form prints only to stdout and skips the summary, leaving the exit code to report
  // failure.
  if (options.json) {
    JsonObject out = JsonObject::array();
    for (const CheckedBoardFile& file : checked) {
      JsonObject entry = {{"file", file.file}, {"sound", file.board && file.problems.empty()}};
      // Set to null first so that "board" is always present, as null when the file gave no board.
      entry["board"] = nullptr;
      if (file.board) {
        entry["board"] = {{"number", file.board->number}, {"name", file.board->name}};
      }
      entry["problems"] = JsonObject::array();
      for (const DataProblem& problem : file.problems) {
        entry["problems"].push_back(ProblemJson(problem));
      }
      out.push_back(std::move(entry));
    }
    std::cout << Json(out) << "\n";
    return sound ? kExitOk : kExitFailure;
  }
  // Problems go to stderr and sound files to stdout, so piping stdout keeps only the sound lines.
  for (const CheckedBoardFile& file : checked) {
    for (const DataProblem& problem : file.problems) {
      std::cerr << ShownText(problem.Text()) << "\n";
    }
    if (file.board && file.problems.empty()) {
      std::cout << ShownText(file.file) << ": the board " << ShownText(file.board->name) << " ("
                << Counted(PinCount(*file.board), "pin") << " on "
                << Counted(file.board->peripherals.size(), "peripheral") << ", "
                << Counted(file.board->headers.size(), "header") << ") is sound\n";
    }
  }
  // The summary counts every problem, but counts a file only when it has at least one problem.
  if (!sound) {
    std::size_t problems = 0;
    std::size_t files = 0;
    for (const CheckedBoardFile& file : checked) {
      problems += file.problems.size();
      files += file.problems.empty() ? 0 : 1;
    }
    Fail(Counted(problems, "problem") + " in " + Counted(files, "file"));
  }
  return sound ? kExitOk : kExitFailure;
}

// "CLOCK_50", or "LEDR[9:0]" for a run.
std::string PinName(const PinData& pin) {
  // For a run, first is the lowest index and the last index comes from the location count. With
  // first 0 and 10 locations, last is 0 + 10 - 1 = 9, giving "LEDR[9:0]".
  if (!pin.run) return pin.name;
  const int32_t last = pin.first + static_cast<int32_t>(pin.locations.size()) - 1;
  return pin.name + "[" + std::to_string(last) + ":" + std::to_string(pin.first) + "]";
}

std::string Locations(const std::vector<std::string>& locations) {
  std::string text;
  // Joins with single spaces; no locations give "".
  for (const std::string& location : locations) text += (text.empty() ? "" : " ") + location;
  return text;
}

// Takes both forms of the board: the file's data for names and pins, and the built board for the
// cards each header offers.
JsonObject ShowJson(const BoardData& data, const Board& board) {
  JsonObject out = {{"number", data.number},
                    {"name", data.name},
                    {"folder", data.folder},
                    {"heading", data.heading},
                    {"device",
                     {{"family", data.device.family},
                      {"part", data.device.part},
                      {"package", data.device.package}}}};
  out["peripherals"] = JsonObject::array();
  for (const PeripheralData& peripheral : data.peripherals) {
    JsonObject pins = JsonObject::array();
    for (const PinData& pin : peripheral.pins) {
      JsonObject entry = {{"name", PinName(pin)},
                          {"locations", pin.locations},
                          {"standard", IoStandardName(pin.standard)},
                          {"direction", DirectionName(pin.direction)}};
      // "clock" and "when" appear only when their text is non-empty, so readers must treat them as
      // optional keys.
      if (!pin.clockText.empty()) entry["clock"] = pin.clockText;
      if (!pin.when.empty()) entry["when"] = pin.when;
      pins.push_back(std::move(entry));
    }
    out["peripherals"].push_back(
        {{"name", peripheral.name}, {"field", peripheral.field}, {"pins", std::move(pins)}});
  }
  out["headers"] = JsonObject::array();
  const std::vector<HeaderChoice> headers = board.Headers();
  for (std::size_t i = 0; i < data.headers.size(); ++i) {
    const HeaderData& header = data.headers[i];
    JsonObject cards = JsonObject::array();
    // Headers and board.Headers() are paired by index. A header with no matching HeaderChoice gets
    // an empty card list instead of an out-of-range read.
    if (i < headers.size()) {
      for (CardId card : headers[i].offered)
        cards.push_back({{"id", card}, {"label", CardLabel(card)}});
    }
    out["headers"].push_back({{"name", header.name},
                              {"label", header.label},
                              {"kind", KindKey(header.kind)},
                              {"option", header.option},
                              {"locations", header.locations},
                              {"cards", std::move(cards)}});
  }
  out["choices"] = JsonObject::array();
  for (const ChoiceData& choice : data.choices) {
    JsonObject entries = JsonObject::array();
    for (const ChoiceEntryData& entry : choice.entries) {
      entries.push_back({{"text", entry.text}, {"key", entry.key}});
    }
    out["choices"].push_back({{"field", choice.field},
                              {"label", choice.label},
                              {"option", choice.option},
                              {"entries", std::move(entries)}});
  }
  return out;
}

void ShowText(const BoardData& data, const Board& board) {
  std::cout << data.name << " (" << data.number << "): " << data.device.family << " "
            << data.device.part << ", " << data.device.package << "\n"
            << "Projects go to CodeGenerated/" << data.folder << "/; the pin report is headed \""
            << data.heading << "\"\n\nPeripherals (and the settings field that ticks each):\n";
  for (const PeripheralData& peripheral : data.peripherals) {
    std::cout << "  " << peripheral.name << " (" << peripheral.field << ")\n";
    for (const PinData& pin : peripheral.pins) {
      std::cout << "    " << PinName(pin) << "  " << Locations(pin.locations) << "  "
                << IoStandardName(pin.standard) << "  " << DirectionName(pin.direction);
      if (!pin.clockText.empty()) std::cout << "  clock " << pin.clockText;
      if (!pin.when.empty()) std::cout << "  when " << pin.when;
      std::cout << "\n";
    }
  }
  std::cout << "\nHeaders:\n";
  const std::vector<HeaderChoice> headers = board.Headers();
  for (std::size_t i = 0; i < data.headers.size(); ++i) {
    const HeaderData& header = data.headers[i];
    std::cout << "  " << header.name << " (" << header.label << ", kind " << KindKey(header.kind);
    // A header without an option word gets no generate options, so none are named.
    if (!header.option.empty()) {
      std::cout << "; --" << header.option << "-card, --" << header.option << "-prefix";
    }
    std::cout << ")\n    pins from 1 (- for power or unconnected): " << Locations(header.locations)
              << "\n    cards:"
              << (i < headers.size() ? CardListText(headers[i].offered) : std::string()) << "\n";
  }
  // The whole Choices section, heading included, is left out for a board with no choices.
  if (data.choices.empty()) return;
  std::cout << "\nChoices:\n";
  for (const ChoiceData& choice : data.choices) {
    std::cout << "  " << choice.label;
    if (!choice.option.empty()) std::cout << " (--" << choice.option << ")";
    std::cout << ":";
    for (const ChoiceEntryData& entry : choice.entries) {
      std::cout << " " << entry.key << " (" << entry.text << ")";
    }
    std::cout << "\n";
  }
}

int RunShow(const ShowOptions& options) {
  // Any defined board, offered by this build or not.
  const BoardInfo* info = FindBoardByName(options.board);
  // Lists every defined board name, joined with ", ", after any suggestion DidYouMean makes.
  if (!info) {
    std::vector<std::string> names;
    for (const BoardInfo* defined : DefinedBoards()) names.push_back(defined->name);
    std::string known;
    for (const std::string& name : names) known += (known.empty() ? "" : ", ") + name;
    throw UsageError{"unknown board \"" + options.board + "\"." + DidYouMean(options.board, names) +
                     " The boards are: " + known};
  }
  // A user's board as well as a built-in one: the board's own data.
  const std::unique_ptr<Board> board = MakeBoard(info->id);
  if (options.json) {
    std::cout << Json(ShowJson(board->Data(), *board)) << "\n";
  } else {
    ShowText(board->Data(), *board);
  }
  return kExitOk;
}

struct NewOptions {
  std::string name;
  std::optional<std::string> from;
  std::optional<std::string> output;
  bool force = false;
};

// Writes a starting board file: the commented starting file, or a built-in board's own file
// under the new name.
int RunNew(const NewOptions& options) {
  // A non-empty problem text means the name is rejected, before any board is looked up or any file
  // is touched.
  if (const std::string problem = NewBoardNameProblem(options.name); !problem.empty()) {
    throw UsageError{"board new: " + problem};
  }
  std::string text;
  if (options.from) {
    const BoardInfo* from = FindBoardByName(*options.from);
    std::optional<std::string> made;
    // BoardFileFrom runs only for a known name. An unknown name and a defined board for which
    // BoardFileFrom yields nothing both end in the same error, which lists only the built-in
    // boards, in lower case.
    if (from) made = BoardFileFrom(from->id, options.name);
    if (!made) {
      std::vector<std::string> names;
      std::string list;
      for (const BuiltinBoardEntry& entry : BuiltinBoards().boards) {
        names.push_back(ToLowerAscii(entry.name));
        list += (list.empty() ? "" : ", ") + names.back();
      }
      throw UsageError{"--from: there is no built-in board \"" + *options.from + "\"." +
                       DidYouMean(*options.from, names) + " The built-in boards are: " + list};
    }
    text = std::move(*made);
  } else {
    text = StartingBoardFile(options.name);
  }
  // Without -o the path is the lower-cased name plus ".toml", so "My_Board" writes
  // "my_board.toml". Whether an existing file is replaced rests on WriteNewFile and the force
  // flag.
  return WriteNewFile(text, options.output ? *options.output : ToLowerAscii(options.name) + ".toml",
                      options.force);
}

}  // namespace

// Creates the three subcommands at once. Their options are bound only when each returned define
// callable runs. Each options struct sits in a shared_ptr captured by both the define and the run
// callable, so the values parsed into it are the ones the run sees.
std::vector<Command> AddBoardCommands(CLI::App& parent) {
  auto check = std::make_shared<CheckOptions>();
  CLI::App* checking =
      parent.add_subcommand("check", "Check board files as the program checks its own");
  // The [=] capture copies the subcommand pointer and the shared_ptr, keeping the options struct
  // alive inside the callable.
  auto defineCheck = [=] {
    checking->add_option("files", check->files, "The board files (board.toml)")
        ->type_name("FILE")
        ->required();
    checking->add_flag("--json", check->json,
                       "Print JSON: [{file, sound, board: {number, name} or null, problems: "
                       "[{file, line, column, what, todo}]}]");
  };
  auto show = std::make_shared<ShowOptions>();
  CLI::App* showing = parent.add_subcommand(
      "show", "Print a board as the program understands it: peripherals, pins, headers, cards");
  auto defineShow = [=] {
    showing->add_option("board", show->board, "The board, by name or number")
        ->type_name("BOARD")
        ->required();
    showing->add_flag("--json", show->json,
                      "Print JSON: {number, name, folder, heading, device, peripherals, "
                      "headers, choices}");
  };
  auto made = std::make_shared<NewOptions>();
  CLI::App* making = parent.add_subcommand(
      "new", "Write a starting board file of your own that passes board check");
  auto defineNew = [=] {
    making->add_option("name", made->name, "The board's name: letters, digits, '-' and '_'")
        ->type_name("NAME")
        ->required();
    making->add_option("--from", made->from, "Start from a built-in board's own file")
        ->type_name("BOARD");
    making->add_option("-o,--output", made->output, "File to write (default: <name>.toml)")
        ->type_name("FILE");
    making->add_flag("--force", made->force, "Replace an existing regular file");
  };
  return {{checking, defineCheck, [check] { return RunCheck(*check); }},
          {showing, defineShow, [show] { return RunShow(*show); }},
          {making, defineNew, [made] { return RunNew(*made); }}};
}

}  // namespace brenvale
