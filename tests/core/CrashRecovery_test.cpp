// A regeneration on a simulated file system that loses what was not synced when it crashes:
// whatever call the crash or a lasting fault hits, and whatever the file system keeps of the
// changes it had not made durable, the next run finds the old project whole or the new one
// whole, the user's edited file in place or in the backup folder, and nothing left on its
// way. Faults inside the restore and inside the repair itself are included.
#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <set>

#include "platform/FolderReplacement.h"
#include "support/BoardFixtures.h"
#include "support/FaultyFiles.h"
#include "support/Golden.h"
#include "support/SimulatedFiles.h"
#include "support/TestBoards.h"

namespace brenvale {
namespace {

using test::FaultyFiles;
using test::SameFiles;
using test::ScopedFileSystem;
using test::SimulatedFiles;
using Files = test::FileContents;

const std::string kFolder = "/sim/p/";
const char kEdit[] = "\r\n// the user's logic\r\n";

// The old project (the defaults) or the new one (a card under a prefix), written at the golden
// time or a minute later.
GenerationOutcome Generate(bool newProject) {
  if (!newProject) return test::GenerateOrvel(kFolder + "Orvel.qpf");
  LocalDateTime later = test::kGoldenTime;
  later.minute = 6;
  return test::GenerateOrvel(kFolder + "Orvel.qpf", "P0_", later);
}

// The files of the project itself, without Brenvale's folders.
Files ProjectFiles(const Files& all) {
  Files project;
  for (const auto& [name, bytes] : all) {
    if (name.find('/') == std::string::npos) project[name] = bytes;
  }
  return project;
}

struct Expected {
  SimulatedFiles oldState;  // the old project with the user's edit, all durable
  Files oldProject;
  Files newProject;
  std::string oldManifest;
  std::string newManifest;
  std::string edited;  // the user's Orvel.v
};

const Expected& Projects() {
  static const Expected expected = [] {
    Expected e;
    SimulatedFiles sim;
    sim.MakeFolders(kFolder);
    {
      ScopedFileSystem scoped(sim);
      EXPECT_TRUE(Generate(false).ok);
    }
    Files files = sim.Snapshot(kFolder);
    e.edited = files.at("Orvel.v") + kEdit;
    sim.Put(kFolder + "Orvel.v", e.edited);
    e.oldState = sim;
    e.oldProject = ProjectFiles(sim.Snapshot(kFolder));
    e.oldManifest = files.at(".brenvale/manifest");
    SimulatedFiles fresh;
    fresh.MakeFolders(kFolder);
    {
      ScopedFileSystem scoped(fresh);
      EXPECT_TRUE(Generate(true).ok);
    }
    files = fresh.Snapshot(kFolder);
    e.newProject = ProjectFiles(files);
    e.newManifest = files.at(".brenvale/manifest");
    return e;
  }();
  return expected;
}

// The folder holds the old project or the new one whole, with the manifest that goes with it,
// the user's edit in place or kept, and nothing on its way.
void ExpectWhole(const SimulatedFiles& sim, const std::string& context) {
  const Expected& e = Projects();
  const Files all = sim.Snapshot(kFolder);
  const Files project = ProjectFiles(all);
  const bool isOld = project == e.oldProject;
  const bool isNew = project == e.newProject;
  ASSERT_TRUE(isOld || isNew) << context << ": a mixed project";
  const auto manifest = all.find(".brenvale/manifest");
  ASSERT_NE(manifest, all.end()) << context;
  EXPECT_EQ(manifest->second, isOld ? e.oldManifest : e.newManifest) << context;
  bool editKept = isOld;
  for (const auto& [name, bytes] : all) {
    if (name.rfind(".brenvale/", 0) == 0) {
      EXPECT_EQ(name, ".brenvale/manifest") << context << ": left on its way";
    } else if (name.rfind("brenvale-backup/", 0) == 0) {
      EXPECT_EQ(name.find("-recovered/"), std::string::npos) << context << ": " << name;
      editKept = editKept || bytes == e.edited;
    }
  }
  EXPECT_TRUE(editKept) << context << ": the user's edit is lost";
}

// Opens the folder for writing, as the next run does: it repairs what it finds.
void Repair(SimulatedFiles& sim, const std::string& context) {
  ScopedFileSystem scoped(sim);
  FileWriteResult failure;
  EXPECT_TRUE(LockedFolder::Open(kFolder, false, &failure))
      << context << ": " << failure.failedPath << ": " << failure.error;
}

// Every old file's bytes are still somewhere in the folder.
void ExpectNothingLost(const SimulatedFiles& sim, const std::string& context) {
  std::set<std::string> present;
  for (const auto& [name, bytes] : sim.Snapshot(kFolder)) present.insert(bytes);
  for (const auto& [name, bytes] : Projects().oldProject) {
    EXPECT_TRUE(present.count(bytes)) << context << ": the old " << name << " is gone";
  }
}

// How many subsets of the pending changes each crash keeps, besides every prefix.
constexpr int kSubsets = 24;

// A subset of the pending changes, the same in every run: the bits of a mixed number.
uint64_t Subset(int call, int round) {
  uint64_t x = static_cast<uint64_t>(call) * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(round);
  x ^= x >> 31;
  x *= 0xBF58476D1CE4E5B9ull;
  return x ^ (x >> 29);
}

// Runs the new generation with the file system armed; the state at the crash, if there was
// one.
std::optional<SimulatedFiles> CrashAt(SimulatedFiles& sim, int call, bool* finished) {
  std::optional<SimulatedFiles> atCrash;
  FaultyFiles faulty(sim);
  faulty.Arm(FaultyFiles::Mode::Crash, call, std::errc::io_error, [&] { atCrash = sim; });
  {
    ScopedFileSystem scoped(faulty);
    const GenerationOutcome outcome = Generate(true);
    *finished = !faulty.Crashed();
    if (*finished) {
      EXPECT_TRUE(outcome.ok) << test::Why(outcome);
    }
  }
  return atCrash;
}

// A success that was reported survives a power loss, whatever the file system keeps of what
// was not synced: the next run finds the new project.
void ExpectDurable(const SimulatedFiles& sim, const std::string& context) {
  const int pending = sim.PendingChanges();
  for (int kept = 0; kept <= pending + kSubsets; ++kept) {
    SimulatedFiles after = sim;
    if (kept <= pending) {
      after.Crash(kept);
    } else {
      after.CrashKeeping(Subset(0, kept));
    }
    const std::string lost = context + ", then a power loss (" + std::to_string(kept) + ")";
    Repair(after, lost);
    EXPECT_TRUE(SameFiles(Projects().newProject, ProjectFiles(after.Snapshot(kFolder)))) << lost;
  }
}

TEST(CrashRecovery, ACrashAtAnyCallLeavesAWholeProjectForTheNextRun) {
  int crashes = 0;
  for (int call = 1;; ++call) {
    SimulatedFiles sim = Projects().oldState;
    bool finished = false;
    const std::optional<SimulatedFiles> atCrash = CrashAt(sim, call, &finished);
    if (finished) {
      ExpectWhole(sim, "no crash");
      ExpectDurable(sim, "the regeneration");
      break;
    }
    ASSERT_TRUE(atCrash);
    // Every prefix of the pending changes, then subsets of them.
    const int pending = atCrash->PendingChanges();
    for (int kept = 0; kept <= pending + kSubsets; ++kept) {
      SimulatedFiles after = *atCrash;
      std::string context = "crash at call " + std::to_string(call) + " keeping ";
      if (kept <= pending) {
        after.Crash(kept);
        context += std::to_string(kept) + " of " + std::to_string(pending) + " changes";
      } else {
        const uint64_t chosen = Subset(call, kept);
        after.CrashKeeping(chosen);
        context += "the changes " + std::to_string(chosen) + " pick of " + std::to_string(pending);
      }
      ++crashes;
      Repair(after, context);
      ExpectWhole(after, context);
      // The next generation writes the new project over whatever was left.
      {
        ScopedFileSystem scoped(after);
        ASSERT_TRUE(Generate(true).ok) << context;
      }
      EXPECT_TRUE(SameFiles(Projects().newProject, ProjectFiles(after.Snapshot(kFolder))))
          << context;
      ExpectWhole(after, context + ", then a run");
    }
    ASSERT_LT(call, 500) << "the run never finished";
  }
  EXPECT_GT(crashes, 50);
}

// The first generation into folders that do not exist yet: a crash leaves no project or the
// whole new one, and a success survives a power loss (every folder it made is durable).
TEST(CrashRecovery, AFirstGenerationIntoNewFoldersIsWholeOrAbsent) {
  SimulatedFiles base;
  base.MakeFolders("/sim");
  for (int call = 1;; ++call) {
    SimulatedFiles sim = base;
    bool finished = false;
    const std::optional<SimulatedFiles> atCrash = CrashAt(sim, call, &finished);
    if (finished) {
      ExpectDurable(sim, "the first generation");
      break;
    }
    for (int round = 0; round < kSubsets; ++round) {
      SimulatedFiles after = *atCrash;
      after.CrashKeeping(Subset(call, round));
      const std::string context =
          "crash at call " + std::to_string(call) + " (" + std::to_string(round) + ")";
      if (after.Exists(kFolder)) Repair(after, context);
      const Files project = ProjectFiles(after.Snapshot(kFolder));
      if (!project.empty()) {
        EXPECT_TRUE(SameFiles(Projects().newProject, project)) << context;
      }
    }
    ASSERT_LT(call, 500);
  }
}

// A fault that lasts from one call on (a full disk, a failing device, a folder made read-only,
// a quota): the run fails and says so, restores what it can and loses nothing; once the fault
// is gone, the next run finds a whole project.
TEST(CrashRecovery, ALastingFaultLosesNothingAndTheNextRunRepairs) {
  // A quota, where the system has one.
#ifdef EDQUOT
  const std::errc quota = static_cast<std::errc>(EDQUOT);
#else
  const std::errc quota = std::errc::file_too_large;
#endif
  const std::errc errors[] = {std::errc::no_space_on_device, std::errc::io_error,
                              std::errc::permission_denied, quota};
  for (int call = 1;; ++call) {
    const std::errc error = errors[call % 4];
    const std::string context =
        "a lasting " + std::make_error_code(error).message() + " from call " + std::to_string(call);
    SimulatedFiles sim = Projects().oldState;
    FaultyFiles faulty(sim);
    faulty.Arm(FaultyFiles::Mode::Lasting, call, error);
    GenerationOutcome outcome;
    {
      ScopedFileSystem scoped(faulty);
      outcome = Generate(true);
    }
    if (faulty.Calls() < call) {
      EXPECT_TRUE(outcome.ok) << context;
      ExpectWhole(sim, context);
      break;
    }
    if (outcome.ok) {
      // Past the point of no return: the new project is in place, its cleanup said to be
      // unfinished.
      EXPECT_TRUE(SameFiles(Projects().newProject, ProjectFiles(sim.Snapshot(kFolder)))) << context;
    } else {
      ExpectNothingLost(sim, context);
      EXPECT_NE(outcome.closing.detail.find(std::make_error_code(error).message()),
                std::string::npos)
          << context << ": " << outcome.closing.detail;
    }
    Repair(sim, context);
    ExpectWhole(sim, context + ", repaired");
    ASSERT_LT(call, 500) << "the run never finished";
  }
}

// A crash, then a crash of the repair at any of its calls, then a repair that runs to its end.
TEST(CrashRecovery, ACrashDuringTheRepairIsRepairedByTheNextRun) {
  int repairs = 0;
  for (int call = 1;; ++call) {
    SimulatedFiles sim = Projects().oldState;
    bool finished = false;
    const std::optional<SimulatedFiles> atCrash = CrashAt(sim, call, &finished);
    if (finished) break;
    for (const bool keepAll : {false, true}) {
      SimulatedFiles crashed = *atCrash;
      if (keepAll) {
        crashed.Crash(crashed.PendingChanges());
      } else {
        crashed.CrashKeeping(Subset(call, 0));
      }
      for (int repairCall = 1;; ++repairCall) {
        const std::string context = "crash at call " + std::to_string(call) +
                                    ", then at the repair's call " + std::to_string(repairCall);
        SimulatedFiles repairing = crashed;
        std::optional<SimulatedFiles> atSecond;
        FaultyFiles faulty(repairing);
        faulty.Arm(FaultyFiles::Mode::Crash, repairCall, std::errc::io_error,
                   [&] { atSecond = repairing; });
        {
          ScopedFileSystem scoped(faulty);
          FileWriteResult failure;
          LockedFolder::Open(kFolder, false, &failure);
        }
        if (!faulty.Crashed()) break;
        SimulatedFiles after = *atSecond;
        after.CrashKeeping(Subset(call, repairCall));
        ++repairs;
        Repair(after, context);
        ExpectWhole(after, context);
        ASSERT_LT(repairCall, 500);
      }
    }
    ASSERT_LT(call, 500);
  }
  EXPECT_GT(repairs, 10);
}

// A fault inside the restore: the run fails where it fails, then every later call fails once
// more while the old files are put back. Nothing is lost, and the outcome names the copies it
// could not put back.
TEST(CrashRecovery, AFailedRestoreKeepsTheOnlyCopyAndSaysWhereItIs) {
  bool sawUnrestored = false;
  for (int call = 1;; ++call) {
    const std::string context = "from call " + std::to_string(call);
    SimulatedFiles sim = Projects().oldState;
    FaultyFiles faulty(sim);
    // The rename calls fail from here on: the install stops, and the restore's renames fail.
    faulty.Arm(FaultyFiles::Mode::Lasting, call, std::errc::io_error);
    GenerationOutcome outcome;
    {
      ScopedFileSystem scoped(faulty);
      outcome = Generate(true);
    }
    if (faulty.Calls() < call) break;
    if (!outcome.ok) ExpectNothingLost(sim, context);
    for (const Message& message : outcome.messages) {
      const std::size_t kept =
          message.text.find(" could not be put back; the old file is kept as ");
      if (kept == std::string::npos) continue;
      sawUnrestored = true;
      // The named copy exists and holds an old file's bytes.
      std::string copy = message.text.substr(kept + 48);
      copy = copy.substr(0, copy.find(", and the next run"));
      ASSERT_EQ(copy.rfind(kFolder, 0), 0u) << copy;
      const Files all = sim.Snapshot(kFolder);
      const auto found = all.find(copy.substr(kFolder.size()));
      ASSERT_NE(found, all.end()) << context << ": " << copy;
      bool isOld = found->second == Projects().oldManifest;
      for (const auto& [name, bytes] : Projects().oldProject)
        isOld = isOld || bytes == found->second;
      EXPECT_TRUE(isOld) << context << ": " << copy;
    }
    Repair(sim, context);
    ExpectWhole(sim, context + ", repaired");
    ASSERT_LT(call, 500);
  }
  EXPECT_TRUE(sawUnrestored) << "no fault reached the restore";
}

}  // namespace
}  // namespace brenvale
