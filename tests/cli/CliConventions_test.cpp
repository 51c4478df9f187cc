// brenvale-cli keeps the conventions of good command lines: a version, help on every command
// that fits 80 columns, one usage-error style with "did you mean", the names users see, JSON
// for scripts, quiet notes, a bash completion; and it treats its input as untrusted: a bad
// SOURCE_DATE_EPOCH is refused, text from a file cannot drive the terminal, special files are
// never replaced.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "config/Version.h"
#include "support/Cli.h"
#include "support/TestFiles.h"

namespace brenvale {
namespace {

using test::Cli;
using test::CliAllBoards;
using test::ReadFile;
using test::RunResult;
using test::TempDir;
using test::WriteFile;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// True when a line of the output starts with the text: a line the program did not print
// itself if the text is one a name was made to forge.
bool HasLineStartingWith(const std::string& output, const std::string& text) {
  for (const std::string& line : Lines(output)) {
    if (line.rfind(text, 0) == 0) return true;
  }
  return false;
}

TEST(CliConventions, VersionAndHelpOfEveryCommand) {
  const RunResult version = Cli({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, std::string("brenvale-cli ") + kVersion + "\n");
  const std::vector<std::vector<std::string>> commands = {
      {},
      {"generate"},
      {"settings"},
      {"settings", "show"},
      {"settings", "init"},
      {"settings", "export"},
      {"settings", "import"},
      {"boards"},
      {"cards"},
      {"card-map"},
      {"io-standards"},
      {"help"},
  };
  for (const std::vector<std::string>& command : commands) {
    std::vector<std::string> args = command;
    args.push_back("--help");
    const RunResult help = Cli(args);
    const std::string shown = command.empty() ? "(top)" : command.back();
    EXPECT_EQ(help.exitCode, 0) << shown;
    EXPECT_EQ(help.err, "") << shown;
    for (const std::string& line : Lines(help.out)) {
      EXPECT_LE(line.size(), 80u) << shown << ": " << line;
      if (line.rfind("Usage:", 0) == 0) {
        EXPECT_EQ(line.rfind("Usage: brenvale-cli", 0), 0u) << line;
      }
    }
    if (!command.empty()) {
      std::vector<std::string> viaHelp = {"help"};
      viaHelp.insert(viaHelp.end(), command.begin(), command.end());
      EXPECT_EQ(Cli(viaHelp).out, help.out) << shown << ": help CMD is CMD --help";
    }
  }
  // help alone is the program's help, as --help prints it.
  EXPECT_EQ(Cli({"help"}).out, Cli({"--help"}).out);
  EXPECT_NE(Cli({"help"}).out.find("Usage: brenvale-cli [OPTIONS] SUBCOMMAND"), std::string::npos);
  // Options with a default show it.
  const std::string cards = Cli({"cards", "--help"}).out;
  EXPECT_NE(cards.find("--kind KIND=gpio40"), std::string::npos) << cards;
  EXPECT_NE(cards.find("--voltage-class VOLTS=3.3"), std::string::npos) << cards;
}

// The help and the completion offer the options of the headers and choices that the build's
// boards have, and no others; such an option given all the same says why it does not apply.
TEST(CliConventions, OptionsForWhatTheBuildsBoardsHave) {
  const char* others[] = {"--gpio1-card",  "--gpio1-prefix", "--hsmc-card",
                          "--hsmc-prefix", "--hsmc-voltage", "--vhdl"};
  const std::string orvelHelp = Cli({"generate", "--help"}).out;
  const std::string orvelCompletion = Cli({"completion", "bash"}).out;
  const std::string allHelp = CliAllBoards({"generate", "--help"}).out;
  const std::string allCompletion = CliAllBoards({"completion", "bash"}).out;
  for (const char* option : others) {
    EXPECT_EQ(orvelHelp.find(option), std::string::npos) << option;
    EXPECT_EQ(orvelCompletion.find(option), std::string::npos) << option;
    EXPECT_NE(allHelp.find(option), std::string::npos) << option;
    EXPECT_NE(allCompletion.find(option), std::string::npos) << option;
  }
  for (const char* option : {"--gpio-card", "--gpio-prefix"}) {
    EXPECT_NE(orvelHelp.find(option), std::string::npos) << option;
  }
  const RunResult hsmc = Cli({"generate", "--hsmc-card", "2"});
  EXPECT_EQ(hsmc.exitCode, 2);
  EXPECT_NE(hsmc.err.find("--hsmc-card does not apply to the Orvel board, which has no such "
                          "header"),
            std::string::npos)
      << hsmc.err;
}

// Every usage error: one line that says what is wrong (with the closest names when a name
// was mistyped), one line that points at the help, nothing on stdout, exit 2.
TEST(CliConventions, UsageErrorsSuggestTheClosestNames) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
    const char* help;
  };
  const std::vector<Case> cases = {
      {{"genrate"}, "unknown command \"genrate\". Did you mean \"generate\"?", "brenvale-cli"},
      {{"-q", "genrate"}, "Did you mean \"generate\"?", "brenvale-cli"},
      {{"-q", "generate", "--bord"}, "Did you mean \"--board\"?", "brenvale-cli generate"},
      {{"settings", "sho", "x.cfg"}, "Did you mean \"show\"?", "brenvale-cli settings"},
      {{"generate", "--bord", "orvel"}, "unknown option \"--bord\"", "brenvale-cli generate"},
      {{"generate", "--bord", "orvel"}, "Did you mean \"--board\"?", "brenvale-cli generate"},
      {{"generate", "--board", "orvl"}, "Did you mean \"orvel\"?", "brenvale-cli generate"},
      {{"generate", "--gpio-card", "Camera Crd"},
       "Did you mean \"Camera Card\"?",
       "brenvale-cli generate"},
      {{"generate", "--enable", "HDMI Outt"},
       "Did you mean \"HDMI Out\"?",
       "brenvale-cli generate"},
      {{"cards", "--kind", "fmc-hcp"}, "Did you mean \"fmc-hpc\"?", "brenvale-cli cards"},
      {{"card-map", "1", "--io-standard", "3.3-V LVCMSO"},
       "Did you mean \"3.3-V LVCMOS\"",
       "brenvale-cli card-map"},
      {{"card-map", "GPIO Defalt"}, "Did you mean \"GPIO Default\"?", "brenvale-cli card-map"},
      {{"help", "generat"}, "Did you mean \"generate\"?", "brenvale-cli help"},
      {{"--verison"},
       "unknown option \"--verison\" for brenvale-cli. Did you mean \"--version\"?",
       "brenvale-cli"},
      {{"-q", "--hlep", "generate"}, "Did you mean \"--help\"?", "brenvale-cli"},
      {{}, "subcommand", "brenvale-cli"},
  };
  for (const Case& c : cases) {
    const RunResult run = Cli(c.args);
    const std::vector<std::string> lines = Lines(run.err);
    EXPECT_EQ(run.exitCode, 2) << c.message;
    EXPECT_EQ(run.out, "") << c.message;
    ASSERT_EQ(lines.size(), 2u) << run.err;
    EXPECT_EQ(lines[0].rfind("brenvale-cli: error: ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(c.message), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1], "Run '" + std::string(c.help) + " --help' for help.");
  }
}

// A group by the name the form, the generated files or the settings give it, in any case,
// with spaces or underscores: all tick the same group.
TEST(CliConventions, GroupsByTheNamesUsersSee) {
  TempDir dir;
  const RunResult all = Cli({"generate", "-o", dir / "a/Orvel.qpf"});
  ASSERT_EQ(all.exitCode, 0) << all.err;
  ASSERT_NE(ReadFile(dir / "a/Orvel.v").find("HDMI_TX_CLK_p"), std::string::npos);
  for (const char* name : {"HdmiTx", "HDMI Out", "hdmi_out", "hdmi-out", "HDMI OUT"}) {
    const RunResult run = Cli({"generate", "--disable", name, "-o", dir / "b/Orvel.qpf"});
    ASSERT_EQ(run.exitCode, 0) << name << ": " << run.err;
    EXPECT_EQ(ReadFile(dir / "b/Orvel.v").find("HDMI_TX_CLK_p"), std::string::npos) << name;
  }
  const RunResult pmod = Cli({"generate", "--disable", "pmod 0", "-o", dir / "c/Orvel.qpf"});
  ASSERT_EQ(pmod.exitCode, 0) << pmod.err;
  EXPECT_EQ(ReadFile(dir / "c/Orvel.v").find("ZRK0_D"), std::string::npos);
  EXPECT_NE(ReadFile(dir / "c/Orvel.v").find("ZRK1_D"), std::string::npos);
}

TEST(CliConventions, BoardsKindsAndStandardsByName) {
  EXPECT_EQ(Cli({"card-map", "1", "--board", "Vardon", "--json"}).out,
            Cli({"card-map", "1", "--board", "42", "--json"}).out);
  EXPECT_EQ(Cli({"cards", "--kind", "HSMC", "--voltage-class", "3.3 V"}).out,
            Cli({"cards", "--kind", "1", "--voltage-class", "5"}).out);
  EXPECT_EQ(Cli({"card-map", "1", "--io-standard", "2.5-v lvcmos"}).out,
            Cli({"card-map", "1", "--io-standard", "64"}).out);
  const RunResult standards = Cli({"io-standards"});
  ASSERT_EQ(standards.exitCode, 0);
  const std::vector<std::string> lines = Lines(standards.out);
  ASSERT_EQ(lines.size(), 70u);
  EXPECT_EQ(lines[7], " 7  3.3-V LVCMOS");
  EXPECT_EQ(lines[69], "69  1.8-V");
}

// Every listing has a JSON form with keys in a stable order and booleans as booleans.
TEST(CliConventions, JsonEverywhere) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> firstKeys;  // of the object, or of the array's first element
  };
  TempDir dir;
  ASSERT_EQ(Cli({"settings", "init", "-o", dir / "s.cfg"}).exitCode, 0);
  ASSERT_EQ(Cli({"settings", "export", dir / "s.cfg", "-o", dir / "s.toml"}).exitCode, 0);
  const std::vector<Case> cases = {
      {{"boards", "--json"}, {"id", "name", "defined", "offered", "picture"}},
      {{"cards", "--json"},
       {"id", "label", "kind", "kind_name", "voltage", "offered", "transceivers", "picture"}},
      {{"card-map", "1", "--json"}, {"id", "label", "kind", "kind_name", "board", "slots", "pins"}},
      {{"io-standards", "--json"}, {"index", "name"}},
      {{"settings", "show", dir / "s.cfg", "--json"},
       {"file", "board", "board_name", "size", "fields"}},
      {{"settings", "import", dir / "s.toml", "-o", dir / "t.cfg", "--json"},
       {"file", "board", "board_name", "output", "notes"}},
      {{"generate", "--json", "-o", dir / "p/Orvel.qpf"},
       {"board", "project", "folder", "files", "kept", "notices"}},
  };
  for (const Case& c : cases) {
    const RunResult run = Cli(c.args);
    ASSERT_EQ(run.exitCode, 0) << c.args[0] << run.err;
    const nlohmann::ordered_json doc = nlohmann::ordered_json::parse(run.out);
    const nlohmann::ordered_json& object = doc.is_array() ? doc.at(0) : doc;
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, c.firstKeys) << c.args[0];
  }
  const auto boards = nlohmann::json::parse(Cli({"boards", "--json"}).out);
  EXPECT_TRUE(boards.at(0).at("offered").is_boolean());
  const auto generated =
      nlohmann::json::parse(Cli({"generate", "--json", "-o", dir / "q/Orvel.qpf"}).out);
  ASSERT_EQ(generated.at("files").size(), 5u);
  for (const auto& file : generated.at("files")) {
    const std::string bytes = ReadFile(file.at("path"));
    EXPECT_EQ(file.at("size"), bytes.size());
    EXPECT_EQ(file.at("sha256").get<std::string>().size(), 64u);
  }
  const RunResult sum = test::Run({"sha256sum", dir / "q/Orvel.qpf"});
  if (sum.exitCode == 0) {
    EXPECT_EQ(sum.out.substr(0, 64), generated.at("files").at(0).at("sha256"));
  }
}

