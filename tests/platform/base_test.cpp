/*
 * Exercises the base helpers one by one: text formatting, number and date parsing, random draws,
 * signals, web addresses and shared pointers. The tests share only the Fruit enum, and most lean
 * on edge values where rounding, overflow or object lifetime could go wrong.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/base/date_time.h"
#include "platform/base/errors.h"
#include "platform/base/format.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"
#include "platform/base/shared.h"
#include "platform/base/signal.h"
#include "platform/net/url.h"

namespace Kolvane {
namespace {

// Plum follows Pear and so is 6, while 3 has no name and prints as a number. The underscore lets a
// C++ keyword serve as a name and is dropped in the printed text.
KOLVANE_ENUM(Fruit, Apple, Pear = 5, Plum, delete_ = -1, );

TEST(Format, PrintsValuesAsThePlayerReadsThem) {
  // Rounding follows the decimal digits a reader sees, with halves going away from zero: the
  // double 2.675 lies just below its written value yet gives 2.68, and -0.25 gives -0.3. A result
  // that rounds to zero loses its minus sign. Text put in by an argument is not expanded again,
  // and a brace holding a name is left as it stands.
  const std::pair<std::string, std::string> cases[] = {
      {Format("{0}%", 0.07 * 100), "7%"},
      {Format("{0}", 1.15f * 100), "115"},
      {Format("{0} {1}", 1e15, -0.0), "1E+15 0"},
      {Format("{1}{0}{1}", true, '/'), "/True/"},
      {Format("{0:0.00} {1:0.0} {2:0}", 2.675, -0.25f, 99.5), "2.68 -0.3 100"},
      {Format("{0:0.0} {1:0.00}", -0.04, 5e-7), "0.0 0.00"},
      {Format("{0:00}:{1:0.##} {2:#,0}", 7, 1.5, -1234567), "07:1.5 -1,234,567"},
      {Format("{NAME} {0}", "{0}"), "{NAME} {0}"},
      {Format("{0} {1} {2}", Fruit::Plum, Fruit::delete_, Fruit{3}), "Plum delete 3"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
  EXPECT_THROW(Format("{1}", 0), FormatError);
}

TEST(Numbers, ConversionsTruncateSaturateAndRejectJunk) {
  EXPECT_EQ(ToInt(-1.9), -1);
  EXPECT_EQ(ToInt(1e12), INT_MAX);
  EXPECT_EQ(ToInt(-1e12), INT_MIN);
  EXPECT_EQ(TryParseInt(" +12 "), 12);
  // 2147483648 is one more than INT_MAX: parsing refuses what ToInt would saturate.
  for (const char* junk : {"", "1x", "1.5", "+-1", "2147483648"}) EXPECT_FALSE(TryParseInt(junk)) << junk;
  EXPECT_EQ(ToInt(ParseEnum<Fruit>("Plum")), 6);
  EXPECT_THROW(ParseEnum<Fruit>("plum"), FormatError);
}

TEST(DateTime, KnowsTheCalendar) {
  const DateTime leapDay = DateTime::From({2024, 2, 29, 13, 5, 9});
  EXPECT_EQ(leapDay.UnixSeconds(), 1709211909);
  EXPECT_EQ(leapDay.DayOfWeek(), 4);
  EXPECT_EQ(TryParseDateTime("02/29/2024 13:05:09"), leapDay);
  EXPECT_FALSE(TryParseDateTime("02/29/2023 13:05:09"));
  // Date() drops the time of day, so the difference is minus 13:05:09; the text form leads with
  // days and shows no sign.
  EXPECT_EQ(ToText(leapDay.Date() - leapDay), "00:13:05:09");
}

TEST(Random, TheSeedAloneDecidesTheRulesDraws) {
  Random::Seed(7);
  const int first = Random::Range(0, INT_MAX);
  Random::Seed(7);
  Random::Cosmetic().Next();
  // The scripted 99 serves the next draw, brought into the range as 9. Neither it nor the cosmetic
  // draw advances the seeded sequence, so the draw after it still equals the first one.
  Random::Script({99});
  EXPECT_EQ(Random::Range(0, 10), 9);
  EXPECT_EQ(Random::Range(0, INT_MAX), first);
  EXPECT_NE(Random::NewGenerator().Next(), Random::NewGenerator().Next());
}

TEST(Signal, HandlersMayBeReplacedWhileRunningAndEndWithTheirOwner) {
  Signal<> signal;
  std::string calls;
  auto owner = std::make_unique<Tracked>();
  // This handler removes itself and the one after it while Emit is running, then still uses its
  // captures, so it must stay alive until it returns. The first Emit adds only "first ", the
  // second reaches the new handler, and the third finds nobody because the owner is gone.
  signal.Connect([&] {
    signal.DisconnectAll();
    signal.Connect(*owner, [&] { calls += "new "; });
    calls += "first ";
  });
  signal.Connect([&] { calls += "removed "; });
  signal.Emit();
  signal.Emit();
  owner.reset();
  signal.Emit();
  EXPECT_EQ(calls, "first new ");
}

TEST(WebAddress, IsHttpOrHttpsInAnyCaseAndPlainPrintableAscii) {
  const std::pair<std::string_view, bool> cases[] = {{"https://example.org/a?b=c", true},
                                                     {"HTTPS://EXAMPLE.ORG", true},
                                                     {"Http://example.org", true},
                                                     {"ftp://example.org", false},
                                                     {"file:///etc/passwd", false},
                                                     {"mailto:a@example.org", false},
                                                     {"https://a b", false},
                                                     {"https://a\tb", false},
                                                     {"https://a\u00a0b", false},
                                                     {"https://a\x7f", false},
                                                     {"https://a\u0085b", false},
                                                     {"https://\u202eexample", false},
                                                     {"https:/example.org", false},
                                                     {"", false}};
  for (const auto& [address, web] : cases) EXPECT_EQ(IsWebAddress(address), web) << address;
}

TEST(Shared, AnAbsentRecordThrows) { EXPECT_THROW(Shared<std::string>()->size(), NullReferenceError); }

}  // namespace
}  // namespace Kolvane
