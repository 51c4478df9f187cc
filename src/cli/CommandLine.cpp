#include "cli/CommandLine.h"

#include <algorithm>
#include <iostream>
#include <optional>
#include <sstream>
#include <string_view>
#include <type_traits>

#include "boards/BoardRegistry.h"
#include "boards/UserBoards.h"
#include "cli/CliSupport.h"
#include "cli/Completion.h"
#include "cli/ConsoleHost.h"
#include "cli/HelpFormatter.h"
#include "cli/Manual.h"
#include "config/Version.h"
#include "daughter/BuiltinCards.h"
#include "model/Suggestions.h"
#include "platform/AsciiText.h"

namespace brenvale {
namespace {

// The words that run a command: "brenvale-cli settings show".
std::string CommandPath(const CLI::App* command) {
  std::string path;
  for (const CLI::App* node = command; node; node = node->get_parent()) {
    path =
        (node->get_parent() ? node->get_name() : "brenvale-cli") + (path.empty() ? "" : " " + path);
  }
  return path;
}

std::vector<std::string> SubcommandNames(const CLI::App& app) {
  std::vector<std::string> names;
  for (const CLI::App* sub : app.get_subcommands({})) {
    if (!sub->get_group().empty()) names.push_back(sub->get_name());
  }
  return names;
}

std::vector<std::string> OptionNames(const CLI::App& app) {
  std::vector<std::string> names;
  for (const CLI::Option* option : app.get_options()) {
    for (const std::string& name : option->get_lnames()) names.push_back("--" + name);
  }
  return names;
}

// The deepest command the arguments reached.
const CLI::App* DeepestCommand(const CLI::App& app) {
  const CLI::App* node = &app;
  for (;;) {
    const auto parsed = node->get_subcommands();
    if (parsed.empty()) return node;
    node = parsed.back();
  }
}

// A word where a command was expected, that names none: refused with the closest names and
// a pointer at the help of the command it follows.
std::optional<int> CheckCommandWords(const CLI::App& app, int argc, char** argv);

int UsageFailure(const std::string& message, const CLI::App& command);

std::optional<int> CheckCommandWords(const CLI::App& app, int argc, char** argv) {
  const CLI::App* node = &app;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    // Before the command only the program's own options come (-q, --version, --help).
    if (node == &app && word.size() > 1 && word[0] == '-') {
      if (app.get_option_no_throw(word)) continue;
      return UsageFailure(
          "unknown option \"" + word + "\" for brenvale-cli." + DidYouMean(word, OptionNames(app)),
          app);
    }
    if (word.empty() || word[0] == '-' || node->get_subcommands({}).empty()) return std::nullopt;
    const CLI::App* next = nullptr;
    for (const CLI::App* sub : node->get_subcommands({})) {
      if (sub->get_name() == word) next = sub;
    }
    if (!next) {
      std::string list;
      for (const std::string& name : SubcommandNames(*node)) {
        list += (list.empty() ? "" : ", ") + name;
      }
      return UsageFailure("unknown command \"" + word + "\"." +
                              DidYouMean(word, SubcommandNames(*node)) + " The commands are " +
                              list,
                          *node);
    }
    node = next;
  }
  return std::nullopt;
}

// The options of the commands this command line may read: the command it names (or, for
// help, the command help names), or every command for --help-all and the completion script.
void DefineOptions(const std::vector<Command>& commands, int argc, char** argv) {
  std::vector<std::string> words(argv + 1, argv + argc);
  const bool everything = std::any_of(words.begin(), words.end(), [](const std::string& word) {
    return word == "--help-all" || word == "completion" || word == "manual";
  });
  for (const Command& command : commands) {
    // A command is named by its own word after its parent's.
    const std::string name = command.app->get_name();
    const CLI::App* parent = command.app->get_parent();
    const bool named = std::any_of(words.begin(), words.end(),
                                   [&](const std::string& word) { return word == name; }) &&
                       (!parent->get_parent() ||
                        std::find(words.begin(), words.end(), parent->get_name()) != words.end());
    if (everything || named) command.define();
  }
}

// One line for a parse error of CLI11, with the closest option for a mistyped one.
std::string ParseErrorText(const CLI::ParseError& error, const CLI::App& command) {
  std::string text = error.what();
  const std::string extras = "The following argument was not expected: ";
  const std::string extrasPlural = "The following arguments were not expected: ";
  for (const std::string& lead : {extras, extrasPlural}) {
    if (text.rfind(lead, 0) != 0) continue;
    // The extras as CLI11 lists them: an option first, when there is one.
    std::istringstream words(text.substr(lead.size()));
    std::string word, candidate;
    while (words >> candidate) {
      if (word.empty() || (candidate[0] == '-' && word[0] != '-')) word = candidate;
    }
    std::string line = "unknown " + std::string(word.rfind('-', 0) == 0 ? "option" : "argument") +
                       " \"" + word + "\" for " + CommandPath(&command) + ".";
    return line + DidYouMean(word, OptionNames(command));
  }
  return text;
}

int UsageFailure(const std::string& message, const CLI::App& command) {
  Fail(message);
  std::cerr << "Run '" << CommandPath(&command) << " --help' for help.\n";
  return kExitUsage;
}

// help [COMMAND...]: the help of that command, as COMMAND --help prints it.
Command AddHelpCommand(CLI::App& app) {
  auto words = std::make_shared<std::vector<std::string>>();
  CLI::App* help = app.add_subcommand("help", "Show the help of a command: help generate");
  help->add_option("command", *words, "The command (and sub-command)");
  auto run = [&app, help, words] {
    const CLI::App* target = &app;
    for (const std::string& word : *words) {
      const CLI::App* next = nullptr;
      for (const CLI::App* sub : target->get_subcommands({})) {
        if (sub->get_name() == word) next = sub;
      }
      if (!next) {
        return UsageFailure(
            "no command \"" + word + "\"." + DidYouMean(word, SubcommandNames(*target)), *help);
      }
      target = next;
    }
    // The help of the target itself: CLI11's own help() would show the help of the command
    // that ran, which is this one.
    std::cout << target->get_formatter()->make_help(target, target->get_name(),
                                                    CLI::AppFormatMode::Normal);
    return kExitOk;
  };
  return {help, [] {}, run};
}

// completion bash [-o FILE]: the bash completion of the whole tree (a hidden command).
Command AddCompletionCommand(CLI::App& app, const BoardOffer& offer) {
  auto shell = std::make_shared<std::string>();
  auto script = std::make_shared<std::string>();
  CLI::App* completion = app.add_subcommand("completion", "Print a shell completion script");
  completion->group("");
  completion->add_option("shell", *shell, "bash")->required()->check(CLI::IsMember({"bash"}));
  completion->add_option("-o,--output", *script, "Write the script to this file");
  auto run = [&app, &offer, shell, script] {
    if (*shell != "bash") return kExitUsage;  // the option's check allows bash alone
    return WriteText(BashCompletion(app, offer), *script);
  };
  return {completion, [] {}, run};
}

// manual [-o FILE]: the manual page of the whole tree (a hidden command).
Command AddManualCommand(CLI::App& app, const BoardOffer& offer) {
  auto page = std::make_shared<std::string>();
  CLI::App* manual = app.add_subcommand("manual", "Print the manual page (roff)");
  manual->group("");
  manual->add_option("-o,--output", *page, "Write the page to this file");
  auto run = [&app, &offer, page] { return WriteText(ManualPage(app, offer), *page); };
  return {manual, [] {}, run};
}

// The settings command and its own commands.
void AddSettings(CLI::App& app, const BoardOffer& offer, std::vector<Command>& commands) {
  CLI::App* settings = app.add_subcommand("settings", "Inspect or create settings files (.cfg)");
  settings->require_subcommand(1);
  for (Command& command : AddSettingsCommands(*settings, offer)) commands.push_back(command);
}

// The board command and its own commands.
void AddBoard(CLI::App& app, const BoardOffer&, std::vector<Command>& commands) {
  CLI::App* board =
      app.add_subcommand("board", "Check a board file, or show a board as the program reads it");
  board->require_subcommand(1);
  for (Command& command : AddBoardCommands(*board)) commands.push_back(command);
}

// The card command and its own commands.
void AddCard(CLI::App& app, const BoardOffer&, std::vector<Command>& commands) {
  CLI::App* card = app.add_subcommand("card", "Write a starting card file of your own");
  card->require_subcommand(1);
  for (Command& command : AddCardCommands(*card)) commands.push_back(command);
}

// The commands that can run on their own: a command line that names one of them first needs
// no other command's tree. Help and completion read the whole tree.
struct CommandEntry {
  const char* name;
  void (*add)(CLI::App&, const BoardOffer&, std::vector<Command>&);
};

// Adds one command that comes alone; some commands need the build's offer, some do not.
template <auto Add>
void AddOne(CLI::App& app, const BoardOffer& offer, std::vector<Command>& commands) {
  if constexpr (std::is_invocable_v<decltype(Add), CLI::App&, const BoardOffer&>) {
    commands.push_back(Add(app, offer));
  } else {
    commands.push_back(Add(app));
  }
}

constexpr CommandEntry kCommands[] = {
    {"generate", AddOne<AddGenerateCommand>},
    {"settings", AddSettings},
    {"boards", AddOne<AddBoardsCommand>},
    {"board", AddBoard},
    {"card", AddCard},
    {"cards", AddOne<AddCardsCommand>},
    {"card-map", AddOne<AddCardMapCommand>},
    {"io-standards", AddOne<AddIoStandardsCommand>},
};

// --version needs no command at all.
constexpr CommandEntry kVersionOnly = {"--version",
                                       [](CLI::App&, const BoardOffer&, std::vector<Command>&) {}};

// The command the arguments name first, after the options of the program itself (-q); nothing
// when they name none of the commands above, or ask for the help of everything.
const CommandEntry* NamedCommand(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    if (word == "--help-all") return nullptr;
    if (word == "--version") return &kVersionOnly;
    if (word == "-q" || word == "--quiet") continue;
    for (const CommandEntry& entry : kCommands) {
      if (word == entry.name) {
        for (int j = i + 1; j < argc; ++j) {
          if (std::string_view(argv[j]) == "--help-all") return nullptr;
        }
        return &entry;
      }
    }
    return nullptr;
  }
  return nullptr;
}

