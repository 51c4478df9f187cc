// Replacing a project's files on the system's file system: all together or not at all,
// whatever call fails; never over a special, linked or read-only file; keeping a replaced
// file's mode (on Windows its attributes); one whole project when runs meet in one folder; and
// settings reads that neither block nor read without bound. FIFOs, sockets and modes are
// POSIX's; Windows has its own cases for devices, read-only files and attributes. Crashes and
// lasting faults are tested on a simulated file system (CrashRecovery_test.cpp).
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "platform/AtomicFile.h"
#include "settings/SettingsFile.h"
#include "support/BoardFixtures.h"
#include "support/FaultyFiles.h"
#include "support/Generation.h"
#include "support/Golden.h"
#include "support/TestBoards.h"
#include "support/TestFiles.h"

namespace brenvale {
namespace {

using test::Exists;
using test::FaultyFiles;
using test::FileContents;
using test::FilesIn;
using test::FsPath;
using test::GenerateOrvel;
using test::IsSymlink;
using test::ListDir;
using test::MakeSymlink;
using test::ReadFile;
using test::SameFiles;
using test::TempDir;
using test::WriteFile;
// The files Brenvale keeps in the project's state folder: the manifest, nothing on its way.
std::vector<std::string> StateFiles(const std::string& folder) {
  return Exists(folder + ".brenvale") ? ListDir(folder + ".brenvale/") : std::vector<std::string>{};
}

// A fault at every file call of a full run, in turn: the folder holds the whole old project or
// the whole new one, a failed run names the file and the reason, and nothing on its way stays
// once the next run is done.
TEST(FaultInjection, EveryFailedCallLeavesTheOldProjectWhole) {
  TempDir expected;
  ASSERT_TRUE(GenerateOrvel(expected / "old/Orvel.qpf").ok);
  ASSERT_TRUE(GenerateOrvel(expected / "new/Orvel.qpf", "P0_").ok);
  const FileContents oldProject = FilesIn(expected / "old/");
  const FileContents newProject = FilesIn(expected / "new/");

  FaultyFiles faulty(sys::SystemFileSystem());
  int failures = 0;
  for (int call = 1;; ++call) {
    TempDir dir{TempDir::InMemory{}};
    ASSERT_TRUE(GenerateOrvel(dir / "Orvel.qpf").ok);
    const std::errc error = call % 2 ? std::errc::no_space_on_device : std::errc::io_error;
    GenerationOutcome outcome;
    {
      test::ScopedFileSystem scoped(faulty);
      faulty.Arm(FaultyFiles::Mode::Once, call, error);
      outcome = GenerateOrvel(dir / "Orvel.qpf", "P0_");
    }
    const FileContents now = FilesIn(dir.path());
    if (outcome.ok) {
      EXPECT_TRUE(SameFiles(newProject, now)) << "fault at call " << call;
    } else {
      ++failures;
      EXPECT_TRUE(SameFiles(oldProject, now)) << "fault at call " << call;
      const std::string reason = std::make_error_code(error).message();
      EXPECT_NE(outcome.closing.detail.find(reason), std::string::npos) << outcome.closing.detail;
      EXPECT_NE(outcome.closing.detail.find(dir.path()), std::string::npos)
          << outcome.closing.detail;
    }
    // The next run finds a whole project and leaves nothing on its way.
    ASSERT_TRUE(GenerateOrvel(dir / "Orvel.qpf", "P0_").ok) << "after a fault at call " << call;
    EXPECT_TRUE(SameFiles(newProject, FilesIn(dir.path()))) << "after a fault at call " << call;
    EXPECT_EQ(StateFiles(dir.path()), std::vector<std::string>{"manifest"}) << call;
    if (faulty.Calls() < call) break;  // the run ended before the fault
    ASSERT_LT(call, 200) << "the run never finished";
  }
  EXPECT_GT(failures, 20);
}

#ifndef _WIN32

TEST(FileReplacement, SpecialFilesAreNeverReplaced) {
  TempDir dir;
  std::filesystem::create_directories(dir / "folder.cfg");
  ASSERT_EQ(::mkfifo((dir / "fifo.cfg").c_str(), 0644), 0);
  const test::BoundSocket bound(dir / "socket.cfg");
  ASSERT_EQ(bound.Error(), "");

  struct Case {
    const char* name;
    const char* kind;
  };
  for (const Case& c :
       {Case{"folder.cfg", "folder"}, Case{"fifo.cfg", "FIFO"}, Case{"socket.cfg", "socket"}}) {
    const FileWriteResult result = ReplaceFileAtomically(dir / c.name, "new");
    EXPECT_EQ(result.failedAt, FileWriteResult::Stage::Refused) << c.name;
    EXPECT_NE(result.error.find(c.kind), std::string::npos) << result.error;
    struct stat st {};
    ASSERT_EQ(::lstat((dir / c.name).c_str(), &st), 0);
    EXPECT_FALSE(S_ISREG(st.st_mode)) << c.name << " was replaced";
  }
  EXPECT_EQ(ListDir(dir.path()),
            (std::vector<std::string>{"fifo.cfg", "folder.cfg", "socket.cfg"}));
}

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st.st_mode & 07777;
}

TEST(FileReplacement, AReplacedFileKeepsItsModeAndAReadOnlyOneIsRefused) {
  TempDir dir;
  struct Case {
    mode_t mode;
    bool replaced;
  };
  for (const Case& c : {Case{0600, true}, Case{0640, true}, Case{0444, false}, Case{0000, false}}) {
    const std::string path = dir / "s.cfg";
    WriteFile(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
    const FileWriteResult result = ReplaceFileAtomically(path, "new");
    EXPECT_EQ(static_cast<bool>(result), c.replaced) << std::oct << c.mode;
    EXPECT_EQ(ModeOf(path), c.mode) << std::oct << c.mode;
    ::chmod(path.c_str(), 0600);
    EXPECT_EQ(ReadFile(path), c.replaced ? "new" : "old") << std::oct << c.mode;
    if (!c.replaced) {
      EXPECT_NE(result.error.find("read-only"), std::string::npos);
    }
    std::filesystem::remove(path);
  }
  EXPECT_EQ(ListDir(dir.path()), std::vector<std::string>{});
}

#endif  // !_WIN32

#ifdef _WIN32

DWORD AttributesOf(const std::string& path) {
  return ::GetFileAttributesW(FsPath(path).wstring().c_str());
}

// A folder, or a device name (which every folder has), in a target's place.
TEST(FileReplacement, FoldersAndDevicesAreNeverReplaced) {
  TempDir dir;
  std::filesystem::create_directories(dir / "folder.cfg");
  struct Case {
    const char* name;
    const char* kind;
  };
  for (const Case& c : {Case{"folder.cfg", "folder"}, Case{"NUL", "character device"}}) {
    const FileWriteResult result = ReplaceFileAtomically(dir / c.name, "new");
    EXPECT_EQ(result.failedAt, FileWriteResult::Stage::Refused) << c.name;
    EXPECT_NE(result.error.find(c.kind), std::string::npos) << result.error;
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir / "folder.cfg"));
  EXPECT_EQ(ListDir(dir.path()), std::vector<std::string>{"folder.cfg"});
}

// A read-only file is refused and left as it was; any other file is replaced and keeps its
// hidden and system attributes, and gets the archive attribute of a file just written.
TEST(FileReplacement, AReplacedFileKeepsItsAttributesAndAReadOnlyOneIsRefused) {
  TempDir dir;
  struct Case {
    DWORD attributes;
    bool replaced;
    DWORD after;
  };
  constexpr DWORD kHidden = FILE_ATTRIBUTE_HIDDEN;
  constexpr DWORD kArchive = FILE_ATTRIBUTE_ARCHIVE;
  constexpr DWORD kReadOnly = FILE_ATTRIBUTE_READONLY;
  constexpr DWORD kSystem = FILE_ATTRIBUTE_SYSTEM;
  for (const Case& c :
       {Case{FILE_ATTRIBUTE_NORMAL, true, kArchive}, Case{kHidden, true, kHidden | kArchive},
        Case{kHidden | kSystem | kArchive, true, kHidden | kSystem | kArchive},
        Case{kReadOnly, false, kReadOnly},
        Case{kReadOnly | kHidden | kArchive, false, kReadOnly | kHidden | kArchive}}) {
    const std::string path = dir / "s.cfg";
    WriteFile(path, "old");
    ASSERT_TRUE(::SetFileAttributesW(FsPath(path).wstring().c_str(), c.attributes));
    const DWORD before = AttributesOf(path);
    const FileWriteResult result = ReplaceFileAtomically(path, "new");
    EXPECT_EQ(static_cast<bool>(result), c.replaced) << std::hex << c.attributes;
    const DWORD kept = kHidden | kSystem | kReadOnly | kArchive;
    EXPECT_EQ(AttributesOf(path) & kept, c.replaced ? c.after : before & kept)
        << std::hex << c.attributes;
    ::SetFileAttributesW(FsPath(path).wstring().c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(ReadFile(path), c.replaced ? "new" : "old") << std::hex << c.attributes;
    if (!c.replaced) {
      EXPECT_NE(result.error.find("read-only"), std::string::npos);
    }
    std::filesystem::remove(path);
  }
  EXPECT_EQ(ListDir(dir.path()), std::vector<std::string>{});
}

// A file that another program holds open without letting it go (an editor, a running tool)
// cannot be replaced: the run fails on it, names it, and the folder keeps the whole old
// project.
TEST(FileReplacement, AFileHeldOpenElsewhereKeepsTheOldProjectWhole) {
  TempDir dir;
  ASSERT_TRUE(GenerateOrvel(dir / "Orvel.qpf").ok);
  const FileContents oldProject = FilesIn(dir.path());
  const HANDLE held = ::CreateFileW(FsPath(dir / "Orvel.v").wstring().c_str(), GENERIC_READ,
                                    FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  const GenerationOutcome outcome = GenerateOrvel(dir / "Orvel.qpf", "P0_");
  ::CloseHandle(held);
  EXPECT_FALSE(outcome.ok);
  EXPECT_NE(outcome.closing.detail.find(dir / "Orvel.v"), std::string::npos)
      << outcome.closing.detail;
  EXPECT_TRUE(SameFiles(oldProject, FilesIn(dir.path())));
}

#endif  // _WIN32

// A link in a file's place, planted by another user in a shared folder say, is never written
// through: a settings file and a project file alike are refused (or, where the system shows
// the link as the file it leads to, as under Wine, the link itself is replaced), and what the
// link points at keeps its bytes.
TEST(FileReplacement, ALinkInAFilesPlaceIsNeverWrittenThrough) {
  TempDir dir;
  WriteFile(dir / "victim", "precious");
  if (!MakeSymlink(dir / "victim", dir / "link.cfg")) {
    GTEST_SKIP() << "this system made no symbolic link";
  }
  const FileWriteResult saved = ReplaceFileAtomically(dir / "link.cfg", "new");
  if (saved) {
    EXPECT_FALSE(IsSymlink(dir / "link.cfg"));
    EXPECT_EQ(ReadFile(dir / "link.cfg"), "new");
  } else {
    EXPECT_EQ(saved.failedAt, FileWriteResult::Stage::Refused);
    EXPECT_NE(saved.error.find("symbolic link"), std::string::npos) << saved.error;
    EXPECT_TRUE(IsSymlink(dir / "link.cfg"));
  }

  EXPECT_EQ(ReadFile(dir / "victim"), "precious");
  std::filesystem::create_directories(FsPath(dir / "p"));
  if (!MakeSymlink(dir / "victim", dir / "p/Orvel.qsf")) {
    GTEST_SKIP() << "this system made no second symbolic link";
  }
  const GenerationOutcome generated = GenerateOrvel(dir / "p/Orvel.qpf");
  if (!generated.ok) {
    EXPECT_NE(generated.closing.detail.find(dir / "p/Orvel.qsf"), std::string::npos)
        << generated.closing.detail;
    EXPECT_TRUE(IsSymlink(dir / "p/Orvel.qsf"));
    EXPECT_EQ(ListDir(dir / "p/"), std::vector<std::string>{"Orvel.qsf"});
  } else {
    EXPECT_FALSE(IsSymlink(dir / "p/Orvel.qsf"));
  }
  EXPECT_EQ(ReadFile(dir / "victim"), "precious");
#ifndef _WIN32
  EXPECT_FALSE(saved) << "a link that the system shows is refused";
  EXPECT_FALSE(generated.ok) << "a link that the system shows is refused";
#endif
}

#ifdef _WIN32
// A link in the place of a folder's lock file: the folder is not written, and what the link
// leads to is neither locked nor deleted.
TEST(FileReplacement, ALinkInTheLockFilesPlaceIsRefused) {
  TempDir dir;
  WriteFile(dir / "victim", "precious");
  std::filesystem::create_directories(FsPath(dir / "f"));
  if (!MakeSymlink(dir / "victim", dir / "f/.brenvale.lock")) {
    GTEST_SKIP() << "this system made no symbolic link";
  }
  const FileWriteResult saved = ReplaceFileAtomically(dir / "f/s.cfg", "new");
  EXPECT_FALSE(saved);
  EXPECT_NE(saved.error.find(".brenvale.lock"), std::string::npos) << saved.error;
  EXPECT_EQ(ReadFile(dir / "victim"), "precious");
  EXPECT_FALSE(Exists(dir / "f/s.cfg"));
}
#endif

// Runs that meet in one folder take turns: the folder ends with one run's whole project.
TEST(FileReplacement, ConcurrentRunsEndWithOneWholeProject) {
  TempDir expected;
  const std::vector<const char*> prefixes = {"A_", "B_", "C_", "D_"};
  std::vector<FileContents> projects;
  for (const char* prefix : prefixes) {
    const std::string folder = expected / (std::string(prefix) + "/");
    ASSERT_TRUE(GenerateOrvel(folder + "Orvel.qpf", prefix).ok);
    projects.push_back(FilesIn(folder));
  }
  for (int round = 0; round < 5; ++round) {
    TempDir dir;
    std::vector<std::thread> runs;
    for (const char* prefix : prefixes) {
      runs.emplace_back(
          [&dir, prefix] { EXPECT_TRUE(GenerateOrvel(dir / "Orvel.qpf", prefix).ok); });
    }
    for (std::thread& run : runs) run.join();
    const FileContents result = FilesIn(dir.path());
    EXPECT_NE(std::find(projects.begin(), projects.end(), result), projects.end())
        << "round " << round << " left a mixed project";
  }
}

// Settings reads: each kind of thing in a settings file's place has its own message at once,
// and a huge file is refused by its size without being read.
TEST(SettingsRead, SpecialAndHugeFilesAreRefusedAtOnce) {
  TempDir dir;
  std::filesystem::create_directories(dir / "folder.cfg");
  { std::ofstream huge(dir / "huge.cfg", std::ios::binary); }
  std::filesystem::resize_file(dir / "huge.cfg", 2ull << 30);  // sparse: nothing is stored

  struct Case {
    const char* name;
    SettingsFileResult::Status status;
    const char* message;
    const char* detail;
  };
  std::vector<Case> cases = {
      {"folder.cfg", SettingsFileResult::Status::Failed, "Failed to open file.", "folder"},
      {"huge.cfg", SettingsFileResult::Status::WrongSize, "Invalid File Size.", "2147483648 bytes"},
      {"missing.cfg", SettingsFileResult::Status::Missing, "", ""},
      {"no-folder/missing.cfg", SettingsFileResult::Status::Missing, "", ""}};
#ifdef _WIN32
  // A device name reads as a device wherever it stands, and is not read.
  cases.push_back(
      {"NUL", SettingsFileResult::Status::Failed, "Failed to open file.", "character device"});
#else
  ASSERT_EQ(::mkfifo((dir / "fifo.cfg").c_str(), 0644), 0);
  cases.push_back({"fifo.cfg", SettingsFileResult::Status::Failed, "Failed to open file.",
                   "it is a FIFO, not a settings file"});
  // A socket cannot even be opened; it is named as a socket all the same.
  const test::BoundSocket bound(dir / "socket.cfg");
  ASSERT_EQ(bound.Error(), "");
  cases.push_back({"socket.cfg", SettingsFileResult::Status::Failed, "Failed to open file.",
                   "it is a socket, not a settings file"});
#endif
  for (const Case& c : cases) {
    DataBoard board = test::BuiltinBoard(test::kOrvel);
    test::SetFlag(board, "OSC", false);
    const SettingsFileResult result = LoadSettingsFile(dir / c.name, board.Settings());
    EXPECT_EQ(result.status, c.status) << c.name;
    EXPECT_EQ(result.message, c.message) << c.name;
    EXPECT_NE(result.detail.find(c.detail), std::string::npos) << result.detail;
    EXPECT_EQ(test::Number(board, "OSC"), 0) << c.name << ": the block changed";
  }
}

}  // namespace
}  // namespace brenvale
