/*
 * Builds the text of a timing-constraints file with CRLF line endings. It starts with a banner,
 * then one create_clock line for each clock pin, then fixed section headings, some carrying a
 * derive command, each followed by three blank lines.
 */
#include "generate/TimingWriter.h"

namespace brenvale {

std::string ComposeTimingConstraints(const BoardModel& model) {
  const std::string stars = "#" + std::string(62, '*') + "\r\n";
  const std::string gap = "\r\n\r\n\r\n";
  // Each heading is a star rule, then "# " and the title, then a second star rule.
  auto section = [&](const char* title) { return stars + "# " + title + "\r\n" + stars; };
  std::string text;
  text += stars;
  text += "# This .sdc file is created by Corvanta Tool.\r\n";
  text += "# Users are recommended to modify this file to match users logic.\r\n";
  text += stars;
  text += "\r\n";
  text += section("Create Clock");
  for (int c = 0; c < model.ConnectorCount(); ++c) {
    const Connector& connector = *model.ConnectorAt(c);
    for (int s = 0; s < connector.PinCount(); ++s) {
      const Pin* pin = connector.PinAt(s);
      // Empty slots, non-clock pins and clock pins without clock text give no line; pins come in
      // connector order, then in slot order.
      if (!pin || !pin->IsClock() || pin->ClockText().empty()) continue;
      // A pin CLK with clock text 20 gives: create_clock -period "20" [get_ports CLK].
      text +=
          "create_clock -period \"" + pin->ClockText() + "\" [get_ports " + pin->Name() + "]\r\n";
    }
  }
  text += "\r\n";
  text += section("Create Generated Clock") + "derive_pll_clocks\r\n" + gap;
  text += section("Set Clock Latency") + gap;
  text += section("Set Clock Uncertainty") + "derive_clock_uncertainty\r\n" + gap;
  text += section("Set Input Delay") + gap;
  text += section("Set Output Delay") + gap;
  for (const char* title :
       {"Set Clock Groups", "Set False Path", "Set Multicycle Path", "Set Maximum Delay",
        "Set Minimum Delay", "Set Input Transition", "Set Load"}) {
    text += section(title) + gap;
  }
  return text;
}

}  // namespace brenvale