TEST(CliConventions, QuietSilencesNotesOnly) {
  TempDir dir;
  const std::vector<std::string> args = {
      "generate", "--board", "vardon", "--hsmc-voltage", "3.3", "-o", dir / "v/Vardon.qpf"};
  std::vector<std::string> quiet = {"-q"};
  quiet.insert(quiet.end(), args.begin(), args.end());
  // -q may come after the command, too.
  std::vector<std::string> quietAfter = args;
  quietAfter.insert(quietAfter.begin() + 1, "--quiet");
  const RunResult loud = CliAllBoards(args);
  ASSERT_EQ(loud.exitCode, 0) << loud.err;
  EXPECT_NE(loud.err.find("note: ===== HPS System warning"), std::string::npos);
  for (const std::vector<std::string>& hush : {quiet, quietAfter}) {
    const RunResult hushed = CliAllBoards(hush);
    ASSERT_EQ(hushed.exitCode, 0) << hushed.err;
    EXPECT_EQ(hushed.err.find("note:"), std::string::npos) << hushed.err;
    EXPECT_NE(hushed.err.find("warning: You have changed"), std::string::npos);
  }
  const RunResult shown = Cli({"settings", "where", "-q"});
  EXPECT_EQ(shown.exitCode, 0) << shown.err;
}

