// Path texts with the platform's separators (Windows takes "\" and "/", POSIX "/" only), and
// the running program's folder as the system tells it.
#include "platform/Paths.h"

#include <gtest/gtest.h>

namespace brenvale {
namespace {

struct PathCase {
  const char* path;
  const char* folder;   // ExtractFilePath
  const char* name;     // ExtractFileName
  const char* withQsf;  // ChangeFileExt(path, ".qsf")
};

void ExpectPathParts(const PathCase& c) {
  EXPECT_EQ(ExtractFilePath(c.path), c.folder) << c.path;
  EXPECT_EQ(ExtractFileName(c.path), c.name) << c.path;
  EXPECT_EQ(ChangeFileExt(c.path, ".qsf"), c.withQsf) << c.path;
}

TEST(Paths, FolderNameAndExtensionOfAPath) {
  for (const PathCase& c : {
           PathCase{"p/blink.qpf", "p/", "blink.qpf", "p/blink.qsf"},
           PathCase{"blink.qpf", "", "blink.qpf", "blink.qsf"},
           PathCase{"p.d/blink", "p.d/", "blink", "p.d/blink.qsf"},  // a dot of the folder
           PathCase{"p/.qpf", "p/", ".qpf", "p/.qsf"},
           PathCase{"p/a.b.qpf", "p/", "a.b.qpf", "p/a.b.qsf"},
           PathCase{"p/", "p/", "", "p/.qsf"},
       }) {
    ExpectPathParts(c);
  }
#ifdef _WIN32
  for (const PathCase& c : {
           PathCase{"C:\\p\\blink.qpf", "C:\\p\\", "blink.qpf", "C:\\p\\blink.qsf"},
           PathCase{"C:\\p/q\\blink.qpf", "C:\\p/q\\", "blink.qpf", "C:\\p/q\\blink.qsf"},
           PathCase{"C:\\p.d\\blink", "C:\\p.d\\", "blink", "C:\\p.d\\blink.qsf"},
       }) {
    ExpectPathParts(c);
  }
  EXPECT_EQ(JoinPath("C:\\p/", "x"), "C:\\p/x");
  EXPECT_EQ(JoinPath("C:\\p", "x"), "C:\\p\\x");
  EXPECT_EQ(WithTrailingSeparator("C:\\p"), "C:\\p\\");
#else
  // A backslash is a character of a POSIX file name.
  ExpectPathParts({"p/a\\b.qpf", "p/", "a\\b.qpf", "p/a\\b.qsf"});
  EXPECT_EQ(JoinPath("p\\", "x"), "p\\/x");
  EXPECT_EQ(WithTrailingSeparator("p"), "p/");
#endif
  EXPECT_EQ(JoinPath("", "x"), "x");
}

TEST(Paths, TheExecutableFolderHoldsTheRunningProgram) {
  const std::string folder = ExecutableFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_TRUE(IsPathSeparator(folder.back())) << folder;
#ifdef _WIN32
  EXPECT_TRUE(FileExists(folder + "brenvale_core_tests.exe")) << folder;
#else
  EXPECT_TRUE(FileExists(folder + "brenvale_core_tests")) << folder;
#endif
}

}  // namespace
}  // namespace brenvale
