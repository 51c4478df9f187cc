/*
 * Builds the port-list part of Verilog and VHDL top-level files by running a PortAssembler over
 * each connector in turn. The ports are read back either as declarations or as short "direction
 * [max:min] name" strings. ReadTopLevelPorts goes the other way: it scans a generated top file and
 * recovers that short form from each indented declaration line. The two Compose functions wrap the
 * port list in a module or entity skeleton and return the assembler's messages with the text.
 */
#include "generate/HdlWriter.h"

#include "generate/PortAssembler.h"

namespace brenvale {

PortList ComposePortList(const BoardModel& model, HdlLanguage language) {
  const bool vhdl = language == HdlLanguage::Vhdl;
  struct Section {
    const Connector* connector;
    std::vector<std::string> decls;
  };
  std::vector<Section> sections;
  sections.reserve(static_cast<std::size_t>(model.ConnectorCount()));
  std::size_t total = 0;
  // One assembler serves every connector; its ports are read right after each Build, before the
  // next connector is built.
  PortAssembler assembler;
  for (int c = 0; c < model.ConnectorCount(); ++c) {
    const Connector* connector = model.ConnectorAt(c);
    assembler.Build(*connector);
    Section section{connector, {}};
    section.decls.reserve(static_cast<std::size_t>(assembler.PortCount()));
    for (int p = 0; p < assembler.PortCount(); ++p) {
      section.decls.push_back(vhdl ? assembler.VhdlPortDecl(p) : assembler.VerilogPortDecl(p));
    }
    // The total must be known before any text is written, because the separator is left off only
    // after the very last declaration overall.
    total += section.decls.size();
    sections.push_back(std::move(section));
  }

  const char* const rule = vhdl ? "------------" : "////////////";
  const char* const tail = vhdl ? " ------------\r\n" : " //////////\r\n";
  const char separator = vhdl ? ';' : ',';
  PortList list;
  list.portCount = total;
  // The messages are read once, after the last connector has been built.
  list.messages = assembler.Messages();
  std::string& text = list.text;
  std::size_t written = 0;
  // Every connector gets a banner line, even one with no ports.
  for (const Section& section : sections) {
    text += "\r\n\t";
    text += rule;
    text += ' ';
    text += section.connector->Name();
    if (!section.connector->Caption().empty()) {
      text += ", ";
      text += section.connector->Caption();
    }
    text += tail;
    for (const std::string& decl : section.decls) {
      ++written;
      text += '\t';
      text += decl;
      // Example: with two declarations on J1 and one on J2, separators follow only the two J1
      // lines. The J2 line, being last overall, ends bare.
      if (written != total) text += separator;
      text += "\r\n";
    }
  }
  return list;
}

std::vector<std::string> TopLevelPorts(const BoardModel& model) {
  std::vector<std::string> ports;
  PortAssembler assembler;
  for (int c = 0; c < model.ConnectorCount(); ++c) {
    assembler.Build(*model.ConnectorAt(c));
    for (int p = 0; p < assembler.PortCount(); ++p) {
      const PortEntry& entry = assembler.EntryAt(p);
      std::string port(DirectionName(entry.direction));
      if (entry.isBus) {
        // A bus with indexes 0 to 7 named KEY gives "[7:0] KEY" after the direction word; a single
        // pin gives just the name.
        port += " [" + std::to_string(entry.maxIndex) + ":" + std::to_string(entry.minIndex) + "]";
      }
      ports.push_back(port + " " + entry.baseName);
    }
  }
  return ports;
}

namespace {

// The words of a line, split at blanks, tabs and the characters given.
std::vector<std::string_view> Words(std::string_view line, std::string_view separators) {
  std::vector<std::string_view> words;
  std::size_t start = 0;
  // The loop runs one step past the end so that the last word is flushed. Runs of separators
  // produce no empty words.
  for (std::size_t i = 0; i <= line.size(); ++i) {
    const bool split = i == line.size() || line[i] == ' ' || line[i] == '\t' || line[i] == '\r' ||
                       separators.find(line[i]) != std::string_view::npos;
    if (!split) continue;
    if (i > start) words.push_back(line.substr(start, i - start));
    start = i + 1;
  }
  return words;
}

// "input [1:0] KEY," or "KEY :in std_logic_vector(1 downto 0);" as "input [1:0] KEY".
std::string PortOfLine(std::string_view line) {
  std::vector<std::string_view> words = Words(line, ",;:()");
  if (words.size() >= 2 && (words[0] == "input" || words[0] == "output" || words[0] == "inout")) {
    if (words.size() == 2) return std::string(words[0]) + " " + std::string(words[1]);
    // With ':' as a separator, "input [1:0] KEY," splits into input, [1, 0] and KEY, and the range
    // is rejoined with ':'. Verilog lines of any other shape yield nothing.
    if (words.size() == 4 && words[1].front() == '[') {
      return std::string(words[0]) + " " + std::string(words[1]) + ":" + std::string(words[2]) +
             " " + std::string(words[3]);
    }
    return {};
  }
  if (words.size() < 3) return {};
  const std::string_view direction = words[1];
  const char* verilog = direction == "in"      ? "input"
                        : direction == "out"   ? "output"
                        : direction == "inout" ? "inout"
                                               : nullptr;
  if (!verilog) return {};
  if (words.size() == 3 && words[2] == "std_logic") {
    return std::string(verilog) + " " + std::string(words[0]);
  }
  // "KEY :in std_logic_vector(1 downto 0);" splits into KEY, in, std_logic_vector, 1, downto and
  // 0, and becomes "input [1:0] KEY". Only downto ranges are read.
  if (words.size() == 6 && words[2] == "std_logic_vector" && words[4] == "downto") {
    return std::string(verilog) + " [" + std::string(words[3]) + ":" + std::string(words[5]) +
           "] " + std::string(words[0]);
  }
  return {};
}

}  // namespace

std::vector<std::string> ReadTopLevelPorts(std::string_view text) {
  std::vector<std::string> ports;
  while (!text.empty()) {
    // Lines are cut at '\n'; a trailing '\r' is later dropped as a word separator.
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // The declarations of the port list are indented; the header and the banners are not
    // ports.
    if (line.empty() || line[0] != '\t') continue;
    // Tab-indented lines that match neither declaration shape yield an empty string and are
    // skipped.
    if (std::string port = PortOfLine(line); !port.empty()) ports.push_back(std::move(port));
  }
  return ports;
}

// The skeleton matches the driver's Verilog composer, but the assembler's messages are returned
// alongside the text.
ComposedText ComposeVerilogTop(const BoardModel& model, const std::string& topName) {
  const std::string banner = "//" + std::string(55, '=') + "\r\n";
  PortList ports = ComposePortList(model, HdlLanguage::Verilog);
  std::string text;
  text += "\r\n";
  text += banner;
  text += "//  This code is generated by Corvanta Brenvale\r\n";
  text += banner;
  text += "\r\n";
  text += "module " + topName + "(\r\n";
  text += ports.text;
  text += ");\r\n\r\n";
  text += "\r\n\r\n";
  text += banner + "//  REG/WIRE declarations\r\n" + banner;
  text += "\r\n\r\n";
  text += "\r\n\r\n";
  text += banner + "//  Structural coding\r\n" + banner;
  text += "\r\n\r\n";
  text += "\r\nendmodule\r\n";
  return {std::move(text), std::move(ports.messages)};
}

ComposedText ComposeVhdlTop(const BoardModel& model, const std::string& topName) {
  const std::string banner = std::string(57, '-') + "\r\n";
  PortList ports = ComposePortList(model, HdlLanguage::Vhdl);
  std::string text;
  text += "\r\n";
  text += banner;
  text += "--  This code is generated by Corvanta Brenvale\r\n";
  text += banner;
  text += "\r\n";
  text += "library ieee;\r\n";
  text += "use ieee.std_logic_1164.all;\r\n";
  text += "\r\n";
  text += "entity " + topName + " is\r\n";
  // With at least one port, the list is wrapped in a "port ( ... );" clause.
  if (ports.portCount > 0) {
    text += "port\r\n";
    text += "(\r\n";
    text += ports.text;
    text += ");\r\n\r\n";
  } else {
    // VHDL forbids an empty port clause: an entity without ports has none; the connector
    // banners stay as comments.
    text += ports.text;
    text += "\r\n";
  }
  text += "end " + topName + ";\r\n";
  text += "\r\n\r\n";
  text += banner + "--  Structural coding\r\n" + banner;
  text += "\r\n\r\n";
  text += "architecture rtl of " + topName + " is\r\n";
  text += "\r\n-- declare --\r\n\r\n";
  text += "begin\r\n";
  text += "\r\n-- body --\r\n\r\n";
  text += "end rtl;\r\n";
  text += "\r\n";
  return {std::move(text), std::move(ports.messages)};
}

}  // namespace brenvale
