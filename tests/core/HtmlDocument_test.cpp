#include "generate/Htmlgenerator.h"

#include <gtest/gtest.h>

#include "support/Testfiles.h"

namespace brenvale {
namespace {

TEST(HtmlGenerator, FragmentsAreAppendedExactly) {
  THtmlGenerator html;
  html.Cell("Name", "left", true, "Khaki");
  html.Cell("x", "", false, "");
  html.LineBreaks(3);
  html.LineBreaks(0);
  html.BeginTable(3, "", "left");
  html.BeginTable(0, "C", "");
  html.Heading("T", 2, "");
  html.Anchor("A", "");
  EXPECT_EQ(
      html.Fragments(),
      (std::vector<std::string>{
          "   <th align=\"left\" bgcolor=\"Khaki\">Name</th>\r\n", "   <td align=\"\">x</td>\r\n",
          "<br />\r\n", "<br />\r\n", "<br />\r\n", "<table border=\"3\">\r\n", "<table>\r\n",
          "<caption>C</caption>\r\n", "<h2>T</h2>\r\n", "<h2><a name=\"A\"></a></h2>"}));
  EXPECT_EQ(THtmlGenerator::ListItemText("K"), "<li>K</li>");
}

TEST(HtmlGenerator, LongFragmentsAreCutAt1023Characters) {
  FileGenerator text;
  text.AddLine("%s", std::string(2000, 'a').c_str());
  EXPECT_EQ(text.Fragments().at(0).size(), 1023u);
}

TEST(HtmlGenerator, WriteToFileCreatesTheFolderChainAndAnEmptyDocumentIsEmpty) {
  test::TempDir dir;
  FileGenerator empty;
  const std::string path = dir / "a/b/c/report.htm";
  ASSERT_TRUE(empty.WriteToFile(path));
  EXPECT_TRUE(test::Exists(path));
  EXPECT_EQ(test::ReadFile(path), "");
  test::WriteFile(dir / "plain", "x");
  EXPECT_FALSE(empty.WriteToFile(dir / "plain/r.htm"));
}

TEST(HtmlGenerator, EscapesMarkup) {
  EXPECT_EQ(HtmlEscape("<a href=\"x\">&'"), "&lt;a href=&quot;x&quot;&gt;&amp;&#39;");
  EXPECT_EQ(HtmlEscape("GPIO_D[3]"), "GPIO_D[3]");
}

}  // namespace
}  // namespace brenvale
