/*
 * Checks that the Quartus settings and project composers turn a board model, a top-level name and
 * a time into CRLF-terminated assignment text. The first test checks which device filter lines
 * appear for which device fields. It also checks the lines written for a pin without a location, a
 * pin with an unnamed standard value and an unassigned pin. The second test checks that the
 * top-level name and the formatted time reach both files.
 */
#include "generate/QuartusFiles.h"

#include <gtest/gtest.h>

#include <memory>

namespace brenvale {
namespace {

TEST(QuartusFiles, SettingsFileLinesForUnusualPins) {
  BoardModel model;
  // An empty third device field with 672 and "3": only the pin count and speed grade filter lines
  // are expected.
  model.SetDevice({"F", "D", "", 672, "3"});
  auto group = std::make_unique<Connector>("G", "", ConnectorKind::OnBoard);
  group->AddPin(std::make_unique<Pin>("NOLOC", "", PinDirection::Output, IoStandard::Lvcmos3V3));
  group->AddPin(
      std::make_unique<Pin>("BADSTD", "B2", PinDirection::Output, static_cast<IoStandard>(70)));
  group->AddPin(
      std::make_unique<Pin>("PLACEHOLDER", "C3", PinDirection::Unassigned, IoStandard::NoStandard));
  model.AddConnector(std::move(group));
  const std::string qsf = ComposeSettingsFile(model, "t", {});
  EXPECT_EQ(qsf.find("DEVICE_FILTER_PACKAGE"), std::string::npos);
  EXPECT_NE(qsf.find("DEVICE_FILTER_PIN_COUNT 672\r\n"), std::string::npos);
  EXPECT_NE(qsf.find("DEVICE_FILTER_SPEED_GRADE 3\r\n"), std::string::npos);
  EXPECT_NE(qsf.find("IO_STANDARD \"3.3-V LVCMOS\" -to NOLOC\r\n"), std::string::npos);
  // A second search past the first hit finds no other NOLOC, so that pin gets its IO_STANDARD line
  // and nothing more.
  EXPECT_EQ(qsf.find("NOLOC", qsf.find("NOLOC") + 1), std::string::npos) << "no location line";
  EXPECT_EQ(qsf.find("PIN_ -to"), std::string::npos);
  // The composer writes what it is given; the model check keeps such a pin out of a project.
  EXPECT_NE(qsf.find("IO_STANDARD \"\" -to BADSTD\r\n"), std::string::npos);
  EXPECT_EQ(qsf.find("PLACEHOLDER"), std::string::npos);

  // Now only the package is set and the pin count is 0, so each filter line appears only when its
  // own field is set.
  model.SetDevice({"F", "D", "VPBGA", 0, ""});
  const std::string filters = ComposeSettingsFile(model, "t", {});
  EXPECT_NE(filters.find("DEVICE_FILTER_PACKAGE VPBGA\r\n"), std::string::npos);
  EXPECT_EQ(filters.find("DEVICE_FILTER_PIN_COUNT"), std::string::npos);
  EXPECT_EQ(filters.find("DEVICE_FILTER_SPEED_GRADE"), std::string::npos);
}

TEST(QuartusFiles, BothFilesCarryTheTopLevelNameAndTheTime) {
  const LocalDateTime now{2026, 1, 2, 3, 4, 5};
  EXPECT_EQ(ComposeProjectFile("blink", now),
            "DATE = \"03:04:05 01 02, 2026\"\r\nQUARTUS_VERSION = \"24.3\"\r\n\r\n# Revisions\r\n"
            "\r\nPROJECT_REVISION = \"blink\"\r\n");
  const std::string qsf = ComposeSettingsFile(BoardModel(), "blink", now);
  EXPECT_NE(qsf.find("TOP_LEVEL_ENTITY \"blink\"\r\n"), std::string::npos);
  // The settings file writes the same time as the project file, but with no space after the comma.
  EXPECT_NE(qsf.find("PROJECT_CREATION_TIME_DATE \"03:04:05 01 02,2026\"\r\n"), std::string::npos);
  EXPECT_NE(qsf.find("SDC_FILE blink.sdc\r\n"), std::string::npos);
}

}  // namespace
}  // namespace brenvale
