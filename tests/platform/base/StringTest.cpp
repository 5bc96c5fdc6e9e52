/*
 * Checks the basic helpers for text, tracing, dates and angles at their limits: malformed
 * characters, missing arguments or tokens, values out of range and results that rounding would
 * spoil. Assertion logs catch the reports a test provokes, and the trace tests write into a
 * temporary folder under a fixed calendar.
 */
#include "platform/base/Angles.h"
#include "platform/base/Assertion.h"
#include "platform/base/DateTime.h"
#include "platform/base/Texts.h"
#include "platform/base/Trace.h"
#include "tests/support/Files.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace testing;
using namespace QDX::Testing;

TEST(String, CrossesBetweenUtf8AndWideText)
{
    // The literals are split because a hex escape would otherwise take in the following "d" as
    // another digit. The four-byte sequence becomes one wide character.
    EXPECT_EQ(StringC("S\xC3\xBC"
                      "d \xF0\x9F\x9A\x87")
                  .Wide(),
              L"S\u00FCd \U0001F687");
    EXPECT_EQ(StringC(L"S\u00FCd").ToStdString(), "S\xC3\xBC"
                                                  "d");

    // A file name may hold any bytes, and a damaged store any characters.
    EXPECT_EQ(StringC("S\xFC"
                      "d")
                  .Wide(),
              L"S\uFFFDd");
    // A sequence cut short after two bytes gives one replacement character, not two.
    EXPECT_EQ(StringC("cut \xE2\x82").Wide(), L"cut \uFFFD");
    // A lone surrogate and a value beyond Unicode are each replaced, giving the three bytes EF BF
    // BD twice.
    EXPECT_EQ(StringC(std::wstring{wchar_t{0xD800}, wchar_t{-1}}).ToStdString(), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(String, FormatsEveryKindOfValue)
{
    enum class Face
    {
        Two = 2
    };
    EXPECT_EQ(StringC::Format(L"%s %s %s %s", StringC("ä"), std::wstring(L"ö"), "ü", std::string("ß")), "ä ö ü ß");
    // The double minus is the one in the format followed by the sign of -12, and the enumerator
    // prints as its number.
    EXPECT_EQ(StringC::Format("%2d-%d %d %.3f%%", short{5}, -12, Face::Two, 2684566.8616), " 5--12 2 2684566.862%");
    EXPECT_THROW((void)StringC::Format("%d %d", 1), std::runtime_error);
}

TEST(Texts, AMissingTokenIsReportedAndStillReadable)
{
    HALTools::RegisterTexts(1, {{7, "Seven"}});
    HALTools::AssertionLogC log;

    EXPECT_EQ(StringC(1, 7), "Seven");
    EXPECT_THAT(log.TakeReports(), IsEmpty());
    // An unknown token shows its number, so a gap can still be recognised on screen.
    EXPECT_EQ(StringC(1, 8), "#8");
    EXPECT_THAT(log.TakeReports(), SizeIs(1));
}

TEST(Trace, RecordsAnAssertionWithItsCallersLine)
{
    const TemporaryFolder folder;
    const Utilities::TraceFileC trace(folder.path() / "trace");
    const GuiPlus::VirtualCalendarC calendar(GeoMath::ComposeDateTime(2024, 3, 5, 9, 7, 3));
    HALTools::AssertionLogC log;

    // The call to Verify has to stay on the very next line. Its text contains "%d" to show that it
    // is not used as a format.
    const int line = __LINE__ + 1;
    EXPECT_FALSE(HALTools::Verify(nullptr, "100%d"));

    EXPECT_EQ(readFile(folder.path() / "trace"),
              "2024-03-05 09:07:03 " __FILE__ ":" + std::to_string(line) + " Assertion failed: 100%d\n");
    EXPECT_THAT(log.TakeExpressions(), ElementsAre("100%d"));
}

TEST(Trace, NeverFillsTheMemory)
{
    const TemporaryFolder folder;
    const Utilities::TraceFileC trace(folder.path() / "trace");
    const std::string megabyte(1 << 20, 'x');

    // Nine megabytes in all, while the current file must stay below two; earlier output moves to
    // "trace.old".
    for (int count = 0; count < 9; ++count)
        Utilities::TracePrintf("%s", megabyte);

    EXPECT_LT(file_size(folder.path() / "trace"), 2 * megabyte.size());
    EXPECT_TRUE(exists(folder.path() / "trace.old"));
}

TEST(DateTime, CarriesWhatIsOutOfRange)
{
    using GeoMath::ComposeDateTime;
    // Month 0 of 2000 is December 1999, and day 0 of that is the last day of November.
    EXPECT_EQ(GeoMath::SplitDateTime(ComposeDateTime(2000, 0, 0, 0, 0, 0)), (GeoMath::CalendarTime{1999, 11, 30}));
    // A fraction of a second before midnight must not round up into the next day.
    EXPECT_EQ(GuiPlus::DateToString(ComposeDateTime(2023, 12, 6, 23, 59, 59) + 0.9), "06.12.2023");
    EXPECT_TRUE(std::isfinite(ComposeDateTime(INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MIN, INT_MAX)));
}

TEST(Angles, WrapIntoAHalfOpenRange)
{
    using Math::kFullCircle;
    EXPECT_EQ(Math::WrapAngle(kFullCircle), 0.0);
    // Adding a full circle to so small a negative number rounds to the full circle itself, which
    // lies outside the range, so 0 is expected.
    EXPECT_EQ(Math::WrapAngle(-1e-20), 0.0);
    EXPECT_NEAR(Math::WrapAngle(-0.1 - 3 * kFullCircle), kFullCircle - 0.1, 1e-14);

    // No number of turns brings infinity into the range, so wrapping reports failure.
    double endless = INFINITY;
    EXPECT_FALSE(Math::WrapToRange(endless, 0.0, kFullCircle));
}
