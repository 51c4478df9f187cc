// The fault-injection seam of the file calls (SystemFiles.h).
#include <atomic>

#include "platform/SystemFiles.h"

namespace brenvale::sys {
namespace {
std::atomic<int> g_faultAt{0};
std::atomic<int> g_calls{0};
std::atomic<int> g_error{0};
}  // namespace

// Counting restarts here; with faultAt N, the Nth call to NextCallFault after this fails with the
// error, and 0 injects nothing.
void InjectFileFault(int faultAt, std::errc error) {
  g_calls = 0;
  g_error = static_cast<int>(error);
  g_faultAt = faultAt;
}

int FileCallsSinceInjection() { return g_calls; }

std::error_code NextCallFault() {
  const int call = ++g_calls;
  // Only that one call fails; the calls after it succeed.
  if (g_faultAt != 0 && call == g_faultAt) {
    return std::make_error_code(static_cast<std::errc>(g_error.load()));
  }
  return {};
}

}  // namespace brenvale::sys
