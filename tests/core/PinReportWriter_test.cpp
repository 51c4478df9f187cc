/*
 * ComposePinReport turns a BoardModel into the text of an HTML pin report, with a heading from the
 * display name, a linked list of connectors and one table per connector. The first test checks
 * that every text taken from the model is escaped wherever it appears. The second checks that the
 * table columns depend on the connector's kind and its card kind, and how rows for numbered and
 * special header pins look.
 */
#include "generate/PinReportWriter.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/TestBoards.h"

namespace brenvale {
namespace {

// The display name, the connector name, the caption and the pin name each carry markup characters.
// None may reach the report unescaped, including the link target and the list item.
TEST(PinReportWriter, EscapesTheModelsTexts) {
  BoardModel model;
  model.SetBoard(test::kOrvel);
  model.SetDisplayName("Or<v>el");
  auto header = std::make_unique<Connector>("H<1>", "GPIO connect to \"A&B\"", ConnectorKind::Gpio);
  // This constructor takes a header pin number, here 1, instead of a location.
  header->AddPin(std::make_unique<Pin>("x<script>", PinDirection::InOut, IoStandard::Lvcmos3V3, 1));
  model.AddConnector(std::move(header));
  const std::string html = ComposePinReport(model);
  EXPECT_EQ(html.find("<script>"), std::string::npos);
  EXPECT_NE(html.find("x&lt;script&gt;"), std::string::npos);
  EXPECT_NE(html.find("GPIO connect to &quot;A&amp;B&quot;"), std::string::npos);
  EXPECT_NE(html.find("<a href=\"#H&lt;1&gt;\"><li>H&lt;1&gt;</li></a>"), std::string::npos);
  EXPECT_NE(html.find("<h1 align=\"center\">Or&lt;v&gt;el Configuration</h1>"), std::string::npos);
}

TEST(PinReportWriter, ColumnsByConnectorKind) {
  BoardModel model;
  // A board with no display name leaves the heading starting with a blank before "Configuration".
  model.SetBoard(static_cast<BoardId>(29));  // no display name
  auto key = std::make_unique<Connector>("KEY", "", ConnectorKind::OnBoard);
  key->AddPin(std::make_unique<Pin>("KEY[0]", "E2", PinDirection::Input, IoStandard::Lvcmos3V3));
  auto fmc = std::make_unique<Connector>("FMC", "FMC connect to X", ConnectorKind::FmcHpc);
  // Setting a card kind adds the daughter card's index column after the FMC HPC index column.
  fmc->SetCardKind(ConnectorKind::FmcLpc);
  for (int32_t number : {45, 0}) {
    auto pin = std::make_unique<Pin>("F" + std::to_string(number), PinDirection::InOut,
                                     IoStandard::Lvcmos3V3, number);
    pin->SetLocation("L" + std::to_string(number));
    fmc->AddPin(std::move(pin));
  }
  // A pin named "$GND" gets a row with "-" in each of the three columns after its name.
  fmc->AddPin(std::make_unique<Pin>("$GND", PinDirection::InOut, IoStandard::Lvcmos3V3, 3));
  model.AddConnector(std::move(key));
  model.AddConnector(std::move(fmc));
  const std::string html = ComposePinReport(model);
  EXPECT_NE(html.find("<h1 align=\"center\"> Configuration</h1>"), std::string::npos);
  // The caption has two blanks before its align attribute.
  EXPECT_NE(html.find("<caption  align=\"left\">KEY</caption>"), std::string::npos);
  EXPECT_NE(html.find("<th align=\"left\" bgcolor=\"Khaki\">FMC HPC Pin Index</th>\r\n"
                      "   <th align=\"left\" bgcolor=\"Khaki\">Daughter FMC LPC Pin Index</th>"),
            std::string::npos);
  EXPECT_NE(html.find("<td align=\"left\">B5</td>\r\n   <td align=\"left\">45</td>"),
            std::string::npos);
  EXPECT_NE(html.find("<td align=\"left\">A0</td>"), std::string::npos);
  EXPECT_NE(html.find("<td align=\"left\">$GND</td>\r\n   <td align=\"left\">-</td>\r\n"
                      "   <td align=\"left\">-</td>\r\n   <td align=\"left\">-</td>"),
            std::string::npos);
  // The KEY table has the four columns only.
  const std::size_t keyTable = html.find("KEY</caption>");
  // The search for "Pin Index" stays inside the KEY table, from its caption to its first
  // "</table>". An on-board connector has no index columns.
  const std::size_t keyEnd = html.find("</table>", keyTable);
  EXPECT_EQ(html.substr(keyTable, keyEnd - keyTable).find("Pin Index"), std::string::npos);
}

}  // namespace
}  // namespace brenvale
