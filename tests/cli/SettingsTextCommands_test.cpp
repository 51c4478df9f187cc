// brenvale-cli settings export and import: a settings file to its text and back, the files
// they refuse to replace, and what they tell on which stream with which exit code.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/Cli.h"
#include "support/Golden.h"
#include "support/TestFiles.h"
#include "support/TextTools.h"

namespace brenvale {
namespace {

using test::Cli;
using test::CliAllBoards;
using test::Exists;
using test::ReadFile;
using test::Replaced;
using test::RunResult;
using test::SameContent;
using test::TempDir;
using test::WriteFile;

TEST(SettingsTextCommands, ExportThenImportGivesTheSameFile) {
  TempDir dir;
  // The Orvel defaults with a card and its prefix on the GPIO header and the SDRAM unticked.
  ASSERT_EQ(Cli({"settings", "init", "-o", dir / "s.cfg"}).exitCode, 0);
  // The bytes of the record written by settings init are changed in place at fixed offsets, so the
  // export and import below round-trip a record that differs from the defaults; cfg names the same
  // file afterwards.
  std::string bytes = ReadFile(dir / "s.cfg");
  bytes[145] = 0;                // SDRAM
  bytes[148] = 1;                // Gpio0Card: GPIO Default
  bytes.replace(152, 3, "P0_");  // PrefixGpio0
  const std::string cfg = dir / "s.cfg";
  WriteFile(cfg, bytes);

  // Without -o, export prints the text on standard output and leaves the error stream empty.
  const RunResult shown = Cli({"settings", "export", cfg});
  ASSERT_EQ(shown.exitCode, 0) << shown.err;
  EXPECT_EQ(shown.err, "");
  // rfind with a start of 0 only matches at position 0, so this checks that the text begins with
  // its heading.
  EXPECT_EQ(shown.out.rfind("# Brenvale settings of a board", 0), 0u) << shown.out;

  // With -o, standard output holds only the written path and a newline, and the file holds exactly
  // the text printed above.
  const RunResult exported = Cli({"settings", "export", cfg, "-o", dir / "s.toml"});
  ASSERT_EQ(exported.exitCode, 0) << exported.err;
  EXPECT_EQ(exported.out, dir / "s.toml\n");
  EXPECT_EQ(ReadFile(dir / "s.toml"), shown.out);

  // Importing the exported text must rebuild a record with the same content as the edited one, so
  // export and import lose nothing of the three changed bytes.
  const RunResult imported = Cli({"settings", "import", dir / "s.toml", "-o", dir / "back.cfg"});
  ASSERT_EQ(imported.exitCode, 0) << imported.err;
  EXPECT_EQ(imported.err, "");
  EXPECT_EQ(imported.out, dir / "back.cfg\n");
  EXPECT_TRUE(SameContent(ReadFile(cfg), ReadFile(dir / "back.cfg")));

  // Without -o the file is the one settings init writes by default, in the current folder.
  TempDir work;
  // With no -o, import writes into the process's working folder; workDir points that at a fresh
  // temporary folder so the default name can be checked there.
  ASSERT_EQ(Cli({"settings", "import", dir / "s.toml"}, {.workDir = work.path()}).exitCode, 0);
  EXPECT_TRUE(SameContent(ReadFile(cfg), ReadFile(work / "default.cfg")));
}

TEST(SettingsTextCommands, NeitherReplacesAFileUnlessForced) {
  TempDir dir;
  ASSERT_EQ(Cli({"settings", "init", "-o", dir / "s.cfg"}).exitCode, 0);
  WriteFile(dir / "s.toml", "mine");
  WriteFile(dir / "t.cfg", "mine too");

  // An existing output file is refused with exit code 1, and its bytes stay as they were.
  const RunResult exportRefused = Cli({"settings", "export", dir / "s.cfg", "-o", dir / "s.toml"});
  EXPECT_EQ(exportRefused.exitCode, 1);
  EXPECT_EQ(exportRefused.err, "brenvale-cli: error: " + dir / "s.toml" +
                                   " exists already; give --force to replace it\n");
  EXPECT_EQ(ReadFile(dir / "s.toml"), "mine");
  // The same command with --force replaces the file and succeeds.
  ASSERT_EQ(Cli({"settings", "export", dir / "s.cfg", "-o", dir / "s.toml", "--force"}).exitCode,
            0);
  EXPECT_NE(ReadFile(dir / "s.toml"), "mine");

  // Import keeps the same rule for its .cfg output as export does for its text.
  const RunResult importRefused = Cli({"settings", "import", dir / "s.toml", "-o", dir / "t.cfg"});
  EXPECT_EQ(importRefused.exitCode, 1);
  EXPECT_EQ(importRefused.err, "brenvale-cli: error: " + dir / "t.cfg" +
                                   " exists already; give --force to replace it\n");
  EXPECT_EQ(ReadFile(dir / "t.cfg"), "mine too");
  ASSERT_EQ(Cli({"settings", "import", dir / "s.toml", "-o", dir / "t.cfg", "--force"}).exitCode,
            0);
  EXPECT_TRUE(SameContent(ReadFile(dir / "s.cfg"), ReadFile(dir / "t.cfg")));
}

TEST(SettingsTextCommands, ProblemsAndNotesGoToTheErrorStream) {
  TempDir dir;
  ASSERT_EQ(Cli({"settings", "init", "-o", dir / "s.cfg"}).exitCode, 0);
  const std::string text = Cli({"settings", "export", dir / "s.cfg"}).out;
  // Adding 7, the length of "sha256:", gives the offset of the first hex digit of the board file's
  // hash in the exported text.
  const std::size_t hash = text.find("sha256:") + 7;

  // A misspelt peripheral in a text of this board file: refused, nothing written.
  WriteFile(dir / "typo.toml", Replaced(text, "\"LED\"", "\"LEDS\""));
  // The hash still matches this board file, so the unknown peripheral is an error: exit 1, nothing
  // on standard output, a placed problem with a suggestion, and no output file.
  const RunResult typo = Cli({"settings", "import", dir / "typo.toml", "-o", dir / "t.cfg"});
  EXPECT_EQ(typo.exitCode, 1);
  EXPECT_EQ(typo.out, "");
  EXPECT_NE(typo.err.find(dir / "typo.toml:6:32: the Orvel board has no peripheral \"LEDS\"; " +
                          "did you mean \"LED\"?\n"),
            std::string::npos)
      << typo.err;
  EXPECT_NE(typo.err.find("brenvale-cli: error: " + dir / "typo.toml" +
                          " cannot be imported; nothing was written\n"),
            std::string::npos)
      << typo.err;
  EXPECT_FALSE(Exists(dir / "t.cfg"));

  // The same text of another board file: the peripheral is left out with a note.
  std::string changed = Replaced(text, "\"LED\"", "\"LEDS\"");
  // Overwriting the 64 hex digits makes the text claim another board file; the same unknown
  // peripheral then only earns a note and is left out.
  changed.replace(hash, 64, std::string(64, 'f'));
  WriteFile(dir / "changed.toml", changed);
  const RunResult noted = Cli({"settings", "import", dir / "changed.toml", "-o", dir / "c.cfg"});
  EXPECT_EQ(noted.exitCode, 0) << noted.err;
  EXPECT_EQ(noted.err, "note: the peripheral LEDS is no longer on the board; it was left out\n");
  EXPECT_EQ(noted.out, dir / "c.cfg\n");
  EXPECT_EQ(ReadFile(dir / "c.cfg")[137], '\0');  // LED unticked

  // With --json the note moves into the "notes" array of the JSON on standard output, and the
  // error stream stays empty.
  const RunResult json =
      Cli({"settings", "import", dir / "changed.toml", "-o", dir / "j.cfg", "--json"});
  ASSERT_EQ(json.exitCode, 0) << json.err;
  EXPECT_EQ(json.err, "");
  const nlohmann::json doc = nlohmann::json::parse(json.out);
  EXPECT_EQ(doc["board_name"], "Orvel");
  EXPECT_EQ(doc["output"], dir / "j.cfg");
  EXPECT_EQ(doc["notes"][0], "the peripheral LEDS is no longer on the board; it was left out");
}

TEST(SettingsTextCommands, ExitCodes) {
  TempDir dir;
  // A file of one repeated byte that export cannot read as a settings record.
  WriteFile(dir / "damaged.cfg", std::string(280, '\x5a'));
  WriteFile(dir / "empty.toml", "");
  // The build that offers every board writes Kestrin settings and their text; the plain build used
  // by the cases offers only Orvel and must refuse them.
  ASSERT_EQ(CliAllBoards({"settings", "init", "--board", "kestrin", "-o", dir / "k.cfg"}).exitCode,
            0);
  ASSERT_EQ(CliAllBoards({"settings", "export", dir / "k.cfg", "-o", dir / "k.toml"}).exitCode, 0);
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::string err;  // a part of what it tells
  };
  // Missing arguments are usage errors with exit code 2; files that are missing, unreadable or for
  // an unoffered board fail with exit code 1.
  const std::vector<Case> cases = {
      {{"settings", "export"}, 2, "file is required"},
      {{"settings", "import"}, 2, "text is required"},
      {{"settings", "export", dir / "missing.cfg"},
       1,
       "cannot export " + dir / "missing.cfg" + ": it does not exist"},
      {{"settings", "export", dir / "damaged.cfg"}, 1, "cannot export " + dir / "damaged.cfg"},
      {{"settings", "import", dir / "missing.toml"},
       1,
       "cannot read " + dir / "missing.toml" + ": it does not exist"},
      {{"settings", "import", dir / "empty.toml", "-o", dir / "e.cfg"},
       1,
       dir / "empty.toml" + ":1:1: the settings text has no \"format\""},
      {{"settings", "import", dir / "k.toml", "-o", dir / "k2.cfg"},
       1,
       "holds settings of the Kestrin board, which this build does not offer; it offers Orvel"},
  };
  for (const Case& row : cases) {
    // The last argument differs from row to row, so it tells a failing row apart in the test
    // output.
    SCOPED_TRACE(row.args.back());
    const RunResult run = Cli(row.args);
    EXPECT_EQ(run.exitCode, row.exitCode);
    EXPECT_NE(run.err.find(row.err), std::string::npos) << run.err;
  }
  // Failed imports must not leave a partial output file behind.
  EXPECT_FALSE(Exists(dir / "e.cfg"));
  EXPECT_FALSE(Exists(dir / "k2.cfg"));
  // The build that offers every board takes it.
  const RunResult kestrin =
      CliAllBoards({"settings", "import", dir / "k.toml", "-o", dir / "k2.cfg"});
  // The Kestrin record imported by the all-boards build matches the one settings init wrote.
  EXPECT_EQ(kestrin.exitCode, 0) << kestrin.err;
  EXPECT_TRUE(SameContent(ReadFile(dir / "k.cfg"), ReadFile(dir / "k2.cfg")));
}

}  // namespace
}  // namespace brenvale
