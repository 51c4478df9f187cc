#include "cli/CommandLine.h"

#include <iostream>

#include "cli/CliSupport.h"

namespace brenvale {
namespace {

// A first word that names no command: refused before CLI11 would read it as an argument.
void CheckCommandName(const CLI::App& app, int argc, char** argv) {
  if (argc <= 1 || argv[1][0] == '-') return;
  std::string names;
  for (const CLI::App* sub : app.get_subcommands({})) {
    if (sub->get_name() == argv[1]) return;
    names += (names.empty() ? "" : ", ") + sub->get_name();
  }
  throw UsageError{"unknown command \"" + std::string(argv[1]) + "\"; the commands are " + names};
}

// The words that run a command: "brenvale-cli settings show".
std::string CommandPath(const CLI::App* command) {
  std::string path;
  for (const CLI::App* node = command; node; node = node->get_parent()) {
    path =
        (node->get_parent() ? node->get_name() : "brenvale-cli") + (path.empty() ? "" : " " + path);
  }
  return path;
}

}  // namespace

int RunCommandLine(int argc, char** argv, const BoardOffer& offer) {
  CLI::App app{"brenvale-cli: start a Quartus project for an FPGA development board",
               "brenvale-cli"};
  app.require_subcommand(1);
  app.set_help_all_flag("--help-all", "Show the help of every command");

  std::vector<Command> commands = {AddGenerateCommand(app, offer)};
  CLI::App* settings = app.add_subcommand("settings", "Inspect or create settings files (.cfg)");
  settings->require_subcommand(1);
  for (Command& command : AddSettingsCommands(*settings, offer)) commands.push_back(command);
  commands.push_back(AddBoardsCommand(app, offer));
  commands.push_back(AddCardsCommand(app));
  commands.push_back(AddCardMapCommand(app));

  const CLI::App* active = &app;
  try {
    CheckCommandName(app, argc, argv);
    app.parse(argc, argv);
    for (const Command& command : commands) {
      if (!command.app->parsed()) continue;
      active = command.app;
      return command.run();
    }
    return kExitUsage;
  } catch (const CLI::CallForHelp&) {
    std::cout << (app.get_subcommands().empty() ? app.help()
                                                : app.get_subcommands().back()->help());
    return kExitOk;
  } catch (const CLI::CallForAllHelp&) {
    std::cout << app.help("", CLI::AppFormatMode::All);
    return kExitOk;
  } catch (const CLI::ParseError& e) {
    const CLI::App* failed = &app;
    for (const CLI::App* node = &app; node;) {
      failed = node;
      const auto parsed = node->get_subcommands();
      node = parsed.empty() ? nullptr : parsed.back();
    }
    Fail(e.what());
    std::cerr << failed->help();
    return kExitUsage;
  } catch (const UsageError& e) {
    Fail(e.message);
    std::cerr << "Run '" << CommandPath(active) << " --help' for help.\n";
    return kExitUsage;
  }
}

}  // namespace brenvale