// Every command of the tree, in the order the help lists them; or only the command the
// arguments name, when they name one that runs on its own.
std::vector<Command> AddCommands(CLI::App& app, const BoardOffer& offer, int argc, char** argv) {
  std::vector<Command> commands;
  if (const CommandEntry* named = NamedCommand(argc, argv)) {
    named->add(app, offer, commands);
    return commands;
  }
  for (const CommandEntry& entry : kCommands) entry.add(app, offer, commands);
  commands.push_back(AddHelpCommand(app));
  commands.push_back(AddCompletionCommand(app, offer));
  commands.push_back(AddManualCommand(app, offer));
  return commands;
}

// The values of an option of the program itself, wherever the arguments give it ("--name FILE"
// or "--name=FILE").
std::vector<std::string> ProgramOptionValues(int argc, char** argv, std::string_view name) {
  std::vector<std::string> values;
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    if (word == "--") break;
    if (word == name && i + 1 < argc) {
      values.emplace_back(argv[++i]);
    } else if (word.size() > name.size() && word.substr(0, name.size()) == name &&
               word[name.size()] == '=') {
      values.emplace_back(word.substr(name.size() + 1));
    }
  }
  return values;
}

// Whether a card option's value ("1", "GPIO Default", "gpio=1" for --card) names a card the
// program carries.
bool NamesBuiltinCard(std::string value) {
  if (const std::size_t equals = value.find('='); equals != std::string::npos) {
    value = value.substr(equals + 1);
  }
  const CardDirectory& cards = BuiltinCards();
  for (CardId id : cards.Ids()) {
    if (value == std::to_string(id) || EqualsIgnoringCase(value, cards.Label(id))) return true;
  }
  return false;
}