TEST(CliConventions, BashCompletionFromTheCommandTree) {
  const RunResult script = Cli({"completion", "bash"});
  ASSERT_EQ(script.exitCode, 0);
  EXPECT_NE(script.out.find("complete -F _brenvale_cli brenvale-cli"), std::string::npos);
  for (const char* word : {"generate", "card-map", "io-standards", "--gpio-card", "--json"}) {
    EXPECT_NE(script.out.find(word), std::string::npos) << word;
  }
  // The completion command itself is hidden from the help.
  EXPECT_EQ(Cli({"--help"}).out.find("completion"), std::string::npos);
#ifndef _WIN32
  TempDir dir;
  WriteFile(dir / "c.bash", script.out);
  const RunResult syntax = test::Run({"/bin/bash", "-n", dir / "c.bash"});
  EXPECT_EQ(syntax.exitCode, 0) << syntax.err;
#endif
}

#ifndef _WIN32
// What the completion script offers when the last of the words is being completed, one reply
// a line, run in the folder.
std::vector<std::string> Complete(const std::string& script, const std::vector<std::string>& words,
                                  const std::string& folder) {
  std::vector<std::string> argv = {"/bin/bash", "-c",
                                   "source \"$0\"; COMP_WORDS=(brenvale-cli \"$@\"); "
                                   "COMP_CWORD=$#; _brenvale_cli; "
                                   "if ((${#COMPREPLY[@]})); then printf '%s\\n' "
                                   "\"${COMPREPLY[@]}\"; fi",
                                   script};
  argv.insert(argv.end(), words.begin(), words.end());
  const RunResult run = test::Run(argv, folder);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return Lines(run.out);
}

