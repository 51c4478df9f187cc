// Broken-down date and time, as the file writers stamp it, and its conversion from seconds
// since 1970.
#pragma once

namespace brenvale {

struct LocalDateTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  bool operator==(const LocalDateTime&) const = default;
};

// Seconds since 1970 as a broken-down time, in UTC or in local time.
LocalDateTime DateTimeFromEpoch(long long seconds, bool utc);
// The current local time.
LocalDateTime CurrentLocalTime();

}  // namespace brenvale
