// brenvale-cli as a user runs it: exit codes, what goes to which stream, the files it writes
// and the files it leaves alone.
#include "support/Cli.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "support/Golden.h"
#include "support/TestBoards.h"
#include "support/TestFiles.h"

namespace brenvale {
namespace {

using test::Cli;
using test::CliAllBoards;
using test::Exists;
using test::ListDir;
using test::ReadFile;
using test::RunResult;
using test::SameContent;
using test::TempDir;
using test::WriteFile;

// Reads an expected file from the source tree under tests/golden/<project>/, so each generated
// file can be compared against the kept project with SameContent.
std::string Golden(const std::string& project, const std::string& file) {
  return ReadFile(test::SourcePath("tests/golden/" + project + "/" + file));
}

// With no options, the run writes the Orvel project into its working folder under
// CodeGenerated/ORVEL/Orvel/. The result must match the golden set orvel_all. Only that folder,
// followed by a newline, goes to standard output.
TEST(Cli, GenerateWritesTheDefaultProjectUnderTheCurrentFolder) {
  TempDir dir;
  // workDir starts the program inside the temporary folder, so the relative default output path
  // resolves there rather than in the test's own working folder.
  const RunResult run = Cli({"generate"}, {.workDir = dir.path()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // The printed folder goes through NativePath, so it carries the system's separator. The files
  // are still read through the forward-slash form on the next line.
  EXPECT_EQ(run.out, test::NativePath("CodeGenerated/ORVEL/Orvel/") + "\n");
  const std::string folder = dir / "CodeGenerated/ORVEL/Orvel/";
  for (const char* file : {"Orvel.qpf", "Orvel.qsf", "Orvel.v", "Orvel.sdc", "Orvel.htm"}) {
    EXPECT_TRUE(SameContent(Golden("orvel_all", file), ReadFile(folder + file))) << file;
  }
}

// A GPIO card with the prefix P0_ gives the golden set orvel_gpio_p0. With -o naming a .qpf file,
// the program prints that file's folder with a trailing separator.
TEST(Cli, GenerateWithACardMatchesTheGoldenProject) {
  TempDir dir;
  const RunResult run = Cli({"generate", "--gpio-card", "gpio default", "--gpio-prefix", "P0_",
                             "-o", dir / "out/Orvel.qpf"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, dir / "out/\n");
  for (const char* file : {"Orvel.qpf", "Orvel.qsf", "Orvel.v", "Orvel.sdc", "Orvel.htm"}) {
    EXPECT_TRUE(SameContent(Golden("orvel_gpio_p0", file), ReadFile(dir / "out/" + file))) << file;
  }
  // The card may be given by its id too.
  const RunResult byId =
      Cli({"generate", "--gpio-card", "1", "--gpio-prefix", "P0_", "-o", dir / "id/Orvel.qpf"});
  // Comparing only the Verilog of both runs shows that id 1 selects the same card as the label
  // "gpio default". The card list prints that label as "GPIO Default", so the label is matched
  // without regard to case.
  ASSERT_EQ(byId.exitCode, 0) << byId.err;
  EXPECT_EQ(ReadFile(dir / "id/Orvel.v"), ReadFile(dir / "out/Orvel.v"));
}

// Arguments, paths and what the program prints are UTF-8 on every system.
TEST(Cli, FoldersWhoseNamesAreNotAscii) {
  // The folder name has two-byte UTF-8 characters (ü, ä, ö) and three-byte ones (the dash, the CJK
  // characters and the check mark). Any narrow-encoding conversion of arguments or paths would
  // alter at least one of them.
  TempDir dir;
  const std::string folder = dir / "Prüfstand – 設計 ✓/";
  // FsPath turns the UTF-8 string into a filesystem path. Creating the folders from the raw
  // std::string could read it in the system's narrow encoding instead.
  std::filesystem::create_directories(test::FsPath(folder));
  // settings init writes the default settings file. Fed back on the next run, it must give exactly
  // the orvel_all project, as in the default run above.
  const RunResult init = Cli({"settings", "init", "-o", folder + "Einstellung ü.cfg"});
  ASSERT_EQ(init.exitCode, 0) << init.err;
  const RunResult run = Cli({"generate", "--settings", folder + "Einstellung ü.cfg", "-o",
                             folder + "Ausgabe ä/Orvel.qpf"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, folder + "Ausgabe ä/\n");
  for (const char* file : {"Orvel.qpf", "Orvel.qsf", "Orvel.v", "Orvel.sdc", "Orvel.htm"}) {
    EXPECT_TRUE(SameContent(Golden("orvel_all", file), ReadFile(folder + "Ausgabe ä/" + file)))
        << file;
  }
  // A missing settings file is a file error, exit 1. The message must contain the non-ASCII path
  // byte for byte, so the error stream is checked as UTF-8 too.
  const RunResult missing = Cli({"generate", "--settings", folder + "fehlt ö.cfg"});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.err.find(folder + "fehlt ö.cfg"), std::string::npos) << missing.err;
}

// Options given with --settings apply over the file's values. --project renames the module and
// files, the two --disable options remove those groups and --enable adds pmod_0.
TEST(Cli, GenerateFromASettingsFileWithGroupsChanged) {
  TempDir dir;
  ASSERT_EQ(Cli({"settings", "init", "-o", dir / "s.cfg"}).exitCode, 0);
  const RunResult run =
      Cli({"generate", "--settings", dir / "s.cfg", "--project", "blink", "--disable", "sdram",
           "--disable", "HdmiTx", "--enable", "pmod_0", "-o", dir / "p/blink.qpf"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string v = ReadFile(dir / "p/blink.v");
  // Substring checks only: module blink( proves the rename, DRAM_ and HDMI_ ports must be gone
  // with their groups, and a ZRK0_D port shows pmod_0 was added.
  EXPECT_NE(v.find("module blink("), std::string::npos);
  EXPECT_EQ(v.find("DRAM_"), std::string::npos);
  EXPECT_EQ(v.find("HDMI_"), std::string::npos);
  EXPECT_NE(v.find("ZRK0_D"), std::string::npos);
}

// Every subcommand, nested ones included, must answer --help with exit 0. The text must contain
// "Usage" and go to standard output, not the error stream.
TEST(Cli, EveryCommandHasHelp) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"},
                                               {"generate", "--help"},
                                               {"settings", "--help"},
                                               {"settings", "show", "--help"},
                                               {"settings", "init", "--help"},
                                               {"boards", "--help"},
                                               {"cards", "--help"},
                                               {"card-map", "--help"}}) {
    const RunResult run = Cli(args);
    // Only args[0] labels a failure, so the three settings entries share the label "settings".
    EXPECT_EQ(run.exitCode, 0) << args[0];
    EXPECT_NE(run.out.find("Usage"), std::string::npos) << args[0] << run.out;
  }
}

// Bad input: a clear message on the error stream, a non-zero exit, and every existing file
// left as it was.
TEST(Cli, BadInputIsRefusedAndLeavesFilesIntact) {
  TempDir dir;
  // One good default file is the base for every damaged file below, so each differs from a valid
  // file in a single respect.
  ASSERT_EQ(Cli({"settings", "init", "-o", dir / "good.cfg"}).exitCode, 0);
  const std::string good = ReadFile(dir / "good.cfg");
  // 279 bytes is one short of the 280 that an Orvel settings file holds, so the size check refuses
  // the file with "Invalid File Size.".
  WriteFile(dir / "short.cfg", good.substr(0, 279));
  std::string noTerminator = good;
  // Bytes 8 through 135 (128 bytes, up to the OSC field at offset 136) become 'A'. That leaves
  // ProjectName with no terminating zero byte, and the expected message names that field.
  for (int i = 8; i < 136; ++i) noTerminator[i] = 'A';
  WriteFile(dir / "unterminated.cfg", noTerminator);
  // Offset 148 is the GPIO header's card. Value 2 is the card the refusal names as "HSMC Default",
  // which the GPIO header does not offer.
  std::string foreignCard = good;
  foreignCard[148] = 2;  // an HSMC card on the GPIO header
  WriteFile(dir / "foreign.cfg", foreignCard);
  // "plain" is a file, so the folder plain/sub can never be created. This case tests the
  // folder-creation failure.
  WriteFile(dir / "plain", "x");
  std::filesystem::create_directories(dir / "keep");
  // Every generate case targets keep/, either as keep/Orvel.qpf or as the folder itself. The
  // earlier file there lets the end of the test prove that no case replaced or added anything.
  WriteFile(dir / "keep/Orvel.qpf", "earlier project");

  // message is a fragment searched for with find, so it need not be the whole error text. exitCode
  // is the exact status expected.
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    const char* message;
  };
  const std::string out = dir / "keep/Orvel.qpf";
  // In this table, exit 1 goes with problems of files and folders, and exit 2 with usage errors in
  // options and their values. The project name must be non-empty, at most 127 characters and free
  // of separators and spaces. A top-level name taken from a .qpf file name must start with a
  // letter and hold no dot or dash. This build offers only Orvel, which has no HSMC header and no
  // VHDL output.
  const std::vector<Case> cases = {
      {{"generate", "--settings", dir / "short.cfg", "-o", out}, 1, "Invalid File Size."},
      {{"generate", "--settings", dir / "missing.cfg", "-o", out}, 1, "does not exist"},
      {{"generate", "--settings", dir / "unterminated.cfg", "-o", out}, 1, "ProjectName"},
      {{"generate", "--settings", dir / "foreign.cfg", "-o", out}, 1, "HSMC Default"},
      {{"generate", "--project", "", "-o", dir / "keep/"}, 2, "Project Name cannot be empty."},
      {{"generate", "--project", "a/b", "-o", dir / "keep/"}, 2, "path separator"},
      {{"generate", "--project", "..", "-o", dir / "keep/"}, 2, "path separator"},
      {{"generate", "--project", "my design", "-o", dir / "keep/"}, 2, "only letters"},
      {{"generate", "--project", std::string(128, 'a'), "-o", dir / "keep/"}, 2, "at most 127"},
      {{"generate", "-o", dir / "keep/my-top.qpf"}, 2, "top-level name"},
      {{"generate", "-o", dir / "keep/my.top.qpf"}, 2, "gives the top-level name \"my.top\""},
      {{"generate", "-o", dir / "keep/1top.qpf"}, 2, "gives the top-level name \"1top\""},
      {{"generate", "-o", dir / "plain/sub/Orvel.qpf"}, 1, "cannot create the project folder"},
      {{"generate", "--enable", "LASER", "-o", out}, 2, "no group \"LASER\""},
      {{"generate", "--gpio-card", "HSMC Default", "-o", out}, 2, "does not offer"},
      {{"generate", "--gpio-card", "1", "--gpio-prefix", "P 0", "-o", out}, 2, "prefix"},
      {{"generate", "--gpio-card", "1", "--gpio-prefix", std::string(128, 'P'), "-o", out},
       2,
       "at most 127"},
      {{"generate", "--gpio-card", "1", "--gpio-prefix", "9_", "-o", out}, 2, "begin with"},
      {{"generate", "--board", "Vardon", "-o", out}, 2, "not offered by this build"},
      {{"generate", "--board", "Nowhere", "-o", out}, 2, "unknown board"},
      {{"generate", "--vhdl", "-o", out}, 2, "Verilog only"},
      {{"generate", "--hsmc-card", "2", "-o", out}, 2, "no such header"},
      {{"generate", "--bogus"}, 2, "bogus"},
      {{"frobnicate"}, 2, "frobnicate"},
      {{}, 2, "subcommand"},
  };
  for (const Case& c : cases) {
    const RunResult run = Cli(c.args);
    // back() on the empty argument list would be undefined, hence the "(none)" label for that last
    // case.
    const std::string shown = c.args.empty() ? "(none)" : c.args.back();
    EXPECT_EQ(run.exitCode, c.exitCode) << shown << "\n" << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << shown << "\n" << run.err;
    // A refused run must print nothing on standard output. Success is the only case in which the
    // output folder is printed.
    EXPECT_EQ(run.out, "") << shown;
  }
  // After all runs, keep/ holds only the earlier file with its old text. good.cfg, read by no
  // case, is unchanged as well.
  EXPECT_EQ(ListDir(dir / "keep"), std::vector<std::string>{"Orvel.qpf"});
  EXPECT_EQ(ReadFile(out), "earlier project");
  EXPECT_EQ(ReadFile(dir / "good.cfg"), good);
}

// A value the run refuses names the settings file it came from; a value an option gave, or a
// file value an option replaced, names no file.
TEST(Cli, ARefusedValueOfASettingsFileNamesTheFile) {
  TempDir dir;
  ASSERT_EQ(Cli({"settings", "init", "-o", dir / "good.cfg"}).exitCode, 0);
  const std::string good = ReadFile(dir / "good.cfg");
  std::string badName = good;
  // Ten bytes, "my design" and its terminating zero, overwrite the start of ProjectName at offset
  // 8. The file's name then holds a space, which is refused with "only letters".
  badName.replace(8, 10, std::string("my design\0", 10));
  WriteFile(dir / "name.cfg", badName);
  std::string badPrefix = good;
  badPrefix[148] = 1;  // the GPIO Default card
  // Three bytes at offset 152 become "9_" and a zero: a prefix starting with a digit. It is
  // checked because offset 148 now puts card 1 on the GPIO header.
  badPrefix.replace(152, 3, std::string("9_\0", 3));
  WriteFile(dir / "prefix.cfg", badPrefix);

  struct Case {
    std::vector<std::string> args;
    const char* message;
    // An empty string means the phrase " (from the settings file " must not occur anywhere in the
    // error text.
    std::string file;  // the file the message names; "" for none
  };
  // --gpio-card 12 replaces only the card, so the file's prefix is still refused and still named
  // as the file's. --project or --gpio-prefix replace the refused value, so no file is named. In
  // the last case the prefix comes from an option, but the bad name still comes from the file.
  const std::vector<Case> cases = {
      {{"--settings", dir / "name.cfg"}, "only letters", dir / "name.cfg"},
      {{"--settings", dir / "prefix.cfg"}, "The prefix \"9_\"", dir / "prefix.cfg"},
      {{"--settings", dir / "prefix.cfg", "--gpio-card", "12"},
       "The prefix \"9_\"",
       dir / "prefix.cfg"},
      {{"--settings", dir / "good.cfg", "--project", "my design"}, "only letters", ""},
      {{"--settings", dir / "prefix.cfg", "--gpio-prefix", "8_"}, "The prefix \"8_\"", ""},
      {{"--settings", dir / "name.cfg", "--gpio-card", "1", "--gpio-prefix", "7_"},
       "only letters",
       dir / "name.cfg"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"generate", "-o", dir / "p/Orvel.qpf"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const RunResult run = Cli(args);
    // Every case here is a usage error, exit 2, even when the bad value comes from a file. That
    // differs from a damaged file, which gives exit 1.
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    const std::size_t named = run.err.find(" (from the settings file ");
    if (c.file.empty()) {
      EXPECT_EQ(named, std::string::npos) << run.err;
    } else {
      // The file is named in parentheses at the end of the message, followed directly by the
      // newline.
      EXPECT_NE(run.err.find(" (from the settings file " + c.file + ")\n"), std::string::npos)
          << run.err;
    }
  }
  // No case may create the output folder p/, so all these values are checked before anything is
  // written.
  EXPECT_FALSE(Exists(dir / "p"));
  // An option that replaces the file's value lets the run go on.
  EXPECT_EQ(Cli({"generate", "--settings", dir / "name.cfg", "--project", "blink", "-o",
                 dir / "ok/blink.qpf"})
                .exitCode,
            0);
}

TEST(Cli, AnOutputThatCannotBeWrittenFailsWithTheWritersMessages) {
  TempDir dir;
  // With a folder occupying the path of Orvel.v, opening that file must fail. That makes the whole
  // generate run fail with exit 1.
  std::filesystem::create_directories(dir / "p/Orvel.v");  // a folder in a file's place
  const RunResult run = Cli({"generate", "-o", dir / "p/Orvel.qpf"});
  EXPECT_EQ(run.exitCode, 1);
  // Two messages are expected: the writer's own, naming Orvel.v, and the closing one naming the
  // project file.
  EXPECT_NE(run.err.find("Failed to create file Orvel.v"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("Failed to generate Quartus project: Orvel.qpf."), std::string::npos);
  // After the failure, p/ holds only the folder made by the test. None of the other project files,
  // and no .brenvale entry, remain.
  EXPECT_EQ(ListDir(dir / "p"), std::vector<std::string>{"Orvel.v"});
  // The closing message carries the file and the system's reason on its own line.
  EXPECT_NE(run.err.find("brenvale-cli: error: Failed to generate Quartus project: Orvel.qpf. (" +
                         dir / "p/Orvel.v: "),
            std::string::npos)
      << run.err;
}

// -o names a project file or a folder: an existing folder, a path ending in "/" and a new name
// without an extension are folders that get <project>.qpf; a .qpf file names the project, and
// --project must agree with it; any other name is a usage error that writes nothing.
TEST(Cli, OutputIsAProjectFileOrAFolder) {
  TempDir dir;
  // An existing folder named without a trailing separator must still be taken as a folder and not
  // as a file name.
  std::filesystem::create_directories(dir / "existing");
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    // Only used for a success; it ends with a separator because the program prints it that way.
    std::string folder;  // where the project's files are, for a success
    std::string files;   // their base name; or a part of the usage error
  };
  // A folder named without its separator gets the system's.
  const std::string separator = test::NativePath("/");
  // "existing" and "new" are folders: one exists, the other is a new name without an extension.
  // "top/top.qpf" takes the project name top from the file. "x.txt" has another extension and is
  // refused. blink against top.qpf is a contradiction.
  const std::vector<Case> cases = {
      {{"-o", dir / "existing"}, 0, dir / "existing" + separator, "Orvel"},
      {{"-o", dir / "slash/"}, 0, dir / "slash/", "Orvel"},
      {{"-o", dir / "new", "--project", "blink"}, 0, dir / "new" + separator, "blink"},
      {{"--project", "blink", "-o", dir / "named/blink.qpf"}, 0, dir / "named/", "blink"},
      {{"-o", dir / "top/top.qpf"}, 0, dir / "top/", "top"},
      {{"-o", dir / "x.txt"}, 2, "", "-o: \"" + dir / "x.txt\" is neither a project file (.qpf)"},
      {{"--project", "blink", "-o", dir / "t/top.qpf"},
       2,
       "",
       "-o: The project name \"blink\" contradicts the project file \"top.qpf\""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"generate"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const RunResult run = Cli(args);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.args[1] << "\n" << run.err;
    // A failure checks only its message fragment. A success checks the printed folder, the exact
    // folder listing and the module name.
    if (c.exitCode != 0) {
      EXPECT_NE(run.err.find(c.files), std::string::npos) << run.err;
      continue;
    }
    EXPECT_EQ(run.out, c.folder + "\n") << c.args[1];
    // The expected list is in byte order of names. Besides the five project files, the folder
    // holds one entry named .brenvale.
    EXPECT_EQ(ListDir(c.folder),
              (std::vector<std::string>{".brenvale", c.files + ".htm", c.files + ".qpf",
                                        c.files + ".qsf", c.files + ".sdc", c.files + ".v"}))
        << c.args[1];
    // The module name equals the files' base name, whether it came from --project, the .qpf name
    // or the default Orvel.
    EXPECT_NE(ReadFile(c.folder + c.files + ".v").find("module " + c.files + "("),
              std::string::npos);
  }
  // The refused -o leaves no x.txt and no x.qpf. The contradicting one does not create its folder
  // t/.
  EXPECT_FALSE(Exists(dir / "x.txt"));
  EXPECT_FALSE(Exists(dir / "x.qpf"));
  EXPECT_FALSE(Exists(dir / "t"));
}

// A message's detail follows its text in parentheses, on the same line.
TEST(Cli, AMessageShowsItsDetailOnItsLine) {
  TempDir dir;
  ASSERT_EQ(Cli({"settings", "init", "-o", dir / "s.cfg"}).exitCode, 0);
  // The short file is again one byte under 280, so the error is the size error, with its detail.
  WriteFile(dir / "short.cfg", ReadFile(dir / "s.cfg").substr(0, 279));
  const RunResult run =
      Cli({"generate", "--settings", dir / "short.cfg", "-o", dir / "out/Orvel.qpf"});
  EXPECT_EQ(run.exitCode, 1);
  // The detail holds the file path, the size found, the board's name and id, and the size
  // expected. It sits inside one pair of parentheses on the same line as the text and is followed
  // by the newline.
  EXPECT_NE(
      run.err.find("brenvale-cli: error: Invalid File Size. (" + dir / "short.cfg" +
                   ": the file holds 279 bytes; a settings file of the Orvel board (44) holds "
                   "280)\n"),
      std::string::npos)
      << run.err;
  // The settings are refused before the output folder is made, so out/ never appears.
  EXPECT_FALSE(Exists(dir / "out"));
}

TEST(Cli, SettingsShowDecodesEveryField) {
  TempDir dir;
  ASSERT_EQ(Cli({"settings", "init", "-o", dir / "s.cfg"}).exitCode, 0);
  const std::string bytes = ReadFile(dir / "s.cfg");
  ASSERT_EQ(bytes.size(), 280u);
  // These first eight bytes are two little-endian numbers: 0x2C = 44, the board, and 0x118 = 280,
  // the size. The same values are shown as "board 44" and "280 bytes" below.
  EXPECT_EQ(bytes.substr(0, 8), std::string("\x2C\0\0\0\x18\x01\0\0", 8));

  const RunResult text = Cli({"settings", "show", dir / "s.cfg"});
  ASSERT_EQ(text.exitCode, 0) << text.err;
  EXPECT_NE(text.out.find("Orvel settings (board 44), 280 bytes"), std::string::npos);
  EXPECT_NE(text.out.find("ProjectName   \"Orvel\""), std::string::npos) << text.out;

  const RunResult json = Cli({"settings", "show", dir / "s.cfg", "--json"});
  ASSERT_EQ(json.exitCode, 0) << json.err;
  const auto doc = nlohmann::json::parse(json.out);
  EXPECT_EQ(doc["board"], 44);
  EXPECT_EQ(doc["size"], 280);
  // The JSON lists 17 fields. In the default file, ProjectName is "Orvel", OSC at offset 136 is a
  // true flag, and the GPIO header's card is shown by its label "None".
  ASSERT_EQ(doc["fields"].size(), 17u);
  EXPECT_EQ(doc["fields"][2]["name"], "ProjectName");
  EXPECT_EQ(doc["fields"][2]["value"], "Orvel");
  EXPECT_EQ(doc["fields"][3]["name"], "OSC");
  EXPECT_EQ(doc["fields"][3]["offset"], 136);
  EXPECT_EQ(doc["fields"][3]["value"], true);  // a flag is a boolean
  EXPECT_EQ(doc["fields"][15]["name"], "Gpio0Card");
  EXPECT_EQ(doc["fields"][15]["label"], "None");

  // 100 zero bytes match no settings size, so show refuses the file by its size with exit 1.
  WriteFile(dir / "odd.cfg", std::string(100, '\0'));
  const RunResult odd = Cli({"settings", "show", dir / "odd.cfg"});
  EXPECT_EQ(odd.exitCode, 1);
  EXPECT_NE(odd.err.find("Invalid File Size."), std::string::npos);
}

TEST(Cli, SettingsInitRefusesToReplaceAFileUnlessForced) {
  TempDir dir;
  // Any existing file is refused without --force and left as it was, even one holding no settings.
  // With --force it is replaced by a 280-byte default file.
  WriteFile(dir / "s.cfg", "mine");
  const RunResult refused = Cli({"settings", "init", "-o", dir / "s.cfg"});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_EQ(ReadFile(dir / "s.cfg"), "mine");
  EXPECT_EQ(Cli({"settings", "init", "-o", dir / "s.cfg", "--force"}).exitCode, 0);
  EXPECT_EQ(ReadFile(dir / "s.cfg").size(), 280u);
}

TEST(Cli, BoardsAndCardLists) {
  const RunResult boards = Cli({"boards"});
  EXPECT_EQ(boards.exitCode, 0);
  // This build offers only the Orvel board, printed as its id, a tab and its name.
  EXPECT_EQ(boards.out, "44\tOrvel\n");
  // The whole catalogue says of each board what this build can do with it.
  const std::string all = Cli({"boards", "--all"}).out;
  for (const char* line :
       {"\n42\tVardon\tdefined, not offered by this build\n", "\n44\tOrvel\toffered\n",
        "\n45\tKestrin\tdefined, not offered", "\n30\t"}) {
    EXPECT_NE(all.find(line), std::string::npos) << line << "\n" << all;
  }
  // The catalogue must start with id 1. That first line's status is "catalogued only, not
  // defined".
  EXPECT_EQ(all.find("1\t"), 0u) << all;
  EXPECT_NE(all.substr(0, all.find('\n')).find("\tcatalogued only, not defined"), std::string::npos)
      << all;

  // Without options, the list runs in ascending id order from 0 None, one card per line as id,
  // tab, label.
  const RunResult cards = Cli({"cards"});
  ASSERT_EQ(cards.exitCode, 0);
  EXPECT_EQ(cards.out,
            "0\tNone\n1\tGPIO Default\n12\tCamera Card\n13\tCompact Touch Display Card\n"
            "55\tCapacitive Touch Panel\n62\tMini Touch Display\n63\tCapacitive Touch Panel 2\n"
            "66\tMotion Control Kit\n67\tWireless Sensor Card\n68\tWireless Sensor Card 2\n"
            "69\tRISC-V\n76\tMIPI Camera (GPIO)\n");
  // --kind 1 with --voltage-class 5 selects a different list, again led by 0 None. An unknown
  // voltage class such as 9 is a usage error, exit 2.
  const RunResult hsmc = Cli({"cards", "--kind", "1", "--voltage-class", "5"});
  EXPECT_EQ(hsmc.out,
            "0\tNone\n17\tHSMC Breakout Adaptor\n57\tHSMC Breakout Adaptor with Camera on J2\n"
            "58\tHSMC Breakout Adaptor with Camera on J3\n"
            "59\tHSMC Breakout Adaptor with Two Cameras\n");
  EXPECT_EQ(Cli({"cards", "--voltage-class", "9"}).exitCode, 2);
}

TEST(Cli, CardMapAsTextAndJson) {
  // The label is matched without regard to case. The text header shows id, label, header form,
  // slot count and board.
  const RunResult text = Cli({"card-map", "zrk bluetooth spp"});
  ASSERT_EQ(text.exitCode, 0) << text.err;
  EXPECT_NE(text.out.find("75  ZRK Bluetooth SPP  (ZRK 2x6, 8 slots, on board 44)"),
            std::string::npos)
      << text.out;
  EXPECT_NE(text.out.find("BTS_UART_RX"), std::string::npos);

  // --io-standard 64 is carried onto each pin of the JSON map. Card 1 places 36 pins on 40 slots;
  // the eleventh pin, GPIO_D[10], is in slot 13 and on header pin 13.
  const RunResult json = Cli({"card-map", "1", "--io-standard", "64", "--json"});
  ASSERT_EQ(json.exitCode, 0) << json.err;
  const auto doc = nlohmann::json::parse(json.out);
  EXPECT_EQ(doc["id"], 1);
  EXPECT_EQ(doc["label"], "GPIO Default");
  EXPECT_EQ(doc["kind"], 3);
  EXPECT_EQ(doc["slots"], 40);
  ASSERT_EQ(doc["pins"].size(), 36u);
  EXPECT_EQ(doc["pins"][10]["slot"], 13);
  EXPECT_EQ(doc["pins"][10]["name"], "GPIO_D[10]");
  EXPECT_EQ(doc["pins"][10]["direction"], "inout");
  EXPECT_EQ(doc["pins"][10]["io_standard"], 64);
  EXPECT_EQ(doc["pins"][10]["header_pin"], 13);

  // A label shared by several cards, or one matching none, is a usage error with exit 2 instead of
  // a guess.
  const RunResult ambiguous = Cli({"card-map", "Mixed-Signal Card"});
  EXPECT_EQ(ambiguous.exitCode, 2);
  EXPECT_NE(ambiguous.err.find("several cards"), std::string::npos);
  EXPECT_EQ(Cli({"card-map", "no such card"}).exitCode, 2);
}

}  // namespace
}  // namespace brenvale

namespace brenvale {
namespace {

// CliAllBoards runs a build that offers every defined board. With five groups enabled and a card
// on each GPIO header, Tamsel must match tamsel_all. A note is not an error, so the run still
// exits 0.
TEST(CliAllBoards, TamselWithBothHeadersAndItsNotice) {
  TempDir dir;
  const RunResult run =
      CliAllBoards({"generate", "--board", "tamsel", "--enable", "MIPI", "--enable", "LPDDR4A",
                    "--enable", "LPDDR4B", "--enable", "FAN", "--enable", "HPS", "--gpio-card",
                    "GPIO Default", "--gpio1-card", "1", "-o", dir / "TAMSEL.qpf"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  for (const char* file : {"TAMSEL.qpf", "TAMSEL.qsf", "TAMSEL.v", "TAMSEL.sdc", "TAMSEL.htm"}) {
    EXPECT_TRUE(SameContent(Golden("tamsel_all", file), ReadFile(dir / file))) << file;
  }
  // The whole error stream must be exactly this note: prefixed with "brenvale-cli: note: " and
  // ending in an empty line.
  EXPECT_EQ(run.err,
            "brenvale-cli: note: ===== LPDDR4 and HPS System warning =====\n"
            "To prevent any errors while compiling your Quartus project, \n"
            "please add the Altera LPDDR4 and HPS IP to your design.\n\n");
}

// Board id 42 selects Vardon. --vhdl writes Vardon.vhd in place of Vardon.v, and a non-default
// HSMC voltage adds a warning beside the HPS note.
TEST(CliAllBoards, VardonInVhdlWithAnHsmcCardAtAnotherVoltage) {
  TempDir dir;
  const RunResult run = CliAllBoards(
      {"generate", "--board", "42", "--vhdl", "--hsmc-voltage", "3.3", "--hsmc-card",
       "HSMC Breakout Adaptor with Camera on J2", "--hsmc-prefix", "B_", "-o", dir / "Vardon.qpf"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(Exists(dir / "Vardon.vhd"));
  EXPECT_FALSE(Exists(dir / "Vardon.v"));
  EXPECT_NE(run.err.find("warning: You have changed the default voltage level of HSMC"),
            std::string::npos);
  EXPECT_NE(run.err.find("note: ===== HPS System warning"), std::string::npos);

  // The card list follows the voltage: HSMC Default is not offered at 1.8 V.
  const RunResult refused = CliAllBoards({"generate", "--board", "vardon", "--hsmc-voltage", "1.8",
                                          "--hsmc-card", "2", "-o", dir / "x.qpf"});
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_NE(refused.err.find(", 17 HSMC Breakout Adaptor"), std::string::npos) << refused.err;
  // 5 is not one of the HSMC voltages (3.3, 2.5 and 1.8), so the run is refused before any output
  // path matters.
  EXPECT_EQ(CliAllBoards({"generate", "--board", "vardon", "--hsmc-voltage", "5"}).exitCode, 2);
}

// Every header and choice is reached by its option of old (--hsmc-card), or by --card,
// --prefix and --choice with any of its names: both give the same project.
TEST(CliAllBoards, HeadersAndChoicesByNameGiveWhatTheirOwnOptionsGive) {
  TempDir dir;
  // The old-style options, used as the reference: VHDL, 3.3 V, card 57 with prefix B_ on HSMC, and
  // card 1 on GPIO.
  const RunResult own = CliAllBoards({"generate", "--board", "vardon", "--vhdl", "--hsmc-voltage",
                                      "3.3", "--hsmc-card", "57", "--hsmc-prefix", "B_",
                                      "--gpio-card", "1", "-o", dir / "own/Vardon.qpf"});
  ASSERT_EQ(own.exitCode, 0) << own.err;
  // The same settings by name: hdl=VHDL, "HSMC I/O voltage" as a name of the voltage choice,
  // header names in any case or spelled "hsmc header", and a card by label. All five files must be
  // byte-identical.
  const RunResult named =
      CliAllBoards({"generate", "--board", "vardon", "--choice", "hdl=VHDL", "--choice",
                    "HSMC I/O voltage=3.3", "--card", "HSMC=57", "--prefix", "hsmc header=B_",
                    "--card", "gpio=GPIO Default", "-o", dir / "named/Vardon.qpf"});
  ASSERT_EQ(named.exitCode, 0) << named.err;
  for (const char* file : {"Vardon.qpf", "Vardon.qsf", "Vardon.vhd", "Vardon.sdc", "Vardon.htm"}) {
    EXPECT_EQ(ReadFile(dir / ("named/" + std::string(file))),
              ReadFile(dir / ("own/" + std::string(file))))
        << file;
  }
}

// What an option names that the board does not have, or a value it does not take, is a usage
// error that says what the board has.
TEST(CliAllBoards, NamedHeadersAndChoicesTheBoardHasNot) {
  TempDir dir;
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // Unknown names get a suggestion and the full list, and values without '=' or with an empty
  // header are refused. A board with no choices says so. A setting given twice, by an old option
  // and a named one or by two names of one header, names the option that set it first.
  const Case cases[] = {
      {{"--board", "vardon", "--card", "hsmx=2"},
       "--card: the Vardon board has no header \"hsmx\". Did you mean \"hsmc\"? Its headers are: "
       "gpio, hsmc"},
      {{"--board", "vardon", "--card", "hsmc"}, "--card takes HEADER=CARD, not \"hsmc\""},
      {{"--board", "orvel", "--prefix", "=P_"}, "--prefix takes HEADER=PREFIX, not \"=P_\""},
      {{"--board", "vardon", "--choice", "voltage=3.3"},
       "--choice: the Vardon board has no choice \"voltage\". Its choices are: hdl, hsmc-voltage"},
      {{"--board", "orvel", "--choice", "hdl=vhdl"},
       "--choice: the Orvel board has no choice \"hdl\". It has no choices"},
      {{"--board", "orvel", "--hdl", "vhdl"},
       "the Orvel board generates Verilog only; --hdl is offered for the Vardon board"},
      {{"--board", "vardon", "--choice", "hsmc-voltage=5"},
       "--choice hsmc-voltage=5 takes 3.3, 2.5, 1.8, not \"5\""},
      {{"--board", "vardon", "--hsmc-card", "2", "--card", "hsmc=3"},
       "--card hsmc=3 sets what --hsmc-card already sets"},
      {{"--board", "vardon", "--vhdl", "--choice", "hdl=verilog"}, "sets what --vhdl already sets"},
      {{"--board", "tamsel", "--card", "gpio=1", "--card", "GPIO_0=2"},
       "--card GPIO_0=2 sets what --card gpio=1 already sets"},
  };
  for (const Case& c : cases) {
    // The trailing slash makes x/ a folder, and none of these refused runs may create it.
    std::vector<std::string> args = {"generate", "-o", dir / "x/"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const RunResult run = CliAllBoards(args);
    EXPECT_EQ(run.exitCode, 2) << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
  EXPECT_FALSE(Exists(dir / "x"));
}

// A choice that takes the card off a header says so, unless an option puts a card there.
TEST(CliAllBoards, AChoiceThatDropsTheCardSaysSo) {
  TempDir dir;
  // NewBoard and SetNumber build the Vardon settings in the process, setting HsmcCard to 2.
  // Encoded gives the bytes of a settings file holding them.
  std::unique_ptr<Board> board = test::NewBoard(test::kVardon);
  test::SetNumber(*board, "HsmcCard", 2);
  WriteFile(dir / "hsmc.cfg", board->Settings().Encoded());
  // At 3.3 V that card cannot stay, so the run goes on with exit 0 and a warning that the header
  // is now empty.
  const RunResult dropped = CliAllBoards(
      {"generate", "--settings", dir / "hsmc.cfg", "--hsmc-voltage", "3.3", "-o", dir / "a/"});
  ASSERT_EQ(dropped.exitCode, 0) << dropped.err;
  EXPECT_NE(dropped.err.find("brenvale-cli: warning: the HSMC header's card HSMC Default does "
                             "not work at 3.3 V; the header now carries no card\n"),
            std::string::npos)
      << dropped.err;
  // Here the voltage comes from --choice and --card hsmc=17 fills the header. Since a card is
  // given, the warning must not appear.
  const RunResult replaced =
      CliAllBoards({"generate", "--settings", dir / "hsmc.cfg", "--choice", "hsmc-voltage=3.3",
                    "--card", "hsmc=17", "-o", dir / "b/"});
  ASSERT_EQ(replaced.exitCode, 0) << replaced.err;
  EXPECT_EQ(replaced.err.find("now carries no card"), std::string::npos) << replaced.err;
}

TEST(CliAllBoards, BoardsOfTheBuildAndSettingsOfOtherBoards) {
  // This build lists all four defined boards in ascending id order.
  EXPECT_EQ(CliAllBoards({"boards"}).out, "42\tVardon\n43\tTamsel\n44\tOrvel\n45\tKestrin\n");
  TempDir dir;
  ASSERT_EQ(CliAllBoards({"settings", "init", "--board", "kestrin", "-o", dir / "k.cfg"}).exitCode,
            0);
  const RunResult show = CliAllBoards({"settings", "show", dir / "k.cfg"});
  // A Kestrin file is also 280 bytes, and show takes its board from the file's head.
  EXPECT_NE(show.out.find("Kestrin settings (board 45), 280 bytes"), std::string::npos);
  // A Kestrin file has the Orvel size, but its head names its board: without --board the run
  // takes the Kestrin board from it; the Orvel board refuses it.
  const RunResult kestrin =
      CliAllBoards({"generate", "--settings", dir / "k.cfg", "-o", dir / "o/Kestrin.qpf"});
  EXPECT_EQ(kestrin.exitCode, 0) << kestrin.err;
  EXPECT_NE(ReadFile(dir / "o/Kestrin.qsf").find("HEX0[0]"), std::string::npos);
  const RunResult orvel = CliAllBoards(
      {"generate", "--board", "orvel", "--settings", dir / "k.cfg", "-o", dir / "x/Orvel.qpf"});
  // Forcing another board onto a file of a different board is a file error, exit 1, naming the
  // file's board and id. Nothing is written.
  EXPECT_EQ(orvel.exitCode, 1);
  EXPECT_NE(orvel.err.find("holds settings of the Kestrin board (45)"), std::string::npos)
      << orvel.err;
  EXPECT_FALSE(Exists(dir / "x"));
  const RunResult decoded = CliAllBoards({"settings", "show", dir / "k.cfg", "--board", "orvel"});
  EXPECT_EQ(decoded.exitCode, 1);
  EXPECT_NE(decoded.err.find("holds settings of the Kestrin board (45)"), std::string::npos);
  // A Vardon block with an impossible voltage entry is refused before anything is written.
  ASSERT_EQ(CliAllBoards({"settings", "init", "--board", "vardon", "-o", dir / "v.cfg"}).exitCode,
            0);
  std::string bytes = ReadFile(dir / "v.cfg");
  // Byte 284 of the Vardon file holds HsmcVoltage. 3 is a value that field may not take, and the
  // refusal names both the field and the value.
  bytes[284] = 3;
  WriteFile(dir / "v.cfg", bytes);
  const RunResult bad = CliAllBoards(
      {"generate", "--board", "vardon", "--settings", dir / "v.cfg", "-o", dir / "v/Vardon.qpf"});
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_NE(bad.err.find("HsmcVoltage holds 3"), std::string::npos) << bad.err;
  EXPECT_FALSE(Exists(dir / "v"));
  // A Tamsel file is no Vardon file.
  ASSERT_EQ(CliAllBoards({"settings", "init", "--board", "43", "-o", dir / "t.cfg"}).exitCode, 0);
  const RunResult wrong = CliAllBoards(
      {"generate", "--board", "vardon", "--settings", dir / "t.cfg", "-o", dir / "w/Vardon.qpf"});
  EXPECT_EQ(wrong.exitCode, 1);
  EXPECT_NE(wrong.err.find("holds settings of the Tamsel board (43)"), std::string::npos);
  // A file of no board's size is refused by its size.
  WriteFile(dir / "odd.cfg", std::string(300, '\0'));
  const RunResult odd = CliAllBoards({"generate", "--settings", dir / "odd.cfg"});
  EXPECT_EQ(odd.exitCode, 1);
  EXPECT_NE(odd.err.find("Invalid File Size."), std::string::npos) << odd.err;
}

// A damaged file is checked as a file of the board it is meant for, so its message names the
// field that is wrong: a Kestrin file with a wrong Size is no Orvel file with a wrong board,
// and a Vardon file with a wrong BoardId no file of a wrong size.
TEST(CliAllBoards, ADamagedFileNamesItsDamagedField) {
  TempDir dir;
  for (const char* board : {"kestrin", "vardon"}) {
    ASSERT_EQ(
        CliAllBoards({"settings", "init", "--board", board, "-o", dir / board + ".cfg"}).exitCode,
        0);
  }
  struct Case {
    const char* name;
    // The file comes from settings init for that board, so it starts valid.
    const char* board;   // the file it is made from
    std::size_t offset;  // the byte changed
    char value;
    std::vector<std::string> options;
    const char* message;  // a part of the message
  };
  const std::vector<Case> cases = {
      // 280 (0x118) becomes 24.
      {"size.cfg", "kestrin", 5, 0, {}, "the field Size holds 24; it must be 280"},
      {"size-orvel.cfg", "kestrin", 5, 0, {"--board", "orvel"}, "the field Size holds 24"},
      {"id.cfg", "vardon", 0, 7, {}, "the field BoardId holds 7; a settings file of the Vardon"},
      {"filetype.cfg", "vardon", 136, 2, {}, "the field FileType holds 2; it must be 0"},
      {"filetype-255.cfg", "vardon", 136, '\xff', {}, "the field FileType holds 255"},
  };
  // Each case copies a valid file, changes one byte and generates into the same p/x.qpf. The
  // message must name the damaged field.
  for (const Case& c : cases) {
    std::string bytes = ReadFile(dir / c.board + ".cfg");
    // The Size low byte at offset 5 going from 0x01 to 0 turns 0x118 into 0x18 = 24. '\xff' at
    // offset 136 is reported as 255, so the field is read unsigned.
    bytes[c.offset] = c.value;
    WriteFile(dir / c.name, bytes);
    std::vector<std::string> args = {"generate", "--settings", dir / c.name, "-o", dir / "p/x.qpf"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const RunResult run = CliAllBoards(args);
    EXPECT_EQ(run.exitCode, 1) << c.name;
    EXPECT_NE(run.err.find("The settings file is damaged."), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << ": " << run.err;
  }
  // Every damaged file is refused before the output folder is made, so p/ never appears.
  EXPECT_FALSE(Exists(dir / "p"));
}

// Two cards whose signals meet pass every input rule; the model check refuses them and the
// project's folder is never made.
TEST(CliAllBoards, TamselCardsTheModelCheckRefuses) {
  TempDir dir;
  // Cards 13 and 55 on the two Tamsel GPIO headers pass the option checks. They are refused
  // afterward, with exit 1.
  const RunResult run = CliAllBoards({"generate", "--board", "tamsel", "--gpio-card", "13",
                                      "--gpio1-card", "55", "-o", dir / "t/TAMSEL.qpf"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("nothing was written: "), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("would both give the top level the port"), std::string::npos);
  EXPECT_EQ(run.out, "");
  // Not even the project folder t/ is created, so the temporary folder stays empty.
  EXPECT_TRUE(ListDir(dir.path()).empty());
}

TEST(CliAllBoards, TamselPrefixConflict) {
  TempDir dir;
  // Card 12 on both headers with no prefix given leaves the two headers with the same prefix, a
  // usage error with exit 2.
  const RunResult run = CliAllBoards({"generate", "--board", "tamsel", "--gpio-card", "12",
                                      "--gpio1-card", "12", "-o", dir / "t.qpf"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("GPIO-0 and GPIO-1 cannot have the same prefix name"), std::string::npos);
  EXPECT_TRUE(ListDir(dir.path()).empty());
  // Prefixes that differ only in case give the same ports.
  const RunResult cased =
      CliAllBoards({"generate", "--board", "tamsel", "--gpio-card", "12", "--gpio-prefix", "A_",
                    "--gpio1-card", "12", "--gpio1-prefix", "a_", "-o", dir / "t.qpf"});
  EXPECT_EQ(cased.exitCode, 2);
  EXPECT_NE(cased.err.find("GPIO-0 and GPIO-1 cannot have the same prefix name"), std::string::npos)
      << cased.err;
  // Neither refused run may write anything into the temporary folder.
  EXPECT_TRUE(ListDir(dir.path()).empty());
}

}  // namespace
}  // namespace brenvale
