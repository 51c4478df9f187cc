// SHA-256 against the standard's test vectors and against sha256sum at the lengths where the
// padding changes, and the processor's SHA instructions against the portable rounds for every
// length around the block boundaries.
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
      {std::string(1000000, 'a'),
       "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Sha256Hex(c.message), c.digest) << c.message.size() << " bytes";
    EXPECT_EQ(PortableSha256Hex(c.message), c.digest) << c.message.size() << " bytes";
  }
}

// The bytes (i * 131 + 7) mod 256: every byte value, half of them above 0x7f.
std::string Pattern(std::size_t length) {
  std::string message;
  for (std::size_t i = 0; i < length; ++i) message += static_cast<char>((i * 131 + 7) & 0xff);
  return message;
}

// The padding: 55 bytes leave room for the 0x80 byte and the length in the last block, 56 to
// 63 do not (a block of padding follows), 64 fill the block; the same again one block on.
// The digests are sha256sum's of the same bytes.
TEST(Sha256, LengthsWhereThePaddingChangesAgreeWithSha256sum) {
  struct Case {
    std::size_t length;
    const char* digest;
  };
  const Case cases[] = {
      {55, "16ed9c4697ca11d5f6fb25ea7900252dd4cb97215d7f6d0b2bb3e2a86ac0ec72"},
      {56, "939ada93b2fe1e9c596d767bb408567c83e253667f0b25e5be8e16f35f2cbac9"},
      {57, "ab84281f3b181e6cfc7cf870c7f3e7912be6fd1ac49c7dd6b21f6c25bb9a5eaa"},
      {63, "6073f83b09ae82016cdbe24c18996c48f0eaa08ca675d0f6b90b807fc29e0149"},
      {64, "b337ba9b0c69c391364e985fdcb23a889887e59800832c92fbfa22b8a3c40304"},
      {65, "9d6a3fb113b586b4ab97bc11c993a27bd9b7bbcb756e0646083dc47a679600e6"},
      {119, "9773fbac8194c3d789af101b49b6a26073076895ef6e0f658432849dd477a43f"},
      {120, "070a538f085dd94821d4dc197c5c8b791051891d4fa2a1bf25d3c275236676f7"},
      {127, "5072b7a9a4cda7f6d80f1eff09b8b9653201dba22319daf32c6c05339d57f483"},
      {128, "485a94e53eba9717a5d8b7b4489cad92a752f1c5722e7dfd29dd164b7c438d11"},
  };
  for (const Case& c : cases) {
    const std::string message = Pattern(c.length);
    EXPECT_EQ(Sha256Hex(message), c.digest) << c.length << " bytes";
    EXPECT_EQ(PortableSha256Hex(message), c.digest) << c.length << " bytes";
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