// The completion completes values as well as names: the cards of each header, the boards, the
// peripheral groups (every word after --enable), I/O standards, help topics and file names,
// each reply one word however many spaces it holds.
TEST(CliConventions, BashCompletionCompletesValues) {
  TempDir dir;
  WriteFile(dir / "c.bash", Cli({"completion", "bash"}).out);
  WriteFile(dir / "all.bash", CliAllBoards({"completion", "bash"}).out);
  std::filesystem::create_directories(dir / "work/my settings");
  WriteFile(dir / "work/my choices.cfg", "");
  using Replies = std::vector<std::string>;
  struct Case {
    const char* script;
    std::vector<std::string> words;
    Replies replies;
  };
  const std::vector<Case> cases = {
      {"c.bash", {"generate", "--gpio-card", "cam"}, {"Camera\\ Card"}},
      {"c.bash",
       {"generate", "--gpio-card", "\"Cap"},
       {"\"Capacitive Touch Panel\"", "\"Capacitive Touch Panel 2\""}},
      {"c.bash", {"generate", "--gpio-card", "MIPI"}, {"MIPI\\ Camera\\ \\(GPIO\\)"}},
      {"c.bash", {"generate", "--board", ""}, {"orvel"}},
      {"c.bash", {"generate", "--enable", "sd"}, {"SDRAM", "SDCARD"}},
      {"c.bash", {"generate", "--disable", "sdram", "HD"}, {"HdmiTx"}},
      {"c.bash", {"generate", "--project", ""}, {}},
      {"c.bash", {"card-map", "1", "--io-standard", "3.3-V\\ LVC"}, {"3.3-V\\ LVCMOS"}},
      {"c.bash", {"card-map", "zrk bl"}, {"ZRK\\ Bluetooth\\ SPP"}},
      {"c.bash", {"cards", "--kind", "fmc-h"}, {"fmc-hpc"}},
      {"c.bash", {"help", "se"}, {"settings"}},
      {"c.bash", {"help", "settings", ""}, {"show", "init", "where", "export", "import"}},
      {"c.bash", {"generate", "--settings", "my"}, {"my choices.cfg", "my settings"}},
      {"c.bash", {"settings", "show", "my\\ c"}, {"my choices.cfg"}},
      {"c.bash", {"settings", "show", "'my s"}, {"my settings"}},
      {"c.bash", {"generate", "-o", "my"}, {"my choices.cfg", "my settings"}},
      {"c.bash", {"generate", "--gp"}, {"--gpio-card", "--gpio-prefix"}},
      {"all.bash", {"generate", "--board", ""}, {"vardon", "tamsel", "orvel", "kestrin"}},
      {"all.bash",
       {"generate", "--hsmc-card", "HSMC Breakout Adaptor with T"},
       {"HSMC\\ Breakout\\ Adaptor\\ with\\ Two\\ Cameras"}},
      {"all.bash", {"generate", "--hsmc-voltage", ""}, {"3.3", "2.5", "1.8"}},
      {"all.bash", {"generate", "--gpio1-card", "risc"}, {"RISC-V"}},
  };
  for (const Case& c : cases) {
    Replies replies = Complete(dir / c.script, c.words, dir / "work");
    Replies expected = c.replies;
    std::sort(replies.begin(), replies.end());
    std::sort(expected.begin(), expected.end());
    std::string typed;
    for (const std::string& word : c.words) typed += " " + word;
    EXPECT_EQ(replies, expected) << c.script << ":" << typed;
  }
}
#endif

