// SHA-256 against the standard's test vectors, and the processor's SHA instructions against the
// portable rounds for every length around the block boundaries.
#include "platform/Sha256.h"

#include <gtest/gtest.h>

#include <string>

namespace brenvale {
namespace {

TEST(Sha256, TheStandardsTestVectors) {
  struct Case {
    std::string message;
    const char* digest;
  };
  const Case cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqr"
       "lmnopqrsmnopqrstnopqrstu",
       "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Sha256Hex(c.message), c.digest) << c.message.size() << " bytes";
    EXPECT_EQ(PortableSha256Hex(c.message), c.digest) << c.message.size() << " bytes";
  }
}

TEST(Sha256, BothWaysAgreeAtEveryLengthAroundTheBlocks) {
  std::string message;
  for (int length = 0; length < 300; ++length) {
    EXPECT_EQ(Sha256Hex(message), PortableSha256Hex(message)) << length << " bytes";
    message += static_cast<char>((length * 131 + 7) & 0xff);
  }
}

}  // namespace
}  // namespace brenvale