// Whether the run reads the user's folders of board and card files: it lists boards or cards,
// shows one, works with settings, or generates for a board or with a card it names that is not
// built in. Runs for the built-in boards and cards, and the manual and completion script (which a
// package builds), read no user's files.
bool ReadsUserFolders(int argc, char** argv) {
  const CommandEntry* named = NamedCommand(argc, argv);
  if (!named) return false;
  const std::string_view command = named->name;
  if (command == "boards" || command == "board" || command == "card" || command == "cards" ||
      command == "card-map" || command == "settings") {
    return true;
  }
  if (command != "generate") return false;
  for (const std::string& board : ProgramOptionValues(argc, argv, "--board")) {
    if (!FindBoardByName(board)) return true;
  }
  for (int i = 1; i + 1 < argc; ++i) {
    const std::string_view word = argv[i];
    const bool card = word == "--card" || (word.size() > 7 && word.substr(0, 2) == "--" &&
                                           word.substr(word.size() - 5) == "-card");
    if (card && !NamesBuiltinCard(argv[i + 1])) return true;
  }
  return false;
}

// The user's boards the run reads, added to the build's offer; the offer alone when it reads
// none. A board file the arguments name that is refused ends a run that is not a list of
// boards, with its problems.
std::optional<BoardOffer> OfferWithUserBoards(int argc, char** argv, const BoardOffer& offer,
                                              int* failure) {
  const std::vector<std::string> files = ProgramOptionValues(argc, argv, "--board-file");
  const std::vector<std::string> cardFiles = ProgramOptionValues(argc, argv, "--card-file");
  const bool folders = ReadsUserFolders(argc, argv);
  if (files.empty() && cardFiles.empty() && !folders) return std::nullopt;
  const std::vector<std::string> none;
  const UserBoards users = AddUserBoards(folders ? UserBoardFolders() : none, files,
                                         folders ? UserCardFolders() : none, cardFiles);
  std::vector<BoardId> ids = offer.Boards();
  const CommandEntry* named = NamedCommand(argc, argv);
  const bool listing = named && std::string_view(named->name) == "boards";
  for (const UserCardFile& file : users.cardFiles) {
    if (file.Taken() || file.from != UserBoardFile::From::CommandLine || listing) continue;
    for (const DataProblem& problem : file.problems) {
      std::cerr << ConsoleText(problem.Text()) << "\n";
    }
    Fail("the card file " + file.path + " is refused; correct it, or leave out --card-file");
    *failure = kExitFailure;
  }
  for (const UserBoardFile& file : users.files) {
    if (file.Taken()) {
      ids.push_back(file.id);
    } else if (file.from == UserBoardFile::From::CommandLine && !listing) {
      for (const DataProblem& problem : file.problems) {
        std::cerr << ConsoleText(problem.Text()) << "\n";
      }
      Fail("the board file " + file.path + " is refused; correct it, or leave out --board-file");
      *failure = kExitFailure;
    }
  }
  return BoardOffer(std::move(ids));
}

}  // namespace

