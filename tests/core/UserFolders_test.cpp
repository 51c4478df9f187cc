// The user's folders: on POSIX systems the XDG rule, read from the environment and
// user-dirs.dirs; on Windows the known folders.
#include "platform/UserFolders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/Paths.h"
#include "support/TestFiles.h"

namespace brenvale {
namespace {

#ifdef _WIN32

TEST(UserFolders, TheKnownFoldersOfTheUser) {
  const std::string config = UserConfigFolder();
  const std::string suffix = "\\Corvanta\\Brenvale\\";
  ASSERT_GT(config.size(), suffix.size());
  EXPECT_EQ(config.substr(config.size() - suffix.size()), suffix) << config;
  EXPECT_TRUE(DirectoryExists(config.substr(0, config.size() - suffix.size()))) << config;

  const std::string documents = UserDocumentsFolder();
  EXPECT_EQ(documents.back(), '\\') << documents;
  EXPECT_TRUE(DirectoryExists(documents)) << documents;
  EXPECT_NE(documents, config);
}

#else

using test::ScopedEnvironment;

TEST(UserFolders, TheConfigFolderFollowsXdgConfigHome) {
  struct Case {
    const char* configHome;  // nullptr: unset
    const char* expected;
  };
  for (const Case& c :
       {Case{"/x/conf", "/x/conf/Corvanta/Brenvale/"},
        Case{"/x/conf/", "/x/conf/Corvanta/Brenvale/"},
        Case{nullptr, "/h/.config/Corvanta/Brenvale/"}, Case{"", "/h/.config/Corvanta/Brenvale/"},
        Case{"relative/conf", "/h/.config/Corvanta/Brenvale/"}}) {
    ScopedEnvironment environment;
    environment.Set("HOME", "/h");
    environment.Set("XDG_CONFIG_HOME", c.configHome);
    EXPECT_EQ(UserConfigFolder(), c.expected) << (c.configHome ? c.configHome : "(unset)");
  }
}

// user-dirs.dirs is read from the configuration folder; its last valid XDG_DOCUMENTS_DIR line
// wins, "$HOME" stands for the home folder, and a relative entry is ignored.
TEST(UserFolders, TheDocumentsFolderFromUserDirs) {
  struct Case {
    const char* dirs;
    const char* expected;  // under the home folder, "" for the home folder itself
  };
  for (const Case& c : {
           Case{"XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", "Dokumente/"},
           Case{"# xdg-user-dirs\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                "  XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n",
                "Papers/"},
           Case{"XDG_DOCUMENTS_DIR=\"$HOME/a\"\nXDG_DOCUMENTS_DIR=\"$HOME/b\"\n", "b/"},
           Case{"XDG_DOCUMENTS_DIR=\"$HOME\"\n", ""},
           Case{"XDG_DOCUMENTS_DIR=\"$HOME/My \\\"Docs\\\"\"\n", "My \"Docs\"/"},
           Case{"XDG_DOCUMENTS_DIR=\"$HOME/kept\"\nXDG_DOCUMENTS_DIR=\"Docs\"\n", "kept/"},
           Case{"XDG_DOCUMENTS_DIR=\"$HOME/open\n", "Documents/"},
           Case{"#XDG_DOCUMENTS_DIR=\"$HOME/off\"\n", "Documents/"},
       }) {
    test::TempDir home;
    std::filesystem::create_directories(home / "conf");
    std::filesystem::create_directories(home / "Documents");
    test::WriteFile(home / "conf/user-dirs.dirs", c.dirs);
    ScopedEnvironment environment;
    environment.Set("HOME", home.path().c_str());
    environment.Set("XDG_CONFIG_HOME", (home / "conf").c_str());
    EXPECT_EQ(UserDocumentsFolder(), home / c.expected) << c.dirs;
  }
}

TEST(UserFolders, TheDocumentsFolderWithoutUserDirs) {
  test::TempDir home;
  ScopedEnvironment environment;
  environment.Set("HOME", home.path().c_str());
  environment.Set("XDG_CONFIG_HOME", nullptr);
  EXPECT_EQ(UserDocumentsFolder(), home.path()) << "no Documents folder: the home folder";
  std::filesystem::create_directories(home / "Documents");
  EXPECT_EQ(UserDocumentsFolder(), home / "Documents/");
  // An absolute entry, in ~/.config when XDG_CONFIG_HOME is unset.
  std::filesystem::create_directories(home / ".config");
  test::WriteFile(home / ".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"/srv/docs\"\n");
  EXPECT_EQ(UserDocumentsFolder(), "/srv/docs/");
}

#endif

}  // namespace
}  // namespace brenvale
