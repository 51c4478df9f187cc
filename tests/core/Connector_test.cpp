#include "model/Connector.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/Mainboard.h"

namespace brenvale {
namespace {

// A connector with one slot per name; "-" is an empty slot.
std::unique_ptr<TConnector> Make(const std::vector<std::string>& names, int32_t kind = 0) {
  auto connector = std::make_unique<TConnector>("T", "", kind, -1);
  for (const std::string& name : names) {
    connector->AddPin(name == "-" ? nullptr : std::make_unique<TPin>(name, "A1", Input, 7, 0.0));
  }
  return connector;
}

std::vector<std::string> Names(const TConnector& connector) {
  std::vector<std::string> names;
  for (int i = 0; i < connector.PinCount(); ++i) {
    const TPin* pin = connector.PinAt(i);
    names.push_back(pin ? pin->GetName() : "-");
  }
  return names;
}

TEST(Connector, SortPinsGroupsBusesByNumericIndexAndKeepsEmptySlots) {
  struct Case {
    std::vector<std::string> in;
    std::vector<std::string> out;
  };
  const std::vector<Case> cases = {
      {{"GPIO_D[10]", "GPIO_D[2]", "KEY[0]", "GPIO_D[1]"},
       {"GPIO_D[1]", "GPIO_D[2]", "GPIO_D[10]", "KEY[0]"}},
      {{"B", "-", "A"}, {"A", "-", "B"}},
      {{"SD_CLK", "SD_DATA[0]", "SD_DATA[1]", "SD_DATA[2]", "SD_DATA[3]", "SD_CMD"},
       {"SD_CLK", "SD_CMD", "SD_DATA[0]", "SD_DATA[1]", "SD_DATA[2]", "SD_DATA[3]"}},
      // Byte order: upper case before lower case, a prefix before its extensions.
      {{"led", "LED", "LEDR", "LE"}, {"LE", "LED", "LEDR", "led"}},
      {{"-", "-"}, {"-", "-"}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    auto connector = Make(c.in);
    connector->SortPins();
    EXPECT_EQ(Names(*connector), c.out);
  }
}

TEST(Connector, SortedPinsKeepTheirHeaderPinNumbers) {
  TConnector header("GPIO_D", "", KindGpio, -1);
  header.AddPin(std::make_unique<TPin>("D[1]", InOut, 7, 1));
  header.AddPin(std::make_unique<TPin>("D[0]", InOut, 7, 2));
  header.SortPins();
  EXPECT_EQ(header.PinAt(0)->GetName(), "D[0]");
  EXPECT_EQ(header.PinAt(0)->GetHeaderPin(), 2);
}

TEST(Connector, UsedPinCountSkipsEmptySlotsAndUnusedPinsButCountsPlaceholders) {
  TConnector connector("C", "", 0, -1);
  connector.AddPin(nullptr);
  connector.AddPin(std::make_unique<TPin>("A", None, 7, 1));
  connector.AddPin(std::make_unique<TPin>("", Unassigned, NoIoStandard, 2));
  connector.AddPin(std::make_unique<TPin>("B", Output, 7, 3));
  EXPECT_EQ(connector.PinCount(), 4);
  EXPECT_EQ(connector.UsedPinCount(), 2);
  EXPECT_EQ(connector.PinAt(0), nullptr);
  EXPECT_EQ(connector.PinAt(4), nullptr);
  EXPECT_EQ(connector.PinAt(-1), nullptr);
}

TEST(Connector, KindNames) {
  struct Case {
    int32_t kind;
    const char* name;
  };
  for (const Case& c :
       {Case{0, ""}, Case{1, "HSMC"}, Case{3, "GPIO"}, Case{4, "GPIO"}, Case{9, "FMC LPC"},
        Case{10, "FMC Plus"}, Case{11, "ZRK 2x6"},
        Case{13, "CORVNATA DDR4 SODIMM  Interface with ECC"}, Case{16, ""}, Case{-1, ""}}) {
    EXPECT_EQ(TConnector::KindName(c.kind), c.name) << c.kind;
  }
}

TEST(MainBoard, SortAllConnectorPinsKeepsFmcSlotOrder) {
  TMainBoard model;
  for (int32_t kind : {KindHsmc, KindFmcHpc, KindFmcLpc, KindFmcPlus}) {
    model.AddConnector(Make({"B", "A"}, kind));
  }
  model.SortAllConnectorPins();
  EXPECT_EQ(Names(*model.ConnectorAt(0)), (std::vector<std::string>{"A", "B"}));
  for (int c = 1; c < 4; ++c) {
    EXPECT_EQ(Names(*model.ConnectorAt(c)), (std::vector<std::string>{"B", "A"})) << c;
  }
}

TEST(MainBoard, FindHeaderTakesTheFirstHeaderWithTheNumber) {
  TMainBoard model;
  model.AddConnector(Make({"A"}));
  auto header = Make({"B"}, KindGpio);
  header->SetHeader(1);
  header->SetHeaderNumber(16);
  TConnector* expected = header.get();
  model.AddConnector(std::move(header));
  EXPECT_EQ(model.FindHeader(16), expected);
  EXPECT_EQ(model.FindHeader(17), nullptr);
  EXPECT_EQ(model.FindHeader(0), nullptr);  // an on-board group is no header
}

TEST(MainBoard, ExtraQsfAssignmentsDependOnTheBoard) {
  struct Case {
    int32_t board;
    bool initDone;
    bool coldReset;
    bool powerFormat;
  };
  for (const Case& c : {Case{44, true, false, false}, Case{45, true, false, false},
                        Case{42, true, true, false}, Case{43, false, true, true}}) {
    TMainBoard model;
    model.SetBoardId(c.board);
    const std::string text = model.ExtraQsfAssignments();
    EXPECT_EQ(text.find("USE_INIT_DONE") != std::string::npos, c.initDone) << c.board;
    EXPECT_EQ(text.find("USE_HPS_COLD_RESET") != std::string::npos, c.coldReset) << c.board;
    EXPECT_EQ(text.find("PWRMGT_LINEAR_FORMAT_N \"-12\"") != std::string::npos, c.powerFormat);
    EXPECT_EQ(text.rfind("\r\n\r\n"), text.size() - 4) << "ends with an empty line";
  }
  TMainBoard none;
  EXPECT_EQ(none.ExtraQsfAssignments(), "");
  EXPECT_EQ(none.ConnectorCount(), 0);
  none.SortAllConnectorPins();
}

TEST(MainBoard, ExtraQsfAssignmentsOfOrvelInFull) {
  TMainBoard model;
  model.SetBoardId(44);
  const std::string rule = "#============================================================\r\n";
  EXPECT_EQ(model.ExtraQsfAssignments(),
            "\r\n" + rule + "# Configuration scheme/pin \r\n" + rule +
                "set_global_assignment -name USE_CONF_DONE SDM_IO16\r\n"
                "set_global_assignment -name USE_INIT_DONE SDM_IO13\r\n"
                "set_global_assignment -name STRATIXV_CONFIGURATION_SCHEME \"ACTIVE SERIAL X4\"\r\n"
                "set_global_assignment -name ACTIVE_SERIAL_CLOCK AS_FREQ_100MHZ\r\n"
                "set_global_assignment -name DEVICE_INITIALIZATION_CLOCK OSC_CLK_1_125MHZ\r\n"
                "\r\n");
}

TEST(MainBoard, BoardDisplayNames) {
  struct Case {
    int32_t id;
    const char* name;
  };
  for (const Case& c : {Case{42, "Vardon"}, Case{43, "Tamsel"}, Case{44, "Orvel"},
                        Case{45, "Kestrin"}, Case{29, ""}, Case{0, ""}, Case{46, ""}}) {
    TMainBoard model;
    model.SetBoardId(c.id);
    EXPECT_EQ(model.BoardDisplayName(), c.name) << c.id;
  }
  for (int32_t id : {1, 28, 30, 41, 50, 100, 101}) {
    TMainBoard model;
    model.SetBoardId(id);
    EXPECT_FALSE(model.BoardDisplayName().empty()) << id;
  }
}

}  // namespace
}  // namespace brenvale
