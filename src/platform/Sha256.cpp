/*
 * Computes the SHA-256 digest of a byte string as 64 lowercase hex characters. Hex sets the
 * starting state, compresses the whole 64-byte blocks, then builds the padded tail and compresses
 * it too. The compression is done either by CompressPortable or, on x86-64 with GCC or Clang, by
 * the processor's SHA instructions. Sha256Hex picks between them once, from CPUID, and
 * PortableSha256Hex always takes the portable path, so both must give the same digest for every
 * input.
 */
#include "platform/Sha256.h"

#include <array>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <cpuid.h>
#include <immintrin.h>
// Set only for x86-64 builds with GCC or Clang; every other build has just the portable
// compression.
#define BRENVALE_SHA_EXTENSIONS 1
#endif

namespace brenvale {
namespace {

// The 64 per-round constants, one added in each round. The 16-byte alignment is needed because the
// SHA path reads them four at a time with an aligned load.
alignas(16) constexpr std::array<uint32_t, 64> kRound = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

using State = std::array<uint32_t, 8>;

// Callers pass only 2 to 25; a count of 0 would shift by 32.
constexpr uint32_t Rotate(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

// The compression function over whole 64-byte blocks, one round at a time.
void CompressPortable(State& state, const unsigned char* data, std::size_t blocks) {
  for (; blocks > 0; --blocks, data += 64) {
    uint32_t w[64];
    // The 16 message words are read big-endian, most significant byte first.
    for (int i = 0; i < 16; ++i) {
      w[i] = static_cast<uint32_t>(data[4 * i]) << 24 |
             static_cast<uint32_t>(data[4 * i + 1]) << 16 |
             static_cast<uint32_t>(data[4 * i + 2]) << 8 | data[4 * i + 3];
    }
    // Extends the schedule to 64 words, each one from four earlier words.
    for (int i = 16; i < 64; ++i) {
      const uint32_t s0 = Rotate(w[i - 15], 7) ^ Rotate(w[i - 15], 18) ^ (w[i - 15] >> 3);
      const uint32_t s1 = Rotate(w[i - 2], 17) ^ Rotate(w[i - 2], 19) ^ (w[i - 2] >> 10);
      w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    uint32_t e = state[4], f = state[5], g = state[6], h = state[7];
    // Each round uses one constant and one schedule word and moves the eight working words down by
    // one.
    for (int i = 0; i < 64; ++i) {
      const uint32_t t1 = h + (Rotate(e, 6) ^ Rotate(e, 11) ^ Rotate(e, 25)) +
                          ((e & f) ^ (~e & g)) + kRound[static_cast<std::size_t>(i)] + w[i];
      const uint32_t t2 =
          (Rotate(a, 2) ^ Rotate(a, 13) ^ Rotate(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
      h = g;
      g = f;
      f = e;
      e = d + t1;
      d = c;
      c = b;
      b = a;
      a = t1 + t2;
    }
    // The block's result is added to the state it started from, and the sum feeds the next block.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
    state[5] += f;
    state[6] += g;
    state[7] += h;
  }
}

#ifdef BRENVALE_SHA_EXTENSIONS
// The same with the processor's SHA instructions: four rounds per pair of instructions, the
// message schedule four words at a time. The state is kept as the instructions want it, the
// words A, B, E, F in one register and C, D, G, H in the other.
__attribute__((target("sha,sse4.1"))) void CompressWithShaInstructions(State& state,
                                                                       const unsigned char* data,
                                                                       std::size_t blocks) {
  // A byte shuffle mask that gives each loaded word the same big-endian reading as
  // CompressPortable.
  const __m128i byteSwap = _mm_set_epi64x(0x0c0d0e0f08090a0bULL, 0x0405060700010203ULL);
  __m128i dcba = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&state[0]));
  __m128i hgfe = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&state[4]));
  const __m128i cdab = _mm_shuffle_epi32(dcba, 0xB1);
  const __m128i efgh = _mm_shuffle_epi32(hgfe, 0x1B);
  // Rearranges the state from its array order into the ABEF and CDGH registers the instructions
  // expect.
  __m128i abef = _mm_alignr_epi8(cdab, efgh, 8);
  __m128i cdgh = _mm_blend_epi16(efgh, cdab, 0xF0);
  for (; blocks > 0; --blocks, data += 64) {
    // Kept so the block's result can be added back to the state it started from, as in the
    // portable loop.
    const __m128i abefBefore = abef;
    const __m128i cdghBefore = cdgh;
    __m128i w[4];
    for (int group = 0; group < 16; ++group) {
      __m128i words;
      if (group < 4) {
        words = _mm_shuffle_epi8(
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + 16 * group)), byteSwap);
      } else {
        // w is a ring of the last four groups of four words. From group 4 on, each new group comes
        // from groups g-4 to g-1: for group 5 these are w[1], w[2], w[3] and w[0].
        const __m128i& w4 = w[(group - 4) & 3];
        const __m128i& w3 = w[(group - 3) & 3];
        const __m128i& w2 = w[(group - 2) & 3];
        const __m128i& w1 = w[(group - 1) & 3];
        words = _mm_sha256msg2_epu32(
            _mm_add_epi32(_mm_sha256msg1_epu32(w4, w3), _mm_alignr_epi8(w1, w2, 4)), w1);
      }
      w[group & 3] = words;
      // Four schedule words with their four constants, at offset 4*group, which is a multiple of
      // 16 bytes.
      __m128i message = _mm_add_epi32(words, _mm_load_si128(reinterpret_cast<const __m128i*>(
                                                 &kRound[4 * static_cast<std::size_t>(group)])));
      // Each instruction runs two rounds on the two low words of message; CDGH takes the new A, B,
      // E, F and ABEF takes the result in turn.
      cdgh = _mm_sha256rnds2_epu32(cdgh, abef, message);
      // Brings the other two words down for the second pair of rounds.
      message = _mm_shuffle_epi32(message, 0x0E);
      abef = _mm_sha256rnds2_epu32(abef, cdgh, message);
    }
    abef = _mm_add_epi32(abef, abefBefore);
    cdgh = _mm_add_epi32(cdgh, cdghBefore);
  }
  // Undoes the starting rearrangement so the state array is in its usual order again.
  const __m128i feba = _mm_shuffle_epi32(abef, 0x1B);
  const __m128i dchg = _mm_shuffle_epi32(cdgh, 0xB1);
  dcba = _mm_blend_epi16(feba, dchg, 0xF0);
  hgfe = _mm_alignr_epi8(dchg, feba, 8);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[0]), dcba);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[4]), hgfe);
}

