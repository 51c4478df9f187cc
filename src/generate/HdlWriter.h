// The top-level design file: a Verilog module or a VHDL entity whose ports are exactly the
// used signals of the model, connector by connector, buses folded into vectors.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/BoardModel.h"
#include "platform/Message.h"

namespace brenvale {

enum class HdlLanguage { Verilog, Vhdl };

// A composed text with what composing it reported.
struct ComposedText {
  std::string text;
  std::vector<Message> messages;
};

// The port list: a banner per connector, then its declarations; every declaration but the
// very last of the whole list carries the separator.
struct PortList {
  std::string text;
  std::size_t portCount = 0;
  std::vector<Message> messages;  // what the port assembler reported
};
PortList ComposePortList(const BoardModel& model, HdlLanguage language);

// The ports of the top level in one language-neutral form each, "input CLOCK_50" or
// "output [9:0] LED", in the order of the port list: what a regeneration compares.
std::vector<std::string> TopLevelPorts(const BoardModel& model);
// The ports of a top-level file this writer wrote (Verilog or VHDL), in the same form; a file
// changed by hand gives whatever of its port list still reads as such.
std::vector<std::string> ReadTopLevelPorts(std::string_view text);

// The whole top-level file of the project whose top-level name is topName.
ComposedText ComposeVerilogTop(const BoardModel& model, const std::string& topName);
ComposedText ComposeVhdlTop(const BoardModel& model, const std::string& topName);

}  // namespace brenvale
