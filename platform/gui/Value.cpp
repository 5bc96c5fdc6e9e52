/*
 * Converts between stored values and the text of a field. Angles are held in radians and turn into
 * gon only when they are formatted, and back when they are entered. An Enter that refuses its text
 * returns before Assign, so the stored value and the empty flag stay as they were.
 */
#include "platform/gui/Value.h"

#include "platform/base/Angles.h"
#include "platform/base/ParseNumber.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace GUI
{
namespace
{

bool isAngle(InputType type)
{
    return type == InputType::Angle || type == InputType::HzAngle || type == InputType::VAngle;
}

/// All of the text but for blanks round it, with a point or a comma for the decimals.
template <typename Number>
std::optional<Number> parse(const StringC& typed)
{
    std::string text = typed.ToStdString();
    // A text of blanks only is emptied here; the next search then finds nothing, and npos + 1
    // wraps to 0, which is still a valid place to erase from.
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    std::ranges::replace(text, ',', '.');
    return Utilities::ParseNumber<Number>(text);
}

} // namespace

StringC FormatValue(double value, InputType type, bool withUnit)
{
    // Infinity and NaN get no unit, even when one is asked for.
    if (!std::isfinite(value))
        return "---";
    // A value of -0.0004 m gives "-0.000" and loses its sign below, while -0.001 keeps it.
    std::wstring digits =
        (isAngle(type) ? StringC::Format("%.4f", GeoMath::ConvertAngleToGon(value)) : StringC::Format("%.3f", value))
            .Wide();
    // "-0.000" would claim a side that the digits do not show.
    if (digits.starts_with(L'-') && digits.find_first_not_of(L"-0.") == std::wstring::npos)
        digits.erase(0, 1);
    return withUnit ? StringC(digits) + " " + UnitOf(type) : StringC(digits);
}

StringC UnitOf(InputType type)
{
    if (isAngle(type))
        return "gon";
    return type == InputType::Distance ? "m" : "";
}

StringC NumberValueC::Format() const
{
    return FormatValue(m_value, m_type, /*withUnit=*/false);
}

StringC NumberValueC::FormatLimit() const
{
    return StringC::Format("%g", isAngle(m_type) ? GeoMath::ConvertAngleToGon(m_lowerLimit) : m_lowerLimit);
}

ValueC::Entry NumberValueC::Enter(const StringC& typed)
{
    const std::optional<double> number = parse<double>(typed);
    if (!number)
        return Entry::Refused;
    const double value = isAngle(m_type) ? GeoMath::ConvertAngleToRadians(*number) : *number;
    // The limit itself is refused: with a limit of 0, typing 0 gives BelowLimit. The limit is in
    // metres or radians, so the comparison has to follow the conversion.
    return value > m_lowerLimit ? Assign(m_value, value) : Entry::BelowLimit;
}

StringC IntegerValueC::Format() const
{
    return StringC::Format("%d", m_value);
}

ValueC::Entry IntegerValueC::Enter(const StringC& typed)
{
    const std::optional<int> number = parse<int>(typed);
    return number ? Assign(m_value, *number) : Entry::Refused;
}

ValueC::Entry TextValueC::Enter(const StringC& typed)
{
    // Accepts any text, an empty one too.
    return Assign(m_text, typed);
}

StringC ListValueC::Format() const
{
    const auto item = m_items.find(m_value);
    return item == m_items.end() ? StringC() : item->second;
}

ValueC::Entry ListValueC::Enter(const StringC& typed)
{
    const std::optional<int> value = parse<int>(typed);
    // The typed text is the number of an entry, not its caption: with entries 1 and 3, "3" is
    // accepted and "2" refused.
    return value && m_items.contains(*value) ? Assign(m_value, *value) : Entry::Refused;
}

} // namespace GUI