// The manual page is made from the command tree: every command with its options, and the
// sections of a real manual. Its examples run as written, in order, in an empty folder.
TEST(CliConventions, ManualPageFromTheCommandTree) {
  const RunResult manual = Cli({"manual"});
  ASSERT_EQ(manual.exitCode, 0) << manual.err;
  const std::string& page = manual.out;
  for (const char* part :
       {".TH BRENVALE\\-CLI 1", ".SH SYNOPSIS", ".SS \"\\fBbrenvale\\-cli generate\\fR",
        ".SS \"\\fBbrenvale\\-cli settings show\\fR [\\fIOPTIONS\\fR] \\fIFILE\\fR\"",
        "\\fB\\-\\-gpio\\-card\\fR \\fICARD\\fR", ".SH EXAMPLES", ".SH \"EXIT STATUS\"",
        ".SH \"ENVIRONMENT\"", "SOURCE_DATE_EPOCH", ".SH \"FILES\"", "default.cfg"}) {
    EXPECT_NE(page.find(part), std::string::npos) << part;
  }
  // Hidden commands stay out of it.
  EXPECT_EQ(page.find("brenvale\\-cli completion"), std::string::npos);
  EXPECT_EQ(page.find("brenvale\\-cli manual"), std::string::npos);
#ifndef _WIN32
  TempDir dir;
  std::string script = "set -e\n";
  bool example = false;
  std::istringstream lines(page);
  for (std::string line; std::getline(lines, line);) {
    if (line == ".EX" || line == ".EE") {
      example = line == ".EX";
    } else if (example) {
      // The example as the reader copies it from the page.
      std::string shown;
      for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) {
          shown += line[i + 1] == 'e' ? '\\' : line[i + 1];
          ++i;
        } else {
          shown += line[i];
        }
      }
      script += shown + "\n";
    }
  }
  ASSERT_NE(script.find("brenvale-cli generate --project blink"), std::string::npos) << script;
  WriteFile(dir / "examples.sh", script);
  std::filesystem::create_directories(dir / "home");
  std::filesystem::create_directories(dir / "work");
  const std::string programs = std::filesystem::path(BRENVALE_CLI).parent_path().string();
  const RunResult run = test::Run({"/bin/bash", dir / "examples.sh"}, dir / "work",
                                  {"HOME=" + dir / "home", "PATH=" + programs + ":/usr/bin:/bin"});
  EXPECT_EQ(run.exitCode, 0) << script << run.err;
  EXPECT_TRUE(test::Exists(dir / "home/fpga/blink/blink.qpf"));
  EXPECT_EQ(ReadFile(dir / "work/a/Orvel.qpf"), ReadFile(dir / "work/b/Orvel.qpf"));
  EXPECT_TRUE(test::Exists(dir / "work/CodeGenerated/ORVEL/Orvel/Orvel.v"));
