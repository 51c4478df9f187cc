/* The floor of `brenvale-cli generate`: a program that does only what a generation must do on
 * disk. It writes the files given as arguments (each read from its source beforehand, so
 * that only writing is timed) aside in the target folder, syncs each, and renames each into
 * place.
 * With --together it does what the program does to replace a project all at once and keep
 * the user's work, call for call: it opens the folder once and locks it; looks for a journal
 * an earlier run left and lists the state folder; reads the manifest and each file it is about
 * to replace, and hashes (SHA-256) each that does not hold the new bytes already, to tell the
 * user's edits from its own files; writes and
 * syncs every new file and the new manifest aside; writes and syncs a journal and syncs the
 * state folder; renames each old file away and each new one into place; syncs both folders;
 * renames the journal to its committed name and syncs; then removes the old files and the
 * journal.
 * Usage: floor [--together] TARGET_FOLDER SOURCE_FILE...  */
#include <dirent.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

enum { kMaxFiles = 16, kMaxBytes = 1 << 20 };

/* SHA-256 (FIPS 180-4), as the program hashes every file it writes and reads. */
static const uint32_t kRound[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

static uint32_t Rotate(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

static void Block(uint32_t* h, const unsigned char* p) {
  uint32_t w[64];
  for (int i = 0; i < 16; ++i) {
    w[i] = (uint32_t)p[4 * i] << 24 | (uint32_t)p[4 * i + 1] << 16 | (uint32_t)p[4 * i + 2] << 8 |
           p[4 * i + 3];
  }
  for (int i = 16; i < 64; ++i) {
    const uint32_t s0 = Rotate(w[i - 15], 7) ^ Rotate(w[i - 15], 18) ^ (w[i - 15] >> 3);
    const uint32_t s1 = Rotate(w[i - 2], 17) ^ Rotate(w[i - 2], 19) ^ (w[i - 2] >> 10);
    w[i] = w[i - 16] + s0 + w[i - 7] + s1;
  }
  uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], k = h[7];
  for (int i = 0; i < 64; ++i) {
    const uint32_t t1 = k + (Rotate(e, 6) ^ Rotate(e, 11) ^ Rotate(e, 25)) + ((e & f) ^ (~e & g)) +
                        kRound[i] + w[i];
    const uint32_t t2 =
        (Rotate(a, 2) ^ Rotate(a, 13) ^ Rotate(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
    k = g, g = f, f = e, e = d + t1, d = c, c = b, b = a, a = t1 + t2;
  }
  h[0] += a, h[1] += b, h[2] += c, h[3] += d, h[4] += e, h[5] += f, h[6] += g, h[7] += k;
}

#if defined(__x86_64__) && defined(__GNUC__)
#include <cpuid.h>
#include <immintrin.h>
/* With the processor's SHA instructions, as the program uses them where it can. */
__attribute__((target("sha,sse4.1"))) static void ShaBlocks(uint32_t* state,
                                                            const unsigned char* data,
                                                            size_t blocks) {
  const __m128i swap = _mm_set_epi64x(0x0c0d0e0f08090a0bULL, 0x0405060700010203ULL);
  const __m128i cdab = _mm_shuffle_epi32(_mm_loadu_si128((const __m128i*)&state[0]), 0xB1);
  const __m128i efgh = _mm_shuffle_epi32(_mm_loadu_si128((const __m128i*)&state[4]), 0x1B);
  __m128i abef = _mm_alignr_epi8(cdab, efgh, 8);
  __m128i cdgh = _mm_blend_epi16(efgh, cdab, 0xF0);
  for (; blocks > 0; --blocks, data += 64) {
    const __m128i abef0 = abef, cdgh0 = cdgh;
    __m128i w[4];
    for (int g = 0; g < 16; ++g) {
      __m128i m;
      if (g < 4) {
        m = _mm_shuffle_epi8(_mm_loadu_si128((const __m128i*)(data + 16 * g)), swap);
      } else {
        const __m128i w1 = w[(g - 1) & 3];
        m = _mm_sha256msg2_epu32(_mm_add_epi32(_mm_sha256msg1_epu32(w[(g - 4) & 3], w[(g - 3) & 3]),
                                               _mm_alignr_epi8(w1, w[(g - 2) & 3], 4)),
                                 w1);
      }
      w[g & 3] = m;
      __m128i k = _mm_add_epi32(m, _mm_loadu_si128((const __m128i*)&kRound[4 * g]));
      cdgh = _mm_sha256rnds2_epu32(cdgh, abef, k);
      abef = _mm_sha256rnds2_epu32(abef, cdgh, _mm_shuffle_epi32(k, 0x0E));
    }
    abef = _mm_add_epi32(abef, abef0);
    cdgh = _mm_add_epi32(cdgh, cdgh0);
  }
  const __m128i feba = _mm_shuffle_epi32(abef, 0x1B);
  const __m128i dchg = _mm_shuffle_epi32(cdgh, 0xB1);
  _mm_storeu_si128((__m128i*)&state[0], _mm_blend_epi16(feba, dchg, 0xF0));
  _mm_storeu_si128((__m128i*)&state[4], _mm_alignr_epi8(dchg, feba, 8));
}
static int HasSha(void) {
  unsigned a = 0, b = 0, c = 0, d = 0;
  if (!__get_cpuid(1, &a, &b, &c, &d) || !(c & bit_SSE4_1)) return 0;
  return __get_cpuid_count(7, 0, &a, &b, &c, &d) && (b & bit_SHA);
}
#else
static void ShaBlocks(uint32_t* state, const unsigned char* data, size_t blocks) {
  (void)state, (void)data, (void)blocks;
}
static int HasSha(void) { return 0; }
#endif

static void Blocks(uint32_t* h, const unsigned char* data, size_t blocks) {
  static int sha = -1;
  if (sha < 0) sha = HasSha();
  if (sha) {
    ShaBlocks(h, data, blocks);
    return;
  }
  for (; blocks > 0; --blocks, data += 64) Block(h, data);
}

static void Sha256Hex(const unsigned char* data, size_t size, char* hex) {
  uint32_t h[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                   0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
  size_t done = size / 64 * 64;
  Blocks(h, data, size / 64);
  unsigned char tail[128] = {0};
  const size_t left = size - done;
  memcpy(tail, data + done, left);
  tail[left] = 0x80;
  const size_t end = left < 56 ? 64 : 128;
  const uint64_t bits = (uint64_t)size * 8;
  for (int i = 0; i < 8; ++i) tail[end - 1 - i] = (unsigned char)(bits >> (8 * i));
  Blocks(h, tail, end / 64);
  for (int i = 0; i < 8; ++i) sprintf(hex + 8 * i, "%08x", h[i]);
}

/* Reads a file of the folder whole, without following a link; -1 when there is none. */
static long ReadAt(int dir, const char* name, unsigned char* bytes) {
  const int fd = openat(dir, name, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return -1;
  struct stat st;
  long got = -1;
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kMaxBytes) {
    got = read(fd, bytes, (size_t)st.st_size);
  }
  close(fd);
  return got;
}

static int WriteAt(int dir, const char* name, const void* bytes, size_t size) {
  const int fd = openat(dir, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return -1;
  const int ok = write(fd, bytes, size) == (ssize_t)size && fchmod(fd, 0644) == 0 && fsync(fd) == 0;
  return close(fd) == 0 && ok ? 0 : -1;
}

static int Together(const char* folder, int count, char names[][256], unsigned char** contents,
                    const size_t* sizes) {
  static unsigned char current[kMaxBytes];
  static char manifest[1 << 16], journal[1 << 16];
  char hashes[kMaxFiles + 1][65], staged[32], old[32];
  const int dir = open(folder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (dir < 0 || flock(dir, LOCK_EX) != 0) return 1;
  /* An earlier run's journal, and what it left on its way. */
  struct stat st;
  if (fstatat(dir, ".brenvale", &st, AT_SYMLINK_NOFOLLOW) != 0) {
    if (mkdirat(dir, ".brenvale", 0777) != 0 || fsync(dir) != 0) return 1;
  }
  const int state = openat(dir, ".brenvale", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (state < 0) return 1;
  fstatat(state, "journal.committed", &st, AT_SYMLINK_NOFOLLOW);
  fstatat(state, "journal", &st, AT_SYMLINK_NOFOLLOW);
  DIR* listing = fdopendir(openat(state, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!listing) return 1;
  while (readdir(listing)) {
  }
  closedir(listing);
  /* The manifest, and each file about to be replaced, hashed. */
  ReadAt(state, "manifest", current);
  int existed[kMaxFiles + 1];
  for (int i = 0; i < count; ++i) {
    const long size = ReadAt(dir, names[i], current);
    existed[i] = size >= 0;
    /* A file that holds the new bytes already is the program's; any other is hashed. */
    if (existed[i] && !((size_t)size == sizes[i] && memcmp(current, contents[i], sizes[i]) == 0)) {
      Sha256Hex(current, (size_t)size, hashes[i]);
    }
    fstatat(dir, names[i], &st, AT_SYMLINK_NOFOLLOW);
  }
  fstatat(state, "manifest", &st, AT_SYMLINK_NOFOLLOW);
  existed[count] = 1;
  /* The new files and the new manifest, written aside. */
  size_t length = 0;
  for (int i = 0; i < count; ++i) {
    Sha256Hex(contents[i], sizes[i], hashes[i]);
    length += (size_t)snprintf(manifest + length, sizeof manifest - length, "file %s %s\n",
                               hashes[i], names[i]);
  }
  Sha256Hex((const unsigned char*)manifest, length, hashes[count]);
  for (int i = 0; i <= count; ++i) {
    snprintf(staged, sizeof staged, "new-%d", i);
    if (WriteAt(state, staged, i < count ? (const void*)contents[i] : manifest,
                i < count ? sizes[i] : length) != 0) {
      return 1;
    }
  }
  /* The journal, synced with its folder. */
  size_t journalLength = 0;
  for (int i = 0; i <= count; ++i) {
    journalLength += (size_t)snprintf(journal + journalLength, sizeof journal - journalLength,
                                      "file project replaces drop %s %s\n", hashes[i],
                                      i < count ? names[i] : "manifest");
  }
  if (WriteAt(state, "journal", journal, journalLength) != 0 || fsync(state) != 0) return 1;
  /* Each old file away, each new file in its place, both folders synced. */
  for (int i = 0; i <= count; ++i) {
    const int home = i < count ? dir : state;
    const char* name = i < count ? names[i] : "manifest";
    snprintf(staged, sizeof staged, "new-%d", i);
    snprintf(old, sizeof old, "old-%d", i);
    if (existed[i] && renameat(home, name, state, old) != 0) existed[i] = 0;
    if (renameat(state, staged, home, name) != 0) return 1;
  }
  if (fsync(dir) != 0 || fsync(state) != 0) return 1;
  /* The point of no return, then what is left of the old files. */
  if (renameat(state, "journal", state, "journal.committed") != 0 || fsync(state) != 0) return 1;
  for (int i = 0; i <= count; ++i) {
    snprintf(old, sizeof old, "old-%d", i);
    if (existed[i]) unlinkat(state, old, 0);
  }
  unlinkat(state, "journal.committed", 0);
  close(state);
  flock(dir, LOCK_UN);
  close(dir);
  return 0;
}

int main(int argc, char** argv) {
  int first = 1;
  const int together = argc > 1 && strcmp(argv[1], "--together") == 0;
  if (together) ++first;
  if (argc < first + 2 || argc - first - 1 > kMaxFiles) return 2;
  const char* folder = argv[first];
  static char names[kMaxFiles][256];
  static unsigned char* contents[kMaxFiles];
  static size_t sizes[kMaxFiles];
  int count = 0;
  for (int i = first + 1; i < argc; ++i, ++count) {
    FILE* in = fopen(argv[i], "rb");
    if (!in) return 1;
    contents[count] = malloc(kMaxBytes);
    sizes[count] = fread(contents[count], 1, kMaxBytes, in);
    fclose(in);
    const char* name = strrchr(argv[i], '/') ? strrchr(argv[i], '/') + 1 : argv[i];
    snprintf(names[count], sizeof names[count], "%s", name);
  }
  if (together) return Together(folder, count, names, contents, sizes);
  static char temp[4096], target[4096];
  for (int i = 0; i < count; ++i) {
    snprintf(temp, sizeof temp, "%s/.%s.XXXXXX", folder, names[i]);
    snprintf(target, sizeof target, "%s/%s", folder, names[i]);
    const int fd = mkstemp(temp);
    if (fd < 0 || write(fd, contents[i], sizes[i]) != (ssize_t)sizes[i] || fsync(fd) != 0) {
      return 1;
    }
    close(fd);
    if (rename(temp, target) != 0) return 1;
  }
  return 0;
}