// The processor's own answer (CPUID): SSE4.1 in leaf 1, the SHA extensions in leaf 7.
bool HasShaInstructions() {
  // Computed once, on the first call; later calls return the stored answer.
  static const bool has = [] {
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx) || (ecx & bit_SSE4_1) == 0) return false;
    // Fails when the processor does not offer leaf 7, and then only the portable path is used.
    if (!__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx)) return false;
    return (ebx & bit_SHA) != 0;
  }();
  return has;
}
#endif

using Compress = void (*)(State&, const unsigned char*, std::size_t);

std::string Hex(std::string_view bytes, Compress compress) {
  State state = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t whole = bytes.size() / 64;
  // Compresses every whole block straight from the input; a size under 64 gives zero blocks and no
  // work.
  compress(state, data, whole);
  // The last part of a block, the 0x80 byte, zeros and the length in bits: one block or two.
  unsigned char tail[128] = {};
  // The tail holds the leftover bytes, then 0x80, zeros, and the bit length. 0 bytes: 0x80 at 0,
  // one block. 55: 0x80 at 55, length in bytes 56 to 63, one block. 56: the length no longer fits,
  // so two blocks, with the length in bytes 120 to 127.
  const std::size_t left = bytes.size() - whole * 64;
  if (left > 0) std::memcpy(tail, data + whole * 64, left);
  tail[left] = 0x80;
  const std::size_t end = left < 56 ? 64 : 128;
  const uint64_t bits = static_cast<uint64_t>(bytes.size()) * 8;
  // The 64-bit bit count is stored big-endian, lowest byte last: 100 bytes give 800 bits.
  for (int i = 0; i < 8; ++i)
    tail[end - 1 - static_cast<std::size_t>(i)] = static_cast<unsigned char>(bits >> (8 * i));
  // end is 64 or 128, so the tail is one block or two.
  compress(state, tail, end / 64);
  static const char kHex[] = "0123456789abcdef";
  std::string hex(64, '0');
  for (std::size_t word = 0; word < 8; ++word) {
    for (std::size_t nibble = 0; nibble < 8; ++nibble) {
      // Each state word becomes eight hex digits, most significant nibble first, the words in
      // state order.
      hex[8 * word + nibble] = kHex[(state[word] >> (28 - 4 * nibble)) & 15];
    }
  }
  return hex;
}

}  // namespace

std::string Sha256Hex(std::string_view bytes) {
#ifdef BRENVALE_SHA_EXTENSIONS
  // Both paths give the same digest; this one is taken only when CPUID reports the SHA and SSE4.1
  // instructions.
  if (HasShaInstructions()) return Hex(bytes, CompressWithShaInstructions);
#endif
  return Hex(bytes, CompressPortable);
}

// Always takes the portable compression, whatever the processor offers.
std::string PortableSha256Hex(std::string_view bytes) { return Hex(bytes, CompressPortable); }

}  // namespace brenvale
