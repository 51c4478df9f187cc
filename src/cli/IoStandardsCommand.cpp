// brenvale-cli io-standards: the I/O standards by index and name, as the project files name
// them; every option that takes one takes either.
#include <fmt/format.h>

#include <iostream>
#include <memory>

#include "cli/CliSupport.h"

namespace brenvale {
namespace {

int RunIoStandards(bool json) {
  if (json) {
    JsonObject out = JsonObject::array();
    for (int32_t index = 0; index < kIoStandardCount; ++index) {
      out.push_back({{"index", index},
                     {"name", std::string(IoStandardName(static_cast<IoStandard>(index)))}});
    }
    std::cout << Json(out) << "\n";
    return kExitOk;
  }
  for (int32_t index = 0; index < kIoStandardCount; ++index) {
    std::cout << fmt::format("{:2}  {}\n", index, IoStandardName(static_cast<IoStandard>(index)));
  }
  return kExitOk;
}

}  // namespace

Command AddIoStandardsCommand(CLI::App& parent) {
  auto json = std::make_shared<bool>(false);
  CLI::App* command =
      parent.add_subcommand("io-standards", "List the I/O standards by index and name");
  auto define = [=] { command->add_flag("--json", *json, "Print JSON: [{index, name}]"); };
  return {command, define, [json] { return RunIoStandards(*json); }};
}

}  // namespace brenvale
