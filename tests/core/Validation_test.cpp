#include "boards/Inputcheck.h"

#include <gtest/gtest.h>

namespace brenvale {
namespace {

TEST(InputCheck, ProjectNames) {
  struct Case {
    std::string name;
    const char* message;  // "" when accepted, else a part of the message
  };
  const std::vector<Case> cases = {
      {"Orvel", ""},
      {"blink_2", ""},
      {std::string(127, 'a'), ""},
      {"", "Project Name cannot be empty."},
      {std::string(128, 'a'), "at most 127"},
      {"a/b", "path separator"},
      {"a\\b", "path separator"},
      {"..", "path separator or \"..\""},
      {"my project", "only letters, digits and '_'"},
      {"my-project", "only letters, digits and '_'"},
      {"2fast", "begin with a letter"},
      {"_x", "begin with a letter"},
      {"a__b", "two underscores"},
      {"top_", "ends with an underscore"},
      {"entity", "reserved word"},
      {"Module", "reserved word"},
      {"caf\xc3\xa9", "a byte 195"},
  };
  for (const Case& c : cases) {
    std::string message;
    EXPECT_EQ(CheckProjectName(c.name, &message), *c.message == '\0') << c.name;
    if (*c.message) {
      EXPECT_NE(message.find(c.message), std::string::npos) << c.name << ": " << message;
    }
  }
}

TEST(InputCheck, Prefixes) {
  struct Case {
    std::string prefix;
    int32_t card;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"", 1, ""},
      {"P0_", 1, ""},
      {"cam", 12, ""},
      {"in_", 1, ""},  // a reserved word as the start of a longer name is fine
      {"P 0", 1, "only letters, digits and '_'"},
      {"P[0]", 1, "only letters, digits and '_'"},
      {"P-", 1, "only letters, digits and '_'"},
      {"0P", 1, "begin with a letter"},
      {"_P", 1, "begin with a letter"},
      {"P__", 1, "two underscores"},
      {std::string(127, 'P'), 1, "at most 128"},
      {std::string(128, 'P'), 1, "at most 127"},
      {"P0_", 0, ""},
  };
  for (const Case& c : cases) {
    std::string message;
    EXPECT_EQ(CheckPrefix(c.prefix, c.card, 44, "GPIO header", &message), *c.message == '\0')
        << c.prefix;
    if (*c.message) {
      EXPECT_NE(message.find(c.message), std::string::npos) << c.prefix << ": " << message;
      EXPECT_NE(message.find("GPIO header"), std::string::npos) << message;
    }
  }
}

}  // namespace
}  // namespace brenvale