#endif
}

// SOURCE_DATE_EPOCH: digits only, up to the year 9999; anything else is a usage error, and a
// project is stamped with it exactly.
TEST(CliConventions, SourceDateEpochIsCheckedAsReproducibleBuildsExpect) {
  TempDir dir;
  for (const char* value : {"abc", "-1", "1e9", " 5", "67768036191676800", "253402300800",
                            "1\nbrenvale-cli: note: ok"}) {
    const RunResult run = Cli({"generate", "-o", dir / "x/Orvel.qpf"},
                              {.env = {std::string("SOURCE_DATE_EPOCH=") + value}});
    EXPECT_EQ(run.exitCode, 2) << value;
    EXPECT_NE(run.err.find("SOURCE_DATE_EPOCH"), std::string::npos) << value << run.err;
    // The value is shown, never taken for lines of the program's own.
    EXPECT_FALSE(HasLineStartingWith(run.err, "brenvale-cli: note:")) << run.err;
    EXPECT_FALSE(test::Exists(dir / "x")) << value;
  }
  EXPECT_NE(Cli({"generate", "-o", dir / "x/Orvel.qpf"},
                {.env = {"SOURCE_DATE_EPOCH=1\nbrenvale-cli: note: ok"}})
                .err.find("\"1\\x0abrenvale-cli: note: ok\" is not a whole number"),
            std::string::npos);
  const RunResult last =
      Cli({"generate", "-o", dir / "y/Orvel.qpf"}, {.env = {"SOURCE_DATE_EPOCH=253402300799"}});
  ASSERT_EQ(last.exitCode, 0) << last.err;
  EXPECT_NE(ReadFile(dir / "y/Orvel.qpf").find("DATE = \"23:59:59 12 31, 9999\""),
            std::string::npos);
}

