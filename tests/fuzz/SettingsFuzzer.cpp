// libFuzzer target: arbitrary bytes as every board's settings block. A block the loaded-block
// check and the input checks accept is generated in memory, and the project is cross-checked:
// every top-level port has exactly one location assignment, no location is assigned twice,
// and every clock input has its constraint.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "boards/BoardRegistry.h"
#include "generate/HdlWriter.h"
#include "generate/ModelCheck.h"
#include "generate/ProjectWriter.h"
#include "platform/AsciiText.h"
#include "project/Validation.h"

namespace brenvale {
namespace {

[[noreturn]] void Fault(const std::string& what) {
  std::fprintf(stderr, "cross-check failed: %s\n", what.c_str());
  std::abort();
}

// The lines of a text with CR LF line ends.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

// Every port member the Verilog top level declares: "D[3]" for each bit of a vector, the name
// of a scalar. A declaration is "<direction>\t\t<range>\t\t<name>" after a tab.
std::set<std::string> DeclaredMembers(const std::string& verilog) {
  std::set<std::string> members;
  for (std::string line : Lines(verilog)) {
    if (line.rfind("\tinput", 0) != 0 && line.rfind("\toutput", 0) != 0 &&
        line.rfind("\tinout", 0) != 0) {
      continue;
    }
    if (!line.empty() && line.back() == ',') line.pop_back();
    const std::string name = line.substr(line.find_last_of('\t') + 1);
    const std::size_t open = line.find('[');
    if (open == std::string::npos) {
      members.insert(ToUpperAscii(name));
      continue;
    }
    const int high = std::atoi(line.c_str() + open + 1);
    const int low = std::atoi(line.c_str() + line.find(':', open) + 1);
    for (int i = low; i <= high; ++i) {
      members.insert(ToUpperAscii(name) + "[" + std::to_string(i) + "]");
    }
  }
  return members;
}

void CrossCheck(const BoardModel& model, const std::vector<GeneratedFile>& files) {
  std::map<std::string, const GeneratedFile*> byExtension;
  for (const GeneratedFile& file : files) {
    byExtension[file.path.substr(file.path.rfind('.'))] = &file;
  }
  const std::set<std::string> members = DeclaredMembers(byExtension.at(".v")->bytes);
  std::map<std::string, int> assigned;
  std::set<std::string> locations;
  const std::string kLocation = "set_location_assignment PIN_";
  for (const std::string& line : Lines(byExtension.at(".qsf")->bytes)) {
    if (line.rfind(kLocation, 0) != 0) continue;
    const std::size_t to = line.find(" -to ");
    const std::string location = line.substr(kLocation.size(), to - kLocation.size());
    if (!locations.insert(location).second) Fault("location " + location + " assigned twice");
    ++assigned[ToUpperAscii(line.substr(to + 5))];
  }
  for (const std::string& member : members) {
    if (assigned[member] != 1) {
      Fault("port " + member + " has " + std::to_string(assigned[member]) + " locations");
    }
  }
  for (const auto& [name, count] : assigned) {
    if (!members.count(name)) Fault("location assigned to " + name + ", which is no port");
  }
  const std::string& sdc = byExtension.at(".sdc")->bytes;
  for (int c = 0; c < model.ConnectorCount(); ++c) {
    const Connector& connector = *model.ConnectorAt(c);
    for (int s = 0; s < connector.PinCount(); ++s) {
      const Pin* pin = connector.PinAt(s);
      if (!pin || !pin->IsUsed() || !pin->IsClock()) continue;
      if (sdc.find("[get_ports " + pin->Name() + "]") == std::string::npos) {
        Fault("clock input " + pin->Name() + " has no constraint");
      }
    }
  }
}

void RunBoard(BoardId id, const uint8_t* data, std::size_t size) {
  std::unique_ptr<Board> board = MakeBoard(id);
  std::string bytes(reinterpret_cast<const char*>(data), size);
  bytes.resize(board->Settings().BlockSize(), '\0');
  board->Settings().Decode(bytes);
  board->Settings().StampOwnBoard();
  if (!board->LoadedBlockProblem().empty()) return;
  if (ValidateChoices(*board, CheckScope::Generating, "top.qpf")) return;
  BoardModel model;
  board->BuildProjectModel(model);
  if (const std::string problem = ModelProblem(model); !problem.empty()) {
    Fault("the checks passed a block the model check refuses: " + problem);
  }
  model.SortAllConnectorPins();
  CrossCheck(model, ComposeProjectFiles(model, "top.qpf", HdlLanguage::Verilog, {}));
}

}  // namespace
}  // namespace brenvale

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  for (const brenvale::BoardInfo* info : brenvale::DefinedBoards()) {
    brenvale::RunBoard(info->id, data, size);
  }
  return 0;
}
