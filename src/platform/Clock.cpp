#include "platform/Clock.h"

#include <ctime>

namespace brenvale {

LocalDateTime DateTimeFromEpoch(long long seconds, bool utc) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm parts{};
#ifdef _WIN32
  if (utc) {
    gmtime_s(&parts, &t);
  } else {
    localtime_s(&parts, &t);
  }
#else
  if (utc) {
    gmtime_r(&t, &parts);
  } else {
    localtime_r(&t, &parts);
  }
#endif
  LocalDateTime now;
  now.year = parts.tm_year + 1900;
  now.month = parts.tm_mon + 1;
  now.day = parts.tm_mday;
  now.hour = parts.tm_hour;
  now.minute = parts.tm_min;
  now.second = parts.tm_sec;
  return now;
}

LocalDateTime CurrentLocalTime() {
  return DateTimeFromEpoch(static_cast<long long>(std::time(nullptr)), false);
}

}  // namespace brenvale
