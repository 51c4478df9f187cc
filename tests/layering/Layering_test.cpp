// The layer rule: each folder of src/ may include only the layers below it. A layer that
// reaches up (the model including a board, a writer asking a settings block, a front end
// calling a writer past the request) is a fault this test names with its file and line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What each layer may include besides itself.
const std::map<std::string, std::set<std::string>>& AllowedLayers() {
  static const std::map<std::string, std::set<std::string>> allowed = {
      {"platform", {}},
      {"model", {"platform"}},
      {"data", {"model", "platform"}},
      {"daughter", {"data", "model", "platform"}},
      {"settings", {"model", "platform"}},
      {"generate", {"model", "platform"}},
      {"boards", {"data", "model", "daughter", "settings", "platform"}},
      {"project", {"boards", "generate", "settings", "daughter", "data", "model", "platform"}},
      {"config", {"boards", "daughter", "settings", "data", "model", "platform"}},
      {"cli", {"config", "project", "boards", "settings", "daughter", "data", "model", "platform"}},
      {"forms",
       {"config", "project", "boards", "settings", "daughter", "data", "model", "platform"}},
      {"app",
       {"config", "forms", "project", "boards", "settings", "daughter", "data", "model",
        "platform"}},
  };
  return allowed;
}

// Layers below the front ends use the C++ standard library and fmt, which composes their
// texts; the platform layer may also use the operating system's own headers, and the data layer
// the TOML parser of board and card files.
const std::set<std::string>& CoreLayers() {
  static const std::set<std::string> core = {"platform", "model",    "data",
                                             "daughter", "settings", "generate",
                                             "boards",   "project",  "config"};
  return core;
}

struct Include {
  std::string file;
  int line;
  std::string target;  // the text between the quotes or angle brackets
  bool quoted;
};

std::vector<Include> IncludesOf(const fs::path& file, const std::string& shown) {
  static const std::regex pattern(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<Include> includes;
  std::ifstream in(file);
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    std::smatch match;
    if (std::regex_search(text, match, pattern)) {
      includes.push_back({shown, line, match[2].str(), match[1].str() == "\""});
    }
  }
  return includes;
}

// Every include of every source under src/, with the layer of its file.
std::vector<std::pair<std::string, Include>> SourceIncludes() {
  const fs::path src = fs::path(BRENVALE_SOURCE_DIR) / "src";
  std::vector<std::pair<std::string, Include>> all;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".h" && extension != ".cpp") continue;
    const fs::path relative = fs::relative(entry.path(), src);
    const std::string layer = relative.begin()->string();
    for (Include& include : IncludesOf(entry.path(), relative.generic_string())) {
      all.emplace_back(layer, std::move(include));
    }
  }
  return all;
}

TEST(Layering, EveryLayerIncludesOnlyTheLayersBelowIt) {
  const auto& allowed = AllowedLayers();
  std::vector<std::string> faults;
  for (const auto& [layer, include] : SourceIncludes()) {
    ASSERT_TRUE(allowed.count(layer)) << "src/" << layer << " is a folder without a layer rule";
    if (!include.quoted) continue;
    const std::size_t slash = include.target.find('/');
    if (slash == std::string::npos) continue;  // a generated file of the same target
    const std::string target = include.target.substr(0, slash);
    if (target == layer || allowed.at(layer).count(target)) continue;
    faults.push_back(include.file + ":" + std::to_string(include.line) + " includes " +
                     include.target);
  }
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(Layering, TheCoreUsesTheStandardLibraryOnly) {
  std::vector<std::string> faults;
  for (const auto& [layer, include] : SourceIncludes()) {
    if (!CoreLayers().count(layer) || include.quoted) continue;
    const std::string& name = include.target;
    const bool toolkit = name.rfind("Q", 0) == 0 || EndsWith(name, ".hpp");
    const bool system = name.find('/') != std::string::npos || EndsWith(name, ".h");
    const bool parser = layer == "data" && name.rfind("toml++/", 0) == 0;
    const bool formatting = name.rfind("fmt/", 0) == 0;
    if (toolkit || (system && layer != "platform" && !parser && !formatting)) {
      faults.push_back(include.file + ":" + std::to_string(include.line) + " includes <" + name +
                       ">");
    }
  }
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

}  // namespace
