// The tests, the benchmarks and the scripts keep what they write inside the folders they make.
// This test reads every source under tests/, bench/ and scripts/ and names, with its file and
// line, each place that hands a program or an output stream a fixed path outside those
// folders: the null device or a fixed name under /tmp or /var/tmp. A tool given such a path as
// its output file may change it for everyone (iverilog makes its output executable, so a run
// as root leaves the null device unwritable for every other user), and a fixed /tmp name
// meets the runs of other users and of other builds.
//
// What counts as handing the path over:
//   - in C, C++ and Python sources, a string literal that is such a path, alone or after an
//     option ("-o <the null device>", "--output=/tmp/x"); a literal has no other use in these files
//     than to be handed to something (a message that quotes a path, "/tmp/x.cfg: denied",
//     is no path);
//   - in shell scripts and CMake files, the path anywhere outside a comment, except where a
//     shell redirection sends a command's own stream there ("2>/dev/null", "</dev/null"):
//     the shell opens the device without changing it, and nothing else is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

enum class SourceKind { None, Literals, Shell, Cmake };

SourceKind KindOf(const fs::path& file) {
  const std::string name = file.filename().string();
  const std::string extension = file.extension().string();
  if (extension == ".c" || extension == ".cpp" || extension == ".h" || extension == ".py") {
    return SourceKind::Literals;
  }
  if (extension == ".sh" || extension == ".bash") return SourceKind::Shell;
  if (extension == ".cmake" || name == "CMakeLists.txt") return SourceKind::Cmake;
  return SourceKind::None;
}

// The null device, or a name under /tmp or /var/tmp. A mktemp template ("XXXXXX") is no
// fixed name.
const char* const kFixedPath = R"((/dev/null\b|/(?:var/)?tmp/[A-Za-z0-9._][^\s"':;)]*))";

bool IsFixed(const std::string& path) { return path.find("XXXXXX") == std::string::npos; }

// The line without a shell or CMake comment ("#" at the start or after a blank).
std::string WithoutComment(const std::string& line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
      return line.substr(0, i);
    }
  }
  return line;
}

// True when the line hands a fixed path to a program or an output stream (see above).
bool HandsOverAFixedPath(SourceKind kind, const std::string& line) {
  using Matches = std::sregex_iterator;
  if (kind == SourceKind::Literals) {
    static const std::regex literal(std::string(R"(["'](?:-[A-Za-z]|--[A-Za-z-]+=)?)") +
                                    kFixedPath + R"(["'])");
    for (Matches it(line.begin(), line.end(), literal); it != Matches(); ++it) {
      if (IsFixed((*it)[1])) return true;
    }
    return false;
  }
  if (kind == SourceKind::None) return false;
  static const std::regex path(kFixedPath);
  static const std::regex redirection(R"([<>][|&]?\s*["']?$)");
  const std::string code = WithoutComment(line);
  for (Matches it(code.begin(), code.end(), path); it != Matches(); ++it) {
    const auto at = static_cast<std::size_t>(it->position());
    // Only a whole path: "$HOME/tmp/x" is a folder of the user's.
    if (at > 0 && std::string(" \t\"'=<>(,").find(code[at - 1]) == std::string::npos) continue;
    if (!IsFixed((*it)[1])) continue;
    if (kind == SourceKind::Cmake || !std::regex_search(code.substr(0, at), redirection)) {
      return true;
    }
  }
  return false;
}

// A fixture line with the null device in the place of "@NULL@": this file names no output
// path itself, so the check that reads it (and any other) finds none here.
std::string Null(std::string line) {
  const std::size_t at = line.find("@NULL@");
  return line.replace(at, 6, std::string("/dev/") + "null");
}

TEST(FixedPaths, TheCheckTellsAnOutputPathFromARedirection) {
  struct Case {
    SourceKind kind;
    std::string line;
    bool handsOver;
  };
  const std::vector<Case> cases = {
      {SourceKind::Literals, Null(R"(Run({IVERILOG, "-o", "@NULL@", file});)"), true},
      {SourceKind::Literals, Null(R"(Run({IVERILOG, "-o@NULL@", file});)"), true},
      {SourceKind::Literals, Null(R"(freopen("@NULL@", "w", stdout);)"), true},
      {SourceKind::Literals, R"(std::ofstream out("/tmp/brenvale.log");)", true},
      {SourceKind::Literals, R"(args = ['--output=/var/tmp/x.qpf'])", true},
      {SourceKind::Literals, R"(Run({IVERILOG, "-o", dir / "t.vvp", file});)", false},
      {SourceKind::Literals, R"(Show({kError, "text", "/tmp/x.cfg: <denied>"});)", false},
      {SourceKind::Literals, R"(mkdtemp("/tmp/brenvale-test-XXXXXX");)", false},
      {SourceKind::Literals, Null(R"(// iverilog -o @NULL@ chmods the device)"), false},
      {SourceKind::Shell, Null("iverilog -o @NULL@ top.v"), true},
      {SourceKind::Shell, R"(cp out.txt "/tmp/result")", true},
      {SourceKind::Shell, "tool --log=/tmp/tool.log >/dev/null", true},
      {SourceKind::Shell, "cmake --preset default >/dev/null", false},
      {SourceKind::Shell, "dpkg-query -W x 2>/dev/null | grep -q ok", false},
      {SourceKind::Shell, "make >> /dev/null 2>&1 </dev/null", false},
      {SourceKind::Shell, R"(run &>"/dev/null")", false},
      {SourceKind::Shell, R"-(work="$(mktemp -d /tmp/b.XXXXXX)")-", false},
      {SourceKind::Shell, R"(cp out "$HOME/tmp/x" "${work}/tmp/y")", false},
      {SourceKind::Shell, R"-(work="$(mktemp -d)"  # never /tmp/b)-", false},
      {SourceKind::Shell, R"(n=${#jobs[@]} 2>/dev/null)", false},
      {SourceKind::Cmake, Null("add_test(NAME t COMMAND iverilog -o @NULL@ t.v)"), true},
      {SourceKind::Cmake, Null("# iverilog -o @NULL@"), false},
      {SourceKind::None, Null("iverilog -o @NULL@"), false},
  };
  for (const Case& c : cases) EXPECT_EQ(HandsOverAFixedPath(c.kind, c.line), c.handsOver) << c.line;
}

TEST(FixedPaths, NoTestBenchmarkOrScriptWritesOutsideItsOwnFolders) {
  const fs::path root(BRENVALE_SOURCE_DIR);
  // This file's own cases are lines to judge, not uses.
  const fs::path self = root / "tests" / "layering" / "FixedPaths_test.cpp";
  std::vector<std::string> faults;
  std::size_t read = 0;
  for (const char* folder : {"tests", "bench", "scripts"}) {
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const SourceKind kind = KindOf(entry.path());
      if (!entry.is_regular_file() || kind == SourceKind::None) continue;
      if (fs::equivalent(entry.path(), self)) continue;
      ++read;
      std::ifstream in(entry.path());
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        if (!HandsOverAFixedPath(kind, line)) continue;
        faults.push_back(fs::relative(entry.path(), root).generic_string() + ":" +
                         std::to_string(number) + ": " + line);
      }
    }
  }
  EXPECT_GT(read, 0u) << "no source found under " << root;
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

}  // namespace
