// What the program tells the user: a message with its icon, and the detail that says which
// file and why. The core returns messages; the front ends show them.
#pragma once

#include <string>

namespace brenvale {

enum class MessageIcon { Error, Warning, Information };

struct Message {
  MessageIcon icon = MessageIcon::Error;
  std::string text;    // the main text, exactly as the user has always seen it
  std::string detail;  // which file and the system's reason; empty when there is nothing more
  bool beep = false;   // the system beep comes before the message
};

}  // namespace brenvale
