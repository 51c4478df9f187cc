#include "model/BoardModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace brenvale {
namespace {

// A connector of the kind with one slot per name.
std::unique_ptr<Connector> Make(const std::vector<std::string>& names, ConnectorKind kind) {
  auto connector = std::make_unique<Connector>("T", "", kind);
  for (const std::string& name : names) {
    connector->AddPin(
        std::make_unique<Pin>(name, "A1", PinDirection::Input, IoStandard::Lvcmos3V3));
  }
  return connector;
}

std::vector<std::string> Names(const Connector& connector) {
  std::vector<std::string> names;
  for (int i = 0; i < connector.PinCount(); ++i) names.push_back(connector.PinAt(i)->Name());
  return names;
}

TEST(BoardModel, SortAllConnectorPinsKeepsFmcSlotOrder) {
  BoardModel model;
  for (ConnectorKind kind : {ConnectorKind::Hsmc, ConnectorKind::FmcHpc, ConnectorKind::FmcLpc,
                             ConnectorKind::FmcPlus}) {
    model.AddConnector(Make({"B", "A"}, kind));
  }
  model.SortAllConnectorPins();
  EXPECT_EQ(Names(*model.ConnectorAt(0)), (std::vector<std::string>{"A", "B"}));
  for (int c = 1; c < 4; ++c) {
    EXPECT_EQ(Names(*model.ConnectorAt(c)), (std::vector<std::string>{"B", "A"})) << c;
  }
}

TEST(BoardModel, FindHeaderTakesTheFirstHeaderWithTheNumber) {
  BoardModel model;
  model.AddConnector(Make({"A"}, ConnectorKind::OnBoard));
  auto header = Make({"B"}, ConnectorKind::Gpio);
  header->SetHeaderNumber(HeaderNumber::Gpio0);
  Connector* expected = header.get();
  model.AddConnector(std::move(header));
  auto second = Make({"C"}, ConnectorKind::Gpio);
  second->SetHeaderNumber(HeaderNumber::Gpio0);
  model.AddConnector(std::move(second));
  EXPECT_TRUE(expected->IsHeader());
  EXPECT_EQ(model.FindHeader(HeaderNumber::Gpio0), expected);
  EXPECT_EQ(model.FindHeader(HeaderNumber::Gpio1), nullptr);
  EXPECT_EQ(model.FindHeader(HeaderNumber::None), nullptr);  // an on-board group is no header
}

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
