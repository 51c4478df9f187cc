// Seconds since 1970 as a UTC date, which the project files are stamped with under
// SOURCE_DATE_EPOCH: exact on every system, up to the year 9999.
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace brenvale {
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
       }) {
    EXPECT_EQ(DateTimeFromEpoch(c.seconds, true), c.expected) << c.seconds;
  }
}

#ifndef _WIN32
// Against the C library, every 7 hours and 13 seconds from 1970 to 2400.
TEST(Clock, UtcAgreesWithTheCLibrary) {
  for (long long seconds = 0; seconds < 13569465600; seconds += 7 * 3600 + 13) {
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
