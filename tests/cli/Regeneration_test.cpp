// brenvale-cli generate run again over a project the user has worked on: the user's edits are
// kept and named (a note, and --json), --dry-run writes nothing and tells what a run would do,
// and a real process killed at any of its file calls, or failing from any call on, leaves a
// project that the next command repairs: the new project whole, the edit kept, nothing on its
// way.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "support/Cli.h"
#include "support/Golden.h"
#include "support/TestFiles.h"

namespace brenvale {
namespace {

using test::Cli;
using test::Exists;
using test::FileContents;
using test::FilesIn;
using test::FsPath;
using test::ListDir;
using test::ReadFile;
using test::RunResult;
using test::SameFiles;
using test::TempDir;
using test::WriteFile;

const char kEdit[] = "\r\nassign LED = SW;\r\n";

std::vector<std::string> NewProject(const std::string& folder) {
  return {"generate", "--gpio-card", "1", "--gpio-prefix", "P0_", "-o", folder + "Orvel.qpf"};
}

// Every kept copy in the folder's backups.
std::vector<std::string> Backups(const std::string& folder) {
  std::vector<std::string> copies;
  if (!Exists(folder + "brenvale-backup")) return copies;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(FsPath(folder + "brenvale-backup"))) {
    if (entry.is_regular_file()) copies.push_back(ReadFile(entry.path().string()));
  }
  return copies;
}

// The old project in a folder, with the user's logic added to its top level.
std::string OldProjectWithAnEdit(const TempDir& dir, const std::string& name) {
  const std::string folder = dir / (name + "/");
  const RunResult old = Cli({"generate", "-o", folder + "Orvel.qpf"});
  EXPECT_EQ(old.exitCode, 0) << old.err;
  WriteFile(folder + "Orvel.v", ReadFile(folder + "Orvel.v") + kEdit);
  return folder;
}

TEST(Regeneration, TheUsersEditIsKeptAndNamed) {
  TempDir dir;
  const std::string folder = OldProjectWithAnEdit(dir, "p");
  const std::string edited = ReadFile(folder + "Orvel.v");
  std::vector<std::string> args = NewProject(folder);
  args.push_back("--json");
  const RunResult run = Cli(args);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string keptAs = folder + test::NativePath("brenvale-backup/20261212-090507/Orvel.v");
  EXPECT_NE(run.err.find("brenvale-cli: note: Orvel.v differs from what Brenvale wrote; it is kept "
                         "as " +
                         keptAs + "."),
            std::string::npos)
      << run.err;
  const nlohmann::json json = nlohmann::json::parse(run.out);
  ASSERT_EQ(json["kept"].size(), 1u);
  EXPECT_EQ(json["kept"][0]["path"], folder + "Orvel.v");
  EXPECT_EQ(json["kept"][0]["keptAs"], keptAs);
  EXPECT_EQ(ReadFile(keptAs), edited);
  // The sizes and hashes are those of the bytes written.
  for (const auto& file : json["files"]) {
    EXPECT_EQ(file["size"], ReadFile(file["path"]).size()) << file["path"];
  }
  // The same command again: the project is Brenvale's own now, nothing more is kept.
  const RunResult again = Cli(args);
  ASSERT_EQ(again.exitCode, 0) << again.err;
  EXPECT_TRUE(nlohmann::json::parse(again.out)["kept"].empty());
}

TEST(Regeneration, ADryRunWritesNothingAndTellsWhatARunWouldDo) {
  TempDir dir;
  const std::string folder = OldProjectWithAnEdit(dir, "p");
  const FileContents before = FilesIn(folder);
  std::vector<std::string> args = NewProject(folder);
  args.insert(args.end(), {"--disable", "button", "--dry-run"});
  const RunResult run = Cli(args);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(SameFiles(before, FilesIn(folder)));
  EXPECT_FALSE(Exists(folder + "brenvale-backup"));
  EXPECT_EQ(run.out, "replace " + folder + "Orvel.qpf\n" +      //
                         "replace " + folder + "Orvel.qsf\n" +  //
                         "keep    " + folder +
                         "Orvel.v (differs from what Brenvale wrote: kept in brenvale-backup/ "
                         "first)\n" +
                         "replace " + folder + "Orvel.sdc\n" +  //
                         "replace " + folder + "Orvel.htm\n" +  //
                         "port +  inout [35:0] P0_GPIO_D\n" +   //
                         "port -  input [1:0] KEY\n");
  EXPECT_EQ(run.err, "brenvale-cli: note: dry run: nothing was written\n");

  args.push_back("--json");
  const RunResult json = Cli(args);
  ASSERT_EQ(json.exitCode, 0) << json.err;
  const nlohmann::json out = nlohmann::json::parse(json.out);
  EXPECT_EQ(out["dryRun"], true);
  EXPECT_EQ(out["files"][2]["action"], "keep");
  EXPECT_EQ(out["ports"]["removed"], nlohmann::json::array({"input [1:0] KEY"}));
  EXPECT_TRUE(SameFiles(before, FilesIn(folder)));

  // A fresh folder: every file would be created, and the folder is not made.
  const RunResult fresh = Cli({"generate", "-o", dir / "new/Orvel.qpf", "--dry-run"});
  ASSERT_EQ(fresh.exitCode, 0) << fresh.err;
  EXPECT_EQ(fresh.out.find("create  "), 0u) << fresh.out;
  EXPECT_FALSE(Exists(dir / "new"));
}

// The plain command after an interrupted or failed one: the new project whole, the user's edit
// kept, nothing on its way. The folder is removed then.
void ExpectTheNextCommandRepairs(const std::string& folder, const FileContents& expected,
                                 const std::string& edited, const std::string& context) {
  const RunResult next = Cli(NewProject(folder));
  ASSERT_EQ(next.exitCode, 0) << context << ": " << next.err;
  EXPECT_TRUE(SameFiles(expected, FilesIn(folder))) << context;
  const std::vector<std::string> copies = Backups(folder);
  EXPECT_NE(std::find(copies.begin(), copies.end(), edited), copies.end())
      << context << ": the user's edit is lost";
  EXPECT_EQ(ListDir(folder + ".brenvale/"), std::vector<std::string>{"manifest"}) << context;
  std::filesystem::remove_all(FsPath(folder));
}

// Starting a process costs a quarter of a second under Wine: there, every third call is taken.
#ifdef _WIN32
constexpr int kCallStep = 3;
#else
constexpr int kCallStep = 1;
#endif

// Kills the command at each of its file calls in turn, then runs the plain command: the new
// project is whole, the user's edit is kept, and nothing is left on its way.
TEST(Regeneration, AKillAtAnyFileCallIsRepairedByTheNextCommand) {
  TempDir dir{TempDir::InMemory{}};
  const std::string expectedFolder = dir / "expected/";
  ASSERT_EQ(Cli(NewProject(expectedFolder)).exitCode, 0);
  const FileContents expected = FilesIn(expectedFolder);
  int kills = 0;
  for (int call = 1;; call += kCallStep) {
    const std::string folder = OldProjectWithAnEdit(dir, "run" + std::to_string(call));
    const std::string edited = ReadFile(folder + "Orvel.v");
    const RunResult killed = Cli(
        NewProject(folder), {.env = {test::kEpoch, "BRENVALE_TEST_KILL_AT=" + std::to_string(call)},
                             .program = BRENVALE_CLI_KILLABLE});
    if (killed.exitCode == 0) break;  // the run made fewer calls
    ++kills;
    const std::string context = "killed at call " + std::to_string(call);
    ExpectTheNextCommandRepairs(folder, expected, edited, context);
    ASSERT_LT(call, 300) << "the run never finished";
  }
  EXPECT_GT(kills, 30 / kCallStep);
}

// Every file call from one on fails (a full disk): the command fails and says why, and once
// the disk has room again, the next command writes the whole new project.
TEST(Regeneration, ALastingFaultFailsTheCommandAndTheNextOneRepairs) {
  TempDir dir{TempDir::InMemory{}};
  const std::string expectedFolder = dir / "expected/";
  ASSERT_EQ(Cli(NewProject(expectedFolder)).exitCode, 0);
  const FileContents expected = FilesIn(expectedFolder);
  for (int call = 1;; call += kCallStep) {
    const std::string folder = OldProjectWithAnEdit(dir, "run" + std::to_string(call));
    const std::string edited = ReadFile(folder + "Orvel.v");
    const RunResult failed =
        Cli(NewProject(folder),
            {.env = {test::kEpoch, "BRENVALE_TEST_FAIL_FROM=" + std::to_string(call)},
             .program = BRENVALE_CLI_KILLABLE});
    const std::string context = "failing from call " + std::to_string(call);
    if (failed.exitCode == 0) {
      const std::size_t at = failed.err.find("file calls: ");
      ASSERT_NE(at, std::string::npos);
      if (std::stoi(failed.err.substr(at + 12)) < call) break;
      // Past its point of no return the run succeeds, and says what it could not finish.
      EXPECT_NE(failed.err.find("warning: The project is written, but"), std::string::npos)
          << context << ": " << failed.err;
    } else {
      EXPECT_EQ(failed.exitCode, 1) << context;
      EXPECT_NE(failed.err.find("No space left on device"), std::string::npos)
          << context << ": " << failed.err;
    }
    ExpectTheNextCommandRepairs(folder, expected, edited, context);
    ASSERT_LT(call, 300) << "the run never finished";
  }
}

}  // namespace
}  // namespace brenvale