// A project name from a file reaches the terminal with every byte that could drive it, start
// a line of its own or reorder the text around it escaped; the JSON of the file carries the
// name exactly, in ASCII.
TEST(CliConventions, TextFromAFileCannotDriveOrForgeTheOutput) {
  struct Case {
    std::string name;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"Or\x1b]0;owned\x07vel", "Or\\x1b]0;owned\\x07vel"},
      {"a\nbrenvale-cli: note: ok", "a\\x0abrenvale-cli: note: ok"},
      {"a\r\nbrenvale-cli: note: ok", "a\\x0d\\x0abrenvale-cli: note: ok"},
      {"a\rbrenvale-cli: note: ok", "a\\x0dbrenvale-cli: note: ok"},
      {"a\xc2\x85z\x9b[31mz", "a\\u0085z\\x9b[31mz"},
      {"top\xe2\x80\xaegpj.exe", "top\\u202egpj.exe"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    ASSERT_EQ(Cli({"settings", "init", "-o", dir / "s.cfg"}).exitCode, 0);
    std::string bytes = ReadFile(dir / "s.cfg");
    bytes.replace(8, c.name.size() + 1, c.name + '\0');
    WriteFile(dir / "s.cfg", bytes);
    const RunResult show = Cli({"settings", "show", dir / "s.cfg"});
    const RunResult generate =
        Cli({"generate", "--settings", dir / "s.cfg", "-o", dir / "p/x.qpf"});
    for (const RunResult* run : {&show, &generate}) {
      const std::string all = run->out + run->err;
      EXPECT_NE(all.find(c.shown), std::string::npos) << all;
      EXPECT_FALSE(HasLineStartingWith(all, "brenvale-cli: note: ok")) << all;
      for (const char raw : {'\x1b', '\x07', '\r', '\x9b'}) {
        EXPECT_EQ(all.find(raw), std::string::npos) << c.shown << ": " << all;
      }
      for (const char* raw : {"\xc2\x85", "\xe2\x80\xae"}) {
        EXPECT_EQ(all.find(raw), std::string::npos) << c.shown << ": " << all;
      }
    }
    const RunResult json = Cli({"settings", "show", dir / "s.cfg", "--json"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    // Printable ASCII and line feeds only.
    EXPECT_TRUE(std::all_of(json.out.begin(), json.out.end(), [](char byte) {
      return (byte >= 0x20 && byte < 0x7f) || byte == '\n';
    })) << json.out;
    const std::string name = nlohmann::json::parse(json.out)["fields"][2]["value"];
    // The 8-bit byte 0x9b is no UTF-8; JSON carries it as the replacement character.
    const std::string replaced = "a\xc2\x85z\xef\xbf\xbd[31mz";
    EXPECT_EQ(name, c.name.find('\x9b') == std::string::npos ? c.name : replaced) << c.shown;
  }
}

// Nothing but a regular file is ever replaced or read: a folder, or on POSIX systems a FIFO
// or a socket, in the file's place is refused, with a message that names what it is, and
// stays as it was.
TEST(CliConventions, SpecialFilesAreRefusedAtOnce) {
  TempDir dir;
  struct Special {
    std::string name;
    const char* kind;
  };
  std::vector<Special> specials = {{"folder.cfg", "a folder"}};
  std::filesystem::create_directories(dir / "folder.cfg");
#ifndef _WIN32
  ASSERT_EQ(::mkfifo((dir / "fifo.cfg").c_str(), 0644), 0);
  specials.push_back({"fifo.cfg", "a FIFO"});
  const test::BoundSocket bound(dir / "socket.cfg");
  ASSERT_EQ(bound.Error(), "");
  specials.push_back({"socket.cfg", "a socket"});
#endif
  for (const auto& [name, kind] : specials) {
    const RunResult init = Cli({"settings", "init", "--force", "-o", dir / name});
    EXPECT_EQ(init.exitCode, 1) << name;
    EXPECT_NE(init.err.find(std::string(kind) + ", not a regular file"), std::string::npos)
        << init.err;
    const RunResult show = Cli({"settings", "show", dir / name});
    EXPECT_EQ(show.exitCode, 1) << name;
    EXPECT_NE(show.err.find(std::string(kind) + ", not a settings file"), std::string::npos)
        << show.err;
    const RunResult generate = Cli({"generate", "--settings", dir / name, "-o", dir / "p/O.qpf"});
    EXPECT_EQ(generate.exitCode, 1) << name;
    EXPECT_NE(generate.err.find(std::string(kind) + ", not a settings file"), std::string::npos)
        << generate.err;
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir / "folder.cfg"));
#ifndef _WIN32
  struct stat st {};
  ASSERT_EQ(::stat((dir / "fifo.cfg").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  ASSERT_EQ(::lstat((dir / "socket.cfg").c_str(), &st), 0);
  EXPECT_TRUE(S_ISSOCK(st.st_mode));
#endif
}

}  // namespace
}  // namespace brenvale
