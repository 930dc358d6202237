/*
 * Tests the plain conversions of numbers, text and dates, and the random generator, by exact
 * results that include malformed and extreme input.
 */
#include "host/core/text.h"

#include <gmock/gmock.h>

#include <set>

#include "host/core/calendar.h"
#include "host/core/random.h"

namespace {

TEST(Numbers, RoundHalfToEvenAndNeverOverflow) {
  // Halves go to the even neighbour, values out of range stop at the limits of int, and NaN gives
  // 0.
  for (const auto& [value, whole] :
       {std::pair{2.5, 2}, {3.5, 4}, {-0.5, 0}, {1e30, INT_MAX}, {-1e30, INT_MIN}, {NAN, 0}}) {
    EXPECT_EQ(host::RoundToInt(value), whole) << value;
  }
  for (const auto& [value, text] : {std::pair{100.f, "100"}, {87.5f, "87.5"}, {1 / 3.f, "0.3333333"}, {-0.f, "0"}}) {
    EXPECT_EQ(host::FormatFloat(value), text);
  }
}

TEST(Text, Base64AndUtf8) {
  // One byte needs two padding signs and two bytes need one. Decoding insists on them, as the
  // wrong forms below show.
  for (const auto& [bytes, text] : {std::pair{"", ""}, {"r", "cg=="}, {"ri", "cmk="}, {"riv\xFF", "cml2/w=="}}) {
    EXPECT_EQ(host::ToBase64(bytes), text);
    EXPECT_EQ(host::FromBase64(text), bytes);
  }
  for (const char* wrong : {"cg", "c===", "c g="}) EXPECT_FALSE(host::FromBase64(wrong)) << wrong;

  std::u32string decoded;
  // A lead byte without its continuation gives one U+FFFD and leaves the z after it unread. The
  // loop ends because each call shortens rest.
  for (std::string_view rest = "aЖ€\xD0z\xE2"; !rest.empty();) decoded += host::TakeCodePoint(rest);
  EXPECT_EQ(decoded, U"aЖ€\uFFFDz\uFFFD");
}

TEST(Text, DatesReadBackOnlyInTheirExactForm) {
  EXPECT_EQ(host::FormatDateTime(host::NoDateTime), "01/01/0001 00:00:00");
  EXPECT_EQ(host::FormatDateTime(*host::ParseDateTime("02/29/2028 23:05:09"), "yyMMddHHmmssffffff"),
            "280229230509000000");
  // 2029 is no leap year, and the hour 24, a missing zero and other separators are refused too.
  for (const char* wrong :
       {"02/29/2029 23:05:09", "02/28/2029 24:00:00", "2/28/2029 23:05:09", "02-28-2029 23:05:09"}) {
    EXPECT_FALSE(host::ParseDateTime(wrong)) << wrong;
  }
}

TEST(Random, IntegersCoverTheirRangeWithoutItsUpperBound) {
  host::RandomGenerator random(1);
  std::set<int> drawn;
  // 200 draws from a fixed seed cover four values, the same way in each run.
  for (int i = 0; i < 200; ++i) drawn.insert(random.Int(-2, 2));
  EXPECT_THAT(drawn, testing::ElementsAre(-2, -1, 0, 1));
  EXPECT_EQ(random.Int(5, 5), 5);
}

}  // namespace
