// The host of the desktop program: Qt message boxes, file dialogs, the beep, the executable's
// folder and the local time.
#pragma once

#include <QString>

#include "platform/Host.h"

namespace brenvale {

class QtHost final : public Host {
 public:
  // A message box with the main text and, when there is one, the detail as its informative
  // text below it.
  void Show(const Message& message) override;
  void Beep() override;
  std::string ExecutableDir() override;
  LocalDateTime Now() override;
  bool RunFileDialog(FileDialog& dialog) override;
  bool Confirm(const Message& question) override;
};

// A filter "Description (*.cfg)|*.CFG" as a Qt name filter, every pattern in both cases.
QString QtNameFilter(const std::string& filter);

}  // namespace brenvale
