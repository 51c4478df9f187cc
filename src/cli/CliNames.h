// The names brenvale-cli takes wherever it asks for a board, a header kind, an I/O standard
// or a voltage class: numbers work, and so do the names the user sees.
#pragma once

#include <string>
#include <vector>

#include "daughter/CardCatalogue.h"
#include "model/Connector.h"
#include "model/IoStandard.h"

namespace brenvale {

// A header kind by its key (KindKey: "gpio40", "fmc-hpc", ...; any case, "-", "_" and spaces
// alike; the key it had before, "gpio", too), its number or the name the pin report gives it;
// a usage error with the closest names for anything else.
ConnectorKind ResolveConnectorKind(const std::string& text);

// An I/O standard by its index (0 to 69) or its name (any case).
IoStandard ResolveIoStandard(const std::string& text);

// A voltage class by its number (1 to 5) or its voltage ("1.5", "1.8", "2.5", "3.0", "3.3",
// with or without " V").
VoltageClass ResolveVoltageClass(const std::string& text);

}  // namespace brenvale
