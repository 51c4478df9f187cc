#include "generate/HtmlDocument.h"

#include <gtest/gtest.h>

#include "platform/AtomicFile.h"
#include "support/TestFiles.h"

namespace brenvale {
namespace {

TEST(HtmlDocument, FragmentsAreAppendedExactly) {
  HtmlDocument html;
  html.Cell("Name", "left", true, "Khaki");
  html.Cell("x", "", false, "");
  html.LineBreaks(3);
  html.LineBreaks(0);
  html.BeginTable(3, "", "left");
  html.BeginTable(0, "C", "");
  html.Heading("T", 2, "");
  html.Anchor("A", "");
  EXPECT_EQ(html.Text(),
            "   <th align=\"left\" bgcolor=\"Khaki\">Name</th>\r\n"
            "   <td align=\"\">x</td>\r\n"
            "<br />\r\n<br />\r\n<br />\r\n"
            "<table border=\"3\">\r\n"
            "<table>\r\n"
            "<caption>C</caption>\r\n"
            "<h2>T</h2>\r\n"
            "<h2><a name=\"A\"></a></h2>");
  EXPECT_EQ(HtmlDocument::ListItemText("K"), "<li>K</li>");
}

// Each fragment is cut on its own: a long one after a short one keeps the short one whole.
TEST(HtmlDocument, LongFragmentsAreCutAt1023Characters) {
  TextDocument text;
  text.AddFragment(std::string(2000, 'a'));
  EXPECT_EQ(text.Text(), std::string(1023, 'a'));
  text.AddFragment("b");
  text.AddFragment(std::string(1500, 'c'));
  EXPECT_EQ(text.Text(), std::string(1023, 'a') + "b" + std::string(1023, 'c'));
}

// A document's text is written in one step: an empty document gives an empty file, and a
// folder that cannot exist (below a plain file) fails at creating the file.
TEST(HtmlDocument, AnEmptyDocumentWritesAnEmptyFile) {
  test::TempDir dir;
  const TextDocument empty;
  EXPECT_EQ(empty.Text(), "");
  const std::string path = dir / "report.htm";
  ASSERT_TRUE(ReplaceFileAtomically(path, empty.Text()));
  EXPECT_TRUE(test::Exists(path));
  EXPECT_EQ(test::ReadFile(path), "");
  test::WriteFile(dir / "plain", "x");
  const FileWriteResult below = ReplaceFileAtomically(dir / "plain/r.htm", empty.Text());
  EXPECT_FALSE(below);
  EXPECT_EQ(below.failedAt, FileWriteResult::Stage::Create);
  EXPECT_FALSE(below.error.empty());
  EXPECT_EQ(test::ListDir(dir.path()), (std::vector<std::string>{"plain", "report.htm"}));
}

TEST(HtmlDocument, EscapesMarkup) {
  EXPECT_EQ(HtmlEscape("<a href=\"x\">&'"), "&lt;a href=&quot;x&quot;&gt;&amp;&#39;");
  EXPECT_EQ(HtmlEscape("GPIO_D[3]"), "GPIO_D[3]");
}

}  // namespace
}  // namespace brenvale
