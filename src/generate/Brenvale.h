// TBrenvale: the generation driver. It checks the model, orders each connector's pins and
// writes the project's files into the folder of the project path, stopping at the first step
// that fails: .qpf, .qsf, the top-level .v or .vhd, the support modules, .sdc and the .htm pin
// report. Each writer composes its whole text first (a pure function of the model, the names
// and the time) and then replaces its file in one step.
#pragma once

#include <string>

#include "model/Mainboard.h"
#include "platform/Host.h"

namespace brenvale {

class TBrenvale {
 public:
  // True when every file was written. A model that fails the check writes nothing.
  bool Build(TMainBoard& model, const std::string& projectPath, bool vhdl);

  // The model check: every pin name is a plain name or a bus member "BASE[n]", every used pin
  // has a valid HDL name of at most 128 characters, no two used pins share an FPGA location and
  // no two connectors give the top level the same port name. Shows nothing; the reason of a
  // refusal is in *problem.
  static bool CheckModel(const TMainBoard& model, std::string* problem = nullptr);

  bool WriteProjectFile(const std::string& path);
  bool WriteSettingsFile(const TMainBoard& model, const std::string& path);
  bool WriteVerilogTop(const TMainBoard& model, const std::string& path);
  bool WriteVhdlTop(const TMainBoard& model, const std::string& path);
  bool ExportIpFiles(const TMainBoard& model, const std::string& projectFolder);
  bool ExportResource(const std::string& filePath, const std::string& resourceName);
  bool WriteTimingConstraints(const TMainBoard& model, const std::string& path);
  bool WritePinReport(const TMainBoard& model, const std::string& path);
};

// The texts of the generated files. topName is the project's top-level name (the file-name
// part of the project path without its extension).
std::string ComposeProjectFile(const std::string& topName, const LocalDateTime& now);
std::string ComposeSettingsFile(const TMainBoard& model, const std::string& topName,
                                const LocalDateTime& now);
std::string ComposeVerilogTop(const TMainBoard& model, const std::string& topName);
std::string ComposeVhdlTop(const TMainBoard& model, const std::string& topName);
std::string ComposeTimingConstraints(const TMainBoard& model);
std::string ComposePinReport(const TMainBoard& model);

// The files the support-module step writes for a board, in order, with their resources.
struct SupportModule {
  const char* fileName;
  const char* resourceName;
};
std::vector<SupportModule> SupportModulesFor(int32_t boardId);

// The extensions of the generated files, in the order of the run.
inline constexpr const char* kGeneratedExtensions[] = {".qpf", ".qsf", ".v",
                                                       ".vhd", ".sdc", ".htm"};

}  // namespace brenvale
