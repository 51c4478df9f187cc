// A regeneration keeps the user's work: a file that differs from what Brenvale wrote (the
// manifest says what that was) is kept in the backup folder before it is replaced, a file
// Brenvale wrote and nobody changed is simply replaced, and a folder without a manifest is
// treated as made by hand. The preview tells the same before anything is written, with the
// ports the top level gains and loses.
#include <gtest/gtest.h>

#include <filesystem>

#include "generate/HdlWriter.h"
#include "platform/Paths.h"
#include "project/ProjectPlan.h"
#include "support/BoardFixtures.h"
#include "support/TestBoards.h"
#include "support/TestFiles.h"

namespace brenvale {
namespace {

using test::Exists;
using test::GenerateOrvel;
using test::ListDir;
using test::ReadFile;
using test::Request;
using test::TempDir;
using test::WriteFile;

std::vector<std::string> KeptNames(const GenerationOutcome& outcome) {
  std::vector<std::string> names;
  for (const KeptFile& kept : outcome.kept) names.push_back(ExtractFileName(kept.path));
  return names;
}

// Each way the folder can hold the project's files before a regeneration, and what the
// regeneration keeps.
TEST(UserEdits, ARegenerationKeepsExactlyTheFilesThatAreTheUsers) {
  struct Case {
    const char* what;
    bool manifest;  // the folder was generated before (else: the same files, made by hand)
    std::vector<std::pair<const char*, const char*>> changes;  // file, text appended
    std::vector<std::string> kept;
  };
  const std::vector<Case> cases = {
      {"nobody changed anything", true, {}, {}},
      {"the user's logic in the top level", true, {{"p.v", "\r\nassign LED = SW;\r\n"}}, {"p.v"}},
      {"the user's logic and an assignment added to the settings file",
       true,
       {{"p.v", "// mine"}, {"p.qsf", "set_location_assignment PIN_A1 -to X\r\n"}},
       {"p.qsf", "p.v"}},
      {"a folder without a manifest holds the same files", false, {}, {}},
      // The new project's .qpf is the old one's, byte for byte: nothing to keep.
      {"a folder without a manifest holds changed files",
       false,
       {{"p.sdc", "# mine\r\n"}},
       {"p.htm", "p.qsf", "p.sdc", "p.v"}},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const std::string path = dir / "p.qpf";
    ASSERT_TRUE(GenerateOrvel(path).ok) << c.what;
    if (!c.manifest) std::filesystem::remove_all(test::FsPath(dir / ".brenvale"));
    std::map<std::string, std::string> before;
    for (const auto& [file, text] : c.changes) WriteFile(dir / file, ReadFile(dir / file) + text);
    for (const char* name : {"p.qpf", "p.qsf", "p.v", "p.sdc", "p.htm"}) {
      before[name] = ReadFile(dir / name);
    }
    // A project without a manifest and without changes differs only where the new one does.
    const GenerationOutcome outcome =
        GenerateOrvel(path, c.manifest || !c.changes.empty() ? "P0_" : nullptr);
    ASSERT_TRUE(outcome.ok) << c.what << ": " << test::Why(outcome);
    std::vector<std::string> kept = KeptNames(outcome);
    std::sort(kept.begin(), kept.end());
    std::vector<std::string> expected = c.kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(kept, expected) << c.what;
    for (const KeptFile& file : outcome.kept) {
      EXPECT_EQ(ReadFile(file.keptAs), before.at(ExtractFileName(file.path))) << c.what;
      EXPECT_EQ(file.keptAs, dir / test::NativePath("brenvale-backup/20261212-090507/") +
                                 ExtractFileName(file.path))
          << c.what;
    }
    EXPECT_EQ(Exists(dir / "brenvale-backup"), !c.kept.empty()) << c.what;
    // Each kept file is named in a message.
    for (const std::string& name : c.kept) {
      bool named = false;
      for (const Message& message : outcome.messages) {
        named = named || message.text.rfind(name + " differs from what Brenvale wrote", 0) == 0;
      }
      EXPECT_TRUE(named) << c.what << ": " << name;
    }
  }
}

// The next regeneration finds the manifest of the last one: a file kept once is not kept
// again, and each run that keeps files has a backup folder of its own.
TEST(UserEdits, EachRunKeepsOnlyWhatChangedSinceTheLast) {
  TempDir dir;
  const std::string path = dir / "p.qpf";
  ASSERT_TRUE(GenerateOrvel(path).ok);
  WriteFile(dir / "p.v", ReadFile(dir / "p.v") + "// one");
  GenerationOutcome second = GenerateOrvel(path, "P0_");
  EXPECT_EQ(KeptNames(second), std::vector<std::string>{"p.v"});
  GenerationOutcome third = GenerateOrvel(path, "P0_");
  EXPECT_TRUE(third.kept.empty());
  WriteFile(dir / "p.v", ReadFile(dir / "p.v") + "// two");
  GenerationOutcome fourth = GenerateOrvel(path);
  ASSERT_EQ(KeptNames(fourth), std::vector<std::string>{"p.v"});
  EXPECT_EQ(ListDir(dir / "brenvale-backup/"),
            (std::vector<std::string>{"20261212-090507", "20261212-090507-2"}));
  EXPECT_NE(ReadFile(fourth.kept[0].keptAs).find("// two"), std::string::npos);
}

// A run's backup folder is named by the run's time, each field at its full width.
TEST(UserEdits, TheBackupFolderIsNamedByTheRunsTime) {
  struct Case {
    LocalDateTime now;
    const char* folder;
  };
  const Case cases[] = {
      {{2027, 1, 2, 3, 4, 5}, "20270102-030405"},
      {{2026, 12, 31, 23, 59, 59}, "20261231-235959"},
      {{1970, 1, 1, 0, 0, 0}, "19700101-000000"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const std::string path = dir / "p.qpf";
    ASSERT_TRUE(GenerateOrvel(path).ok) << c.folder;
    WriteFile(dir / "p.v", ReadFile(dir / "p.v") + "// mine");
    DataBoard board = test::BuiltinBoard(test::kOrvel);
    GenerationRequest request = Request(board, path);
    request.now = c.now;
    const GenerationOutcome outcome = GenerateProject(request);
    ASSERT_EQ(KeptNames(outcome), std::vector<std::string>{"p.v"}) << c.folder;
    EXPECT_EQ(ListDir(dir / "brenvale-backup/"), std::vector<std::string>{c.folder});
  }
}

// The preview reads the folder and writes nothing: what would be created, replaced and kept,
// and the ports the top level gains and loses.
TEST(UserEdits, ThePreviewTellsWhatTheWriteWouldDo) {
  TempDir dir;
  const std::string path = dir / "p.qpf";
  DataBoard first = test::BuiltinBoard(test::kOrvel);
  ProjectPlan plan = PlanProject(Request(first, path));
  ProjectPreview preview = PreviewProject(plan);
  EXPECT_FALSE(preview.Replaces());
  EXPECT_FALSE(preview.portsKnown);
  ASSERT_EQ(preview.files.size(), 5u);
  for (const PlannedFile& file : preview.files) EXPECT_EQ(file.action, FileAction::Create);
  EXPECT_TRUE(ListDir(dir.path()).empty()) << "a preview writes nothing";

  ASSERT_TRUE(WriteProjectPlan(plan).ok);
  WriteFile(dir / "p.v", ReadFile(dir / "p.v") + "// mine");
  DataBoard second = test::BuiltinBoard(test::kOrvel);
  test::SetNumber(second, "Gpio0Card", 1);
  test::SetText(second, "PrefixGpio0", "P0_");
  test::SetFlag(second, "Button", false);
  const auto before = ListDir(dir.path());
  preview = PreviewProject(PlanProject(Request(second, path)));
  EXPECT_EQ(ListDir(dir.path()), before) << "a preview writes nothing";
  std::map<std::string, FileAction> actions;
  for (const PlannedFile& file : preview.files) actions[ExtractFileName(file.path)] = file.action;
  EXPECT_EQ(actions, (std::map<std::string, FileAction>{{"p.qpf", FileAction::Replace},
                                                        {"p.qsf", FileAction::Replace},
                                                        {"p.v", FileAction::Keep},
                                                        {"p.sdc", FileAction::Replace},
                                                        {"p.htm", FileAction::Replace}}));
  EXPECT_TRUE(preview.portsKnown);
  EXPECT_EQ(preview.portsRemoved, std::vector<std::string>{"input [1:0] KEY"});
  ASSERT_FALSE(preview.portsAdded.empty());
  EXPECT_EQ(preview.portsAdded.front(), "inout [35:0] P0_GPIO_D");

  // Without a manifest, the ports come from the top-level file in the folder.
  std::filesystem::remove_all(test::FsPath(dir / ".brenvale"));
  const ProjectPreview byHand = PreviewProject(PlanProject(Request(second, path)));
  EXPECT_TRUE(byHand.portsKnown);
  EXPECT_EQ(byHand.portsRemoved, preview.portsRemoved);
  EXPECT_EQ(byHand.portsAdded, preview.portsAdded);
  // Without a manifest every file that differs from the new one is the user's; the .qpf and
  // the .sdc of the two projects are the same bytes.
  actions.clear();
  for (const PlannedFile& file : byHand.files) actions[ExtractFileName(file.path)] = file.action;
  EXPECT_EQ(actions, (std::map<std::string, FileAction>{{"p.qpf", FileAction::Replace},
                                                        {"p.qsf", FileAction::Keep},
                                                        {"p.v", FileAction::Keep},
                                                        {"p.sdc", FileAction::Replace},
                                                        {"p.htm", FileAction::Keep}}));
}

// A link or a folder in a file's place is refused in the preview, with the reason the write
// would give.
TEST(UserEdits, ThePreviewNamesTheFilesTheWriteWouldRefuse) {
  TempDir dir;
  std::filesystem::create_directories(test::FsPath(dir / "p.sdc"));
  DataBoard board = test::BuiltinBoard(test::kOrvel);
  const ProjectPreview preview = PreviewProject(PlanProject(Request(board, dir / "p.qpf")));
  for (const PlannedFile& file : preview.files) {
    if (ExtractFileName(file.path) != "p.sdc") continue;
    EXPECT_EQ(file.action, FileAction::Refuse);
    EXPECT_NE(file.reason.find("folder"), std::string::npos) << file.reason;
  }
}

// The top level's ports in the language-neutral form, read back from either language.
TEST(UserEdits, TheTopLevelsPortsReadBackFromEitherLanguage) {
  const std::string verilog =
      "module t(\r\n\r\n\t//////////// KEY //////////\r\n\tinput \t\t     [1:0]\t\tKEY,\r\n"
      "\toutput\t\t          \t\tLED\r\n);\r\n\tassign LED = KEY[0];\r\n";
  const std::string vhdl =
      "entity t is\r\nport\r\n(\r\n\t------------ KEY ------------\r\n"
      "\tKEY             \t:in    \tstd_logic_vector(1 downto 0);\r\n"
      "\tLED             \t:out   \tstd_logic\r\n);\r\nend t;\r\n";
  const std::vector<std::string> ports = {"input [1:0] KEY", "output LED"};
  EXPECT_EQ(ReadTopLevelPorts(verilog), ports);
  EXPECT_EQ(ReadTopLevelPorts(vhdl), ports);
}

// A plan moved to the file a dialog chose holds what a plan made for that file holds: the same
// files, bytes, hashes, manifest and refusal, with the model built only once.
TEST(ProjectPlans, APlanMovedToAnotherFileIsThePlanOfThatFile) {
  const TempDir dir;
  const std::string proposed = dir / "Orvel/Orvel.qpf";
  struct Case {
    const char* what;
    std::string path;
  };
  const std::vector<Case> cases = {
      {"the proposed file", proposed},
      {"another name in the proposed folder", dir / "Orvel/blink.qpf"},
      {"another folder", dir / "elsewhere/Orvel.qpf"},
      {"a name that cannot name the top level", dir / "Orvel/2bad.qpf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DataBoard movedBoard = test::BuiltinBoard(test::kOrvel);
    test::SetNumber(movedBoard, "Gpio0Card", 1);
    DataBoard freshBoard = test::BuiltinBoard(test::kOrvel);
    test::SetNumber(freshBoard, "Gpio0Card", 1);
    const ProjectPlan moved = PlanProjectAt(PlanProject(Request(movedBoard, proposed)), c.path);
    const ProjectPlan fresh = PlanProject(Request(freshBoard, c.path));
    EXPECT_EQ(moved.projectPath, fresh.projectPath);
    EXPECT_EQ(moved.projectFolder, fresh.projectFolder);
    EXPECT_EQ(moved.closing.text, fresh.closing.text);
    EXPECT_EQ(moved.closing.detail, fresh.closing.detail);
    ASSERT_EQ(moved.refusal.has_value(), fresh.refusal.has_value());
    if (fresh.refusal) {
      EXPECT_EQ(moved.refusal->message, fresh.refusal->message);
    }
    ASSERT_EQ(moved.files.size(), fresh.files.size());
    for (std::size_t i = 0; i < fresh.files.size(); ++i) {
      EXPECT_EQ(moved.files[i].path, fresh.files[i].path);
      EXPECT_EQ(moved.files[i].bytes, fresh.files[i].bytes) << fresh.files[i].path;
    }
    EXPECT_EQ(moved.hashes, fresh.hashes);
    EXPECT_EQ(moved.ports, fresh.ports);
    EXPECT_EQ(moved.manifest, fresh.manifest);
  }
}

}  // namespace
}  // namespace brenvale
