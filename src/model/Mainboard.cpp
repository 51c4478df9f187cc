/*
 * Holds a board's connectors in insertion order and derives the texts the writers take from the
 * whole board: the extra .qsf configuration block chosen by board id, and the Verilog or VHDL port
 * list. A port list is built in two passes. First one TPinParsing is rebuilt for each connector in
 * turn and its declarations are collected. Then the text is written, so the total number of ports
 * is known before any separator goes out.
 */
#include "model/Mainboard.h"

#include "boards/Boardcatalog.h"
#include "model/Pinparsing.h"

namespace brenvale {

// The model takes ownership. Insertion order is the order FindHeader searches and the order of
// sections in every port list.
void TMainBoard::AddConnector(std::unique_ptr<TConnector> connector) {
  Connectors.push_back(std::move(connector));
}

TConnector* TMainBoard::ConnectorAt(int index) const {
  // A negative or too-large index yields nullptr instead of reaching the vector.
  if (index < 0 || index >= ConnectorCount()) return nullptr;
  return Connectors[static_cast<std::size_t>(index)].get();
}

TConnector* TMainBoard::FindHeader(int32_t headerNumber) const {
  for (const auto& connector : Connectors) {
    // Only connectors whose GetHeader() is 1 are headers. If two share a number, the one added
    // first is returned.
    if (connector->GetHeader() == 1 && connector->GetHeaderNumber() == headerNumber) {
      return connector.get();
    }
  }
  return nullptr;
}

std::string TMainBoard::ExtraQsfAssignments() const {
  // A banner line of '#' and sixty '=' characters. All .qsf text here ends its lines in CRLF.
  const std::string rule = "#" + std::string(60, '=') + "\r\n";
  const std::string head = "\r\n" + rule + "# Configuration scheme/pin \r\n" + rule;
  const std::string confDone = "set_global_assignment -name USE_CONF_DONE SDM_IO16\r\n";
  const std::string coldReset = "set_global_assignment -name USE_HPS_COLD_RESET SDM_IO11\r\n";
  const std::string initDone = "set_global_assignment -name USE_INIT_DONE SDM_IO13\r\n";
  const std::string scheme =
      "set_global_assignment -name STRATIXV_CONFIGURATION_SCHEME \"ACTIVE SERIAL X4\"\r\n"
      "set_global_assignment -name ACTIVE_SERIAL_CLOCK AS_FREQ_100MHZ\r\n"
      "set_global_assignment -name DEVICE_INITIALIZATION_CLOCK OSC_CLK_1_125MHZ\r\n";
  // Ids 44 and 45 get the shared lines without the cold-reset line; 42 adds it; 43 keeps it, drops
  // the init-done line and appends power-management lines. Any other id gives empty text, so
  // callers can append the result unconditionally.
  switch (BoardId) {
    case 44:
    case 45:
      return head + confDone + initDone + scheme + "\r\n";
    case 42:
      return head + confDone + coldReset + initDone + scheme + "\r\n";
    case 43:
      return head + confDone + coldReset + scheme +
             "set_global_assignment -name PWRMGT_VOLTAGE_OUTPUT_FORMAT \"LINEAR FORMAT\"\r\n"
             "set_global_assignment -name PWRMGT_LINEAR_FORMAT_N \"-12\"\r\n"
             "set_global_assignment -name BOARD default\r\n"
             "\r\n";
    default:
      return {};
  }
}

void TMainBoard::SortAllConnectorPins() {
  for (const auto& connector : Connectors) {
    bool sort;
    const int32_t fixed = connector->GetFixedCardId();
    // A fixed card id other than -1 decides alone: ids 40 through 46 keep their order (41 is not
    // sorted, 47 is).
    if (fixed != -1) {
      sort = fixed < 40 || fixed > 46;
    } else {
      // Without a fixed card, the three FMC kinds keep their slot order and every other kind is
      // sorted.
      const int32_t kind = connector->GetKind();
      sort = kind != KindFmcHpc && kind != KindFmcLpc && kind != KindFmcPlus;
    }
    if (sort) connector->SortPins();
  }
}

std::string TMainBoard::BoardDisplayName() const { return BoardDisplayNameOf(BoardId); }

// One port list: a banner per connector, then its declarations. Every declaration but the
// very last of the whole list carries the separator, whichever connectors yield no port.
PortListText ComposePortList(const TMainBoard& model, bool vhdl) {
  // A connector paired with its rendered declarations. Holding every section before writing lets
  // the writer tell which declaration is the last of the whole list.
  struct Section {
    const TConnector* connector;
    std::vector<std::string> decls;
  };
  std::vector<Section> sections;
  sections.reserve(static_cast<std::size_t>(model.ConnectorCount()));
  std::size_t total = 0;
  // One parser serves all connectors, because Build discards the entries of the previous
  // connector.
  TPinParsing parsing;
  for (int c = 0; c < model.ConnectorCount(); ++c) {
    const TConnector* connector = model.ConnectorAt(c);
    parsing.Build(*connector);
    Section section{connector, {}};
    section.decls.reserve(static_cast<std::size_t>(parsing.PortCount()));
    for (int p = 0; p < parsing.PortCount(); ++p) {
      section.decls.push_back(vhdl ? parsing.VhdlPortDecl(p) : parsing.VerilogPortDecl(p));
    }
    total += section.decls.size();
    sections.push_back(std::move(section));
  }

  // Banners read "------------ NAME, caption ------------" for VHDL and use slashes for Verilog.
  // The caption part is left out when the caption is empty.
  const char* const rule = vhdl ? "------------" : "////////////";
  const char* const tail = vhdl ? " ------------\r\n" : " //////////\r\n";
  const char separator = vhdl ? ';' : ',';
  std::string text;
  std::size_t written = 0;
  for (const Section& section : sections) {
    text += "\r\n\t";
    text += rule;
    text += ' ';
    text += section.connector->GetName();
    if (!section.connector->GetCaption().empty()) {
      text += ", ";
      text += section.connector->GetCaption();
    }
    text += tail;
    for (const std::string& decl : section.decls) {
      // The count of written declarations runs across all sections, not per connector.
      ++written;
      text += '\t';
      text += decl;
      // With sections of 2, 0 and 1 ports the total is 3, so the first two declarations get the
      // separator and the third does not. The empty middle connector still gets its banner.
      if (written != total) text += separator;
      text += "\r\n";
    }
  }
  return {std::move(text), total};
}

// Both wrappers keep only the text and drop the port count.
std::string TMainBoard::VerilogPortList() const { return ComposePortList(*this, false).text; }
std::string TMainBoard::VhdlPortList() const { return ComposePortList(*this, true).text; }

}  // namespace brenvale
