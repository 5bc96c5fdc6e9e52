/*
 * Chooses and joins the translated words for captions. Labels that depend on the project go
 * through byStationingMode or byCalculationMode, which pick one of two tokens by the mode in
 * m_context and hand it to ofProjectFile, where the project source is checked before the text is
 * fetched. The static helpers only format and join what they are given and never look at the
 * context.
 */
#include "applications/framework/dialogs/CLabelProvider.h"

#include "platform/gui/Value.h"

#include <stdexcept>

namespace QDXApplications
{

using namespace QDXApplicationsBusiness;

namespace
{

constexpr const char* kInvalidStationingMode = "invalid stationing mode";
constexpr const char* kInvalidCalculationMode = "invalid axis calculation mode";

// Shared by the pairs of distances and the pairs of tokens, so both are separated alike.
StringC dashedPair(const Caption& first, const Caption& second)
{
    return first + " - " + second;
}

} // namespace

StringC CLabelProvider::calculationModeText(AxisCalculationMode mode) const
{
    return mode == AxisCalculationMode::TiltingWithLongitudinalSlope ? tiltingModeText() : alwaysVerticalModeText();
}

StringC CLabelProvider::currentStationingLabel() const
{
    return byStationingMode(Text::CurrentStationing, Text::CurrentTunnelmeter);
}

// Without stationing the plain word is returned and the context is not consulted, so this works
// for any project source. The end and interval labels follow the same rule.
StringC CLabelProvider::rangeBeginLabel(bool byStationing) const
{
    return byStationing ? byStationingMode(Text::BeginStationing, Text::BeginTunnelmeter) : tokenText(Text::Begin);
}

StringC CLabelProvider::rangeEndLabel(bool byStationing) const
{
    return byStationing ? byStationingMode(Text::EndStationing, Text::EndTunnelmeter) : tokenText(Text::End);
}

StringC CLabelProvider::rangeIntervalLabel(bool byStationing) const
{
    return byStationing ? byStationingMode(Text::StationingInterval, Text::TunnelmeterInterval)
                        : tokenText(Text::Interval);
}

StringC CLabelProvider::profileDistanceLabel() const
{
    return byCalculationMode(Text::ProfileDistance, Text::TiltedProfileDistance);
}

StringC CLabelProvider::axisOffset1IntervalLabel() const
{
    return byCalculationMode(Text::HorizontalOffsetInterval, Text::TiltedOffset1Interval);
}

StringC CLabelProvider::axisOffset2IntervalLabel() const
{
    return byCalculationMode(Text::VerticalOffsetInterval, Text::TiltedOffset2Interval);
}

StringC CLabelProvider::standaloneJobTypeName(StandaloneJobType type) const
{
    // Takes the token straight from stationingToken and so skips the check of the project source:
    // job types can be named without a project file. With Tunnelmeter3d, StationingAndHeight reads
    // as the Tunnelmeter text, " - " and the Height text.
    const auto stationingAnd = [this](Text second)
    { return tokenPairText(stationingToken(Text::Stationing, Text::Tunnelmeter), second); };

    switch (type)
    {
    case StandaloneJobType::StationingAndOffset2:
        return stationingAnd(Text::JobTypeOffset2);
    case StandaloneJobType::StationingAndHeight:
        return stationingAnd(Text::Height);
    case StandaloneJobType::StationingAndOffset1:
        return stationingAnd(Text::JobTypeOffset1);
    case StandaloneJobType::AxisOffsets:
        return tokenPairText(Text::JobTypeOffset2, Text::JobTypeOffset1);
    case StandaloneJobType::EastAndNorth:
        return tokenPairText(Text::East, Text::North);
    case StandaloneJobType::LineOffsets:
        return tokenText(Text::JobTypeLine);
    }
    // Reached only by a value outside the enumeration, since every listed type returns above.
    throw std::runtime_error("invalid standalone job type");
}

StringC CLabelProvider::constructionStageName(const ConstructionStage& stage)
{
    return stage.name();
}

StringC CLabelProvider::formatDistance(double metres, bool withUnit)
{
    return GUI::FormatValue(metres, GUI::InputType::Distance, withUnit);
}

StringC CLabelProvider::distanceRangeText(double from, double to)
{
    return dashedPair(formatDistance(from, /*withUnit=*/true), formatDistance(to, /*withUnit=*/true));
}

// The values carry no unit, unlike those of distanceRangeText.
StringC CLabelProvider::distanceTripleText(double first, double second, double third)
{
    return formatDistance(first, /*withUnit=*/false) + ", " + formatDistance(second, /*withUnit=*/false) + ", " +
           formatDistance(third, /*withUnit=*/false);
}

StringC CLabelProvider::captionValueText(const Caption& caption, const Caption& value)
{
    return caption + ": " + value;
}

StringC CLabelProvider::tokenPairText(Text first, Text second)
{
    return dashedPair(first, second);
}

StringC CLabelProvider::tokenDashedText(Text token)
{
    return "- " + tokenText(token) + " -";
}

// The leading blank lets the result be appended directly to a caption.
StringC CLabelProvider::tokenParenthesisText(Text token, bool leadingBlank)
{
    return (leadingBlank ? " (" : "(") + tokenText(token) + ")";
}

// The gate for texts that make sense only with a project file. The caller passes the message of
// the exception, so the same wrong source is reported in the words of the label that was asked
// for.
StringC CLabelProvider::ofProjectFile(Text token, const char* failure) const
{
    if (m_context.projectSource != ProjectSource::ProjectFile)
        throw std::runtime_error(failure);
    return tokenText(token);
}

// Returns the token rather than its text, so that a caller can join it with another one. The
// switch has no default; a mode outside the enumeration falls through to the exception.
Text CLabelProvider::stationingToken(Text headingStationing, Text tunnelmeter) const
{
    switch (m_context.stationingMode)
    {
    case StationingCalculationMode::HeadingStationing:
        return headingStationing;
    case StationingCalculationMode::Tunnelmeter3d:
        return tunnelmeter;
    }
    throw std::runtime_error(kInvalidStationingMode);
}

// The mode is examined before the source, and a failure of either carries the same message.
StringC CLabelProvider::byStationingMode(Text headingStationing, Text tunnelmeter) const
{
    return ofProjectFile(stationingToken(headingStationing, tunnelmeter), kInvalidStationingMode);
}

// Tilted axes have their own words for offsets and distances. With AlwaysVertical,
// axisOffset1Label gives the HorizontalOffset text, with TiltingWithLongitudinalSlope the
// TiltedOffset1 text.
StringC CLabelProvider::byCalculationMode(Text alwaysVertical, Text tilting) const
{
    switch (m_context.calculationMode)
    {
    case AxisCalculationMode::AlwaysVertical:
        return ofProjectFile(alwaysVertical, kInvalidCalculationMode);
    case AxisCalculationMode::TiltingWithLongitudinalSlope:
        return ofProjectFile(tilting, kInvalidCalculationMode);
    }
    throw std::runtime_error(kInvalidCalculationMode);
}

} // namespace QDXApplications
