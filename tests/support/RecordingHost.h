// A host for tests: records every message, beep and dialog, answers file dialogs from a queue
// (and lets a test look around while one is open), and tells a fixed time.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/Host.h"
#include "support/GoldenTime.h"

namespace brenvale::test {

// The texts of the messages in order.
std::vector<std::string> Texts(const std::vector<Message>& messages);

class RecordingHost final : public Host {
 public:
  void Show(const Message& message) override { messages.push_back(message); }
  void Beep() override { ++beeps; }
  std::string ExecutableDir() override { return executableDir; }
  LocalDateTime Now() override { return now; }
  // Answers with the next queued path (confirm) or an empty text (cancel); cancels when the
  // queue is empty. The dialog as the front end set it up is recorded.
  bool RunFileDialog(FileDialog& dialog) override;
  // Records the question and answers with the next queued answer, Yes when none is queued.
  bool Confirm(const Message& question) override {
    questions.push_back(question);
    if (confirmAnswers.empty()) return true;
    const bool answer = confirmAnswers.front();
    confirmAnswers.pop_front();
    return answer;
  }

  // The message texts in order.
  std::vector<std::string> Texts() const { return test::Texts(messages); }

  std::vector<Message> messages;
  int beeps = 0;
  std::string executableDir = "./";
  LocalDateTime now = kGoldenTime;
  std::deque<std::string> dialogAnswers;
  std::vector<FileDialog> dialogs;
  std::vector<Message> questions;
  std::deque<bool> confirmAnswers;
  // Runs while a file dialog is open (what the test looks at then), before it is answered.
  std::function<void(const FileDialog&)> onDialog;
};

}  // namespace brenvale::test
