/*
 * Records each file dialog as the front end set it up, lets the test inspect it while open, then
 * answers from the queue. Texts pulls the message texts out in order.
 */
#include "support/RecordingHost.h"

#include "platform/Paths.h"

namespace brenvale::test {

bool RecordingHost::RunFileDialog(FileDialog& dialog) {
  dialogs.push_back(dialog);
  if (onDialog) onDialog(dialog);
  if (dialogAnswers.empty()) return false;
  std::string answer = dialogAnswers.front();
  dialogAnswers.pop_front();
  if (answer.empty()) return false;
  // A default extension is added only when the answer's file name has no dot: with defaultExt
  // "txt", "notes" becomes "notes.txt" but "a.b" stays.
  if (!dialog.defaultExt.empty() && ExtractFileName(answer).find('.') == std::string::npos) {
    answer += "." + dialog.defaultExt;
  }
  dialog.fileName = answer;
  return true;
}

std::vector<std::string> Texts(const std::vector<Message>& messages) {
  std::vector<std::string> texts;
  for (const Message& m : messages) texts.push_back(m.text);
  return texts;
}

}  // namespace brenvale::test
