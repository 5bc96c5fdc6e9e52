/*
 * Checks typed look-ups by wide-character key in a JSON object: the value or reference they give,
 * and the exception for a missing key or another type. The first two tests read one shared
 * constant object, while the date test wraps each text in a small object of its own.
 */
#include "data/JsonHelper.h"

#include "platform/base/DateTime.h"
#include "tests/support/Throws.h"

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <nlohmann/json.hpp>

namespace QDXApplicationsData
{
namespace
{

using QDX::Testing::ThrowsText;

// The two huge numbers lie one step outside the range of a 32-bit int, and 12 and 12.0 differ
// because the parser keeps integers and reals apart.
const auto kObject = nlohmann::json::parse(R"({"Höhe": "Süd 𝄞", "whole": 12, "real": 12.0, "yes": true, "none": null,
    "huge": 2147483648, "hugeNegative": -2147483649, "object": {}, "array": [1]})");

double dateTime(const char* text)
{
    return JsonHelper::findDateTime({{"saved", text}}, L"saved");
}

TEST(JsonHelper, FindsEachTypeByItsWideKey)
{
    EXPECT_EQ(JsonHelper::findString(kObject, L"Höhe"), L"Süd 𝄞");
    EXPECT_EQ(JsonHelper::findInteger(kObject, L"whole"), 12);
    EXPECT_EQ(JsonHelper::findDouble(kObject, L"whole"), 12.0);
    EXPECT_TRUE(JsonHelper::findBool(kObject, L"yes"));
    // Comparing addresses proves that the look-up returns a reference into the object and not a
    // copy.
    EXPECT_EQ(&JsonHelper::findObject(kObject, L"object"), &kObject["object"]);
    EXPECT_EQ(&JsonHelper::findArray(kObject, L"array"), &kObject["array"]);
    EXPECT_TRUE(JsonHelper::hasValue(kObject, L"none"));
    EXPECT_FALSE(JsonHelper::hasValue(kObject, L"None"));
}

TEST(JsonHelper, RefusesAMissingKeyAndAnotherType)
{
    EXPECT_THAT([] { JsonHelper::findString(kObject, L"missing"); }, ThrowsText("not found"));
    // A real is refused as an integer even when it is whole, while findDouble accepts the integer
    // 12.
    EXPECT_THAT([] { JsonHelper::findInteger(kObject, L"real"); }, ThrowsText("value type is real not integer"));
    EXPECT_THROW(JsonHelper::findInteger(kObject, L"huge"), std::runtime_error);
    EXPECT_THROW(JsonHelper::findInteger(kObject, L"hugeNegative"), std::runtime_error);
    EXPECT_THROW(JsonHelper::findDouble(kObject, L"yes"), std::runtime_error);
    EXPECT_THROW(JsonHelper::findBool(kObject, L"whole"), std::runtime_error);
    EXPECT_THROW(JsonHelper::findString(kObject, L"none"), std::runtime_error);
    EXPECT_THROW(JsonHelper::findObject(kObject, L"array"), std::runtime_error);
    EXPECT_THROW(JsonHelper::findArray(kObject, L"object"), std::runtime_error);
}

TEST(JsonHelper, ReadsADateOfSixIntegers)
{
    // Two hyphens in a row separate like one, so the month is 12 and not -12.
    EXPECT_EQ(dateTime("2026--12-01T08:09:10"), GeoMath::ComposeDateTime(2026, 12, 1, 8, 9, 10));
    EXPECT_EQ(dateTime("2000-00-00T00:00:00"), GeoMath::ComposeDateTime(2000, 0, 0, 0, 0, 0));
    // Too few numbers and a part that is no integer fail differently: five parts give "invalid
    // format", but "10.5" fails in the cast.
    EXPECT_THAT([] { dateTime("2026-12-01T08:09"); }, ThrowsText("invalid format"));
    EXPECT_THROW(dateTime("2026-12-01T08:09:10.5"), boost::bad_lexical_cast);
}

} // namespace
} // namespace QDXApplicationsData
