// The Quartus project file (.qpf) and its settings file (.qsf): the device, the configuration
// scheme, and every used signal's I/O standard and FPGA pin.
#pragma once

#include <string>

#include "model/BoardModel.h"
#include "platform/Clock.h"

namespace brenvale {

// topName is the project's top-level name (the file-name part of the project path without
// its extension); now is the time stamped into both files.
std::string ComposeProjectFile(const std::string& topName, const LocalDateTime& now);
std::string ComposeSettingsFile(const BoardModel& model, const std::string& topName,
                                const LocalDateTime& now);

}  // namespace brenvale