// The arguments without the options that name the user's files ("--board-file FILE",
// "--card-file=FILE"), which are read before the rest is parsed and may stand anywhere: before
// the command, or among a command's own arguments.
std::vector<char*> WithoutFileOptions(int argc, char** argv) {
  std::vector<char*> kept;
  bool ended = false;
  for (int i = 0; i < argc; ++i) {
    const std::string_view word = argv[i];
    ended = ended || word == "--";
    // An option without its file is left for the parser, which says that the file is missing.
    if (!ended && i > 0 && i + 1 < argc && (word == "--board-file" || word == "--card-file")) {
      ++i;
      continue;
    }
    if (!ended && i > 0 &&
        (word.starts_with("--board-file=") || word.starts_with("--card-file="))) {
      continue;
    }
    kept.push_back(argv[i]);
  }
  kept.push_back(nullptr);
  return kept;
}

int RunCommandLine(int argc, char** allArgv, const BoardOffer& buildOffer, ConsoleHost& host) {
  int refused = kExitOk;
  const std::optional<BoardOffer> withUsers =
      OfferWithUserBoards(argc, allArgv, buildOffer, &refused);
  if (refused != kExitOk) return refused;
  std::vector<char*> kept = WithoutFileOptions(argc, allArgv);
  argc = static_cast<int>(kept.size()) - 1;
  char** argv = kept.data();
  const BoardOffer& offer = withUsers ? *withUsers : buildOffer;
  CLI::App app{
      "Start a Quartus project for an FPGA development board: tick peripherals, put "
      "daughter cards on the headers, and get every project file.",
      "brenvale-cli"};
  app.formatter(std::make_shared<HelpFormatter>());
  app.require_subcommand(1);
  app.set_version_flag("--version", std::string("brenvale-cli ") + kVersion,
                       "Print the version and exit");
  app.set_help_all_flag("--help-all", "Show the help of every command");
  bool quiet = false;
  app.add_flag("-q,--quiet", quiet,
               "Print no notes (warnings and errors still show); before or after the command");
  // Read, and taken out of the arguments, before they are parsed; here for the help.
  std::vector<std::string> boardFiles;
  app.add_option("--board-file", boardFiles,
                 "Read a board file of your own, as the boards in your boards folder are read "
                 "(brenvale-cli boards --verbose names the folders); may be given more than once")
      ->type_name("FILE");
  std::vector<std::string> cardFiles;
  app.add_option("--card-file", cardFiles,
                 "Read a card file of your own, as the cards in your cards folder are read; may "
                 "be given more than once")
      ->type_name("FILE");
  // An option no command knows is the program's own (-q after the command).
  app.fallthrough();
  const std::vector<Command> commands = AddCommands(app, offer, argc, argv);

  try {
    if (const std::optional<int> failure = CheckCommandWords(app, argc, argv)) return *failure;
    DefineOptions(commands, argc, argv);
    app.parse(argc, argv);
    host.SetQuiet(quiet);
    for (const Command& command : commands) {
      if (!command.app->parsed()) continue;
      try {
        return command.run();
      } catch (const UsageError& e) {
        return UsageFailure(e.message, *command.app);
      }
    }
    return kExitUsage;
  } catch (const CLI::CallForHelp&) {
    std::cout << DeepestCommand(app)->help();
    return kExitOk;
  } catch (const CLI::CallForAllHelp&) {
    std::cout << app.help("", CLI::AppFormatMode::All);
    return kExitOk;
  } catch (const CLI::CallForVersion&) {
    std::cout << "brenvale-cli " << kVersion << "\n";
    return kExitOk;
  } catch (const CLI::ParseError& e) {
    const CLI::App& command = *DeepestCommand(app);
    return UsageFailure(ParseErrorText(e, command), command);
  } catch (const UsageError& e) {
    return UsageFailure(e.message, *DeepestCommand(app));
  }
}

}  // namespace brenvale
