/*
 * Holds the installed host as a plain, unowned global pointer and falls back to a do-nothing host,
 * whose dialogs and questions answer false, while none is set.
 */
#include "platform/Host.h"

namespace brenvale {
namespace {

class SilentHost final : public Host {
 public:
  void Show(const Message&) override {}
  void Beep() override {}
  std::string ExecutableDir() override { return "./"; }
  LocalDateTime Now() override { return {}; }
  bool RunFileDialog(FileDialog&) override { return false; }
  bool Confirm(const Message&) override { return false; }
};

SilentHost g_silent;
Host* g_host = nullptr;

}  // namespace

Host& CurrentHost() { return g_host ? *g_host : g_silent; }

// Returning the previous pointer lets ScopedHost put it back, so installs can nest.
Host* SetHost(Host* host) {
  Host* previous = g_host;
  g_host = host;
  return previous;
}

}  // namespace brenvale
