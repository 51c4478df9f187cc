// Seconds since 1970 as a UTC date, which the project files are stamped with under
// SOURCE_DATE_EPOCH: exact on every system, up to the year 9999, and before 1970 as well.
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <ctime>
#include <ostream>

namespace brenvale {

// A failure shows the date and time, not the struct's bytes.
void PrintTo(const LocalDateTime& time, std::ostream* out) {
  *out << time.year << "-" << time.month << "-" << time.day << " " << time.hour << ":"
       << time.minute << ":" << time.second;
}

namespace {

TEST(Clock, UtcDatesAcrossTheCalendar) {
  struct Case {
    long long seconds;
    LocalDateTime expected;
  };
  for (const Case& c : {
           Case{0, {1970, 1, 1, 0, 0, 0}},
           Case{951782400, {2000, 2, 29, 0, 0, 0}},      // a leap day of a 400th year
           Case{4107542399, {2100, 2, 28, 23, 59, 59}},  // 2100 is no leap year
           Case{4107542400, {2100, 3, 1, 0, 0, 0}},
           Case{1797066307, {2026, 12, 12, 9, 5, 7}},
           Case{32535215999, {3000, 12, 31, 23, 59, 59}},
           Case{32535216000, {3001, 1, 1, 0, 0, 0}},
           Case{253402300799, {9999, 12, 31, 23, 59, 59}},
           // The first leap day after 1970, and one of a year divisible by 4 alone.
           Case{68212800, {1972, 2, 29, 12, 0, 0}},
           Case{1709251199, {2024, 2, 29, 23, 59, 59}},
           Case{1709251200, {2024, 3, 1, 0, 0, 0}},
           // Year ends: 2000 has 366 days, 2100 has 365.
           Case{946684799, {1999, 12, 31, 23, 59, 59}},
           Case{946684800, {2000, 1, 1, 0, 0, 0}},
           Case{978307199, {2000, 12, 31, 23, 59, 59}},
           Case{978307200, {2001, 1, 1, 0, 0, 0}},
           Case{4133980799, {2100, 12, 31, 23, 59, 59}},
           Case{4133980800, {2101, 1, 1, 0, 0, 0}},
           Case{13574563200, {2400, 2, 29, 0, 0, 0}},  // 2400 is a leap year again
           // Past the 32-bit counts of seconds, signed and unsigned.
           Case{2147483648, {2038, 1, 19, 3, 14, 8}},
           Case{4294967296, {2106, 2, 7, 6, 28, 16}},
           // Before 1970 a day starts at its midnight too, not at the second after it; 1900 is
           // no leap year.
           Case{-1, {1969, 12, 31, 23, 59, 59}},
           Case{-2208988800, {1900, 1, 1, 0, 0, 0}},
           Case{-2203891201, {1900, 2, 28, 23, 59, 59}},
           Case{-2203891200, {1900, 3, 1, 0, 0, 0}},
           Case{-11670998400, {1600, 2, 29, 0, 0, 0}},
       }) {
    EXPECT_EQ(DateTimeFromEpoch(c.seconds, true), c.expected) << c.seconds;
  }
}

#ifndef _WIN32
// Against the C library, every 7 hours and 13 seconds from 1900 to 2400.
TEST(Clock, UtcAgreesWithTheCLibrary) {
  for (long long seconds = -2208988800; seconds < 13569465600; seconds += 7 * 3600 + 13) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm parts{};
    gmtime_r(&t, &parts);
    const LocalDateTime expected{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                                 parts.tm_hour,        parts.tm_min,     parts.tm_sec};
    ASSERT_EQ(DateTimeFromEpoch(seconds, true), expected) << seconds;
  }
}
#endif

}  // namespace
}  // namespace brenvale
