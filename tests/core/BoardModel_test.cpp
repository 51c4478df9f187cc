/*
 * Drives BoardModel directly with hand-built connectors, with no board definition involved. Covers
 * how sorting treats each connector kind, which header FindHeader returns when two share a number,
 * and how an empty model answers.
 */
#include "model/BoardModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/BoardFixtures.h"

namespace brenvale {
namespace {

using test::ConnectorOf;
using test::SlotNames;

// Only the HSMC connector, added first and so at index 0, comes out sorted A, B. The three FMC
// kinds keep their given slot order B, A.
TEST(BoardModel, SortAllConnectorPinsKeepsFmcSlotOrder) {
  BoardModel model;
  for (ConnectorKind kind : {ConnectorKind::Hsmc, ConnectorKind::FmcHpc, ConnectorKind::FmcLpc,
                             ConnectorKind::FmcPlus}) {
    model.AddConnector(ConnectorOf({"B", "A"}, kind));
  }
  model.SortAllConnectorPins();
  EXPECT_EQ(SlotNames(*model.ConnectorAt(0)), (std::vector<std::string>{"A", "B"}));
  for (int c = 1; c < 4; ++c) {
    EXPECT_EQ(SlotNames(*model.ConnectorAt(c)), (std::vector<std::string>{"B", "A"})) << c;
  }
}

TEST(BoardModel, FindHeaderTakesTheFirstHeaderWithTheNumber) {
  BoardModel model;
  model.AddConnector(ConnectorOf({"A"}, ConnectorKind::OnBoard));
  auto header = ConnectorOf({"B"}, ConnectorKind::Gpio);
  header->SetHeaderNumber(HeaderNumber::Gpio0);
  Connector* expected = header.get();
  model.AddConnector(std::move(header));
  auto second = ConnectorOf({"C"}, ConnectorKind::Gpio);
  second->SetHeaderNumber(HeaderNumber::Gpio0);
  model.AddConnector(std::move(second));
  EXPECT_TRUE(expected->IsHeader());
  // The first connector added with Gpio0 wins over the later one.
  EXPECT_EQ(model.FindHeader(HeaderNumber::Gpio0), expected);
  EXPECT_EQ(model.FindHeader(HeaderNumber::Gpio1), nullptr);
  EXPECT_EQ(model.FindHeader(HeaderNumber::None), nullptr);  // an on-board group is no header
}

// On an empty model, ConnectorAt(0) returns null rather than failing, and sorting does nothing.
TEST(BoardModel, AnEmptyModelHasNoConnectorsAndNoSettingsLines) {
  BoardModel none;
  EXPECT_EQ(none.Board(), BoardId::None);
  EXPECT_EQ(none.SettingsFileBlock(), "");
  EXPECT_EQ(none.ConnectorCount(), 0);
  EXPECT_EQ(none.ConnectorAt(0), nullptr);
  none.SortAllConnectorPins();
}

}  // namespace
}  // namespace brenvale
