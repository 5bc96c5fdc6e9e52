/*
 * Supplies dialogs with captions that fit the current project. A caller passes the project's
 * source and modes to setContext, and the non-static labels then read them at each call, so a
 * label fetched earlier does not change with the context. The static members need no context and
 * can be called without an object. Texts are looked up anew at each call and none is stored.
 */
#pragma once

#include "applications/framework/StandaloneJobType.h"
#include "applications/resources/Text.h"
#include "business/calculators/StationingCalculationMode.h"
#include "business/model/ConstructionStage.h"
#include "business/model/Project.h"

namespace QDXApplications
{

/// Words the captions that depend on how the project measures along its axis and projects onto it.
///
/// A project source or a mode outside its enumeration throws std::runtime_error.
class CLabelProvider
{
public:
    // The defaults describe a complete project file, so a provider whose setContext was never
    // called still returns labels: those of a tilted axis with heading stationing.
    struct Context
    {
        QDXApplicationsBusiness::ProjectSource projectSource = QDXApplicationsBusiness::ProjectSource::ProjectFile;
        QDXApplicationsBusiness::HeadingType headingType = QDXApplicationsBusiness::HeadingType::Tube;
        QDXApplicationsBusiness::AxisCalculationMode calculationMode =
            QDXApplicationsBusiness::AxisCalculationMode::TiltingWithLongitudinalSlope;
        QDXApplicationsBusiness::StationingCalculationMode stationingMode =
            QDXApplicationsBusiness::StationingCalculationMode::HeadingStationing;
    };

    // Replaces the whole context. A field that the caller leaves out of a new Context returns to
    // its default and does not keep its former value.
    void setContext(const Context& context) { m_context = context; }

    // This and the five texts after it name the settings themselves. They do not depend on the
    // chosen mode, only on the source: anything but ProjectFile throws.
    StringC stationingModeCaption() const { return ofProjectFile(Text::StationingMode); }
    StringC headingStationingModeText() const { return ofProjectFile(Text::HeadingStationingMode); }
    StringC tunnelmeterModeText() const { return ofProjectFile(Text::TunnelmeterMode); }
    StringC calculationModeCaption() const { return ofProjectFile(Text::CalculationMode); }
    StringC alwaysVerticalModeText() const { return ofProjectFile(Text::AlwaysVerticalMode); }
    StringC tiltingModeText() const { return ofProjectFile(Text::TiltingMode); }
    /// One of those two.
    StringC calculationModeText(QDXApplicationsBusiness::AxisCalculationMode mode) const;

    // HeadingStationing gives the Stationing text, Tunnelmeter3d the Tunnelmeter text.
    StringC stationingLabel() const { return byStationingMode(Text::Stationing, Text::Tunnelmeter); }
    StringC currentStationingLabel() const;
    StringC rangeBeginLabel(bool byStationing) const;
    StringC rangeEndLabel(bool byStationing) const;
    StringC rangeIntervalLabel(bool byStationing) const;

    // The first offset is the horizontal one and the second the vertical one while profiles stand
    // vertical; on a tilted axis both take their tilted names.
    StringC axisOffset1Label() const { return byCalculationMode(Text::HorizontalOffset, Text::TiltedOffset1); }
    StringC axisOffset2Label() const { return byCalculationMode(Text::VerticalOffset, Text::TiltedOffset2); }
    StringC profileDistanceLabel() const;
    StringC axisOffset1IntervalLabel() const;
    StringC axisOffset2IntervalLabel() const;

    // Only the types that include stationing depend on the context, and of it only on the
    // stationing mode.
    StringC standaloneJobTypeName(StandaloneJobType type) const;

    static StringC eastLabel() { return tokenText(Text::East); }
    static StringC northLabel() { return tokenText(Text::North); }
    static StringC heightLabel() { return tokenText(Text::Height); }
    /// Goes before a caption to make it that of a difference.
    static StringC captionPrefix() { return tokenText(Text::DifferencePrefix); }
    static StringC constructionStageName(const QDXApplicationsBusiness::ConstructionStage& stage);

    // The qualified name reaches the free function; unqualified, the call would find this member
    // and recurse without end.
    static StringC tokenText(Text token) { return QDXApplications::tokenText(token); }
    static StringC formatDistance(double metres, bool withUnit);
    /// "1.000 m - 2.000 m"
    static StringC distanceRangeText(double from, double to);
    /// "1.000, 2.000, 3.000"
    static StringC distanceTripleText(double first, double second, double third);
    /// "caption: value"
    static StringC captionValueText(const Caption& caption, const Caption& value);
    /// "first - second"
    static StringC tokenPairText(Text first, Text second);
    /// "- text -"
    static StringC tokenDashedText(Text token);
    /// "(text)"
    static StringC tokenParenthesisText(Text token, bool leadingBlank);

private:
    // The default message serves the texts that depend on the source alone; the labels chosen by a
    // mode pass their own.
    StringC ofProjectFile(Text token, const char* failure = "invalid project source") const;
    Text stationingToken(Text headingStationing, Text tunnelmeter) const;
    StringC byStationingMode(Text headingStationing, Text tunnelmeter) const;
    StringC byCalculationMode(Text alwaysVertical, Text tilting) const;

    // Held by value, so later changes to the caller's Context have no effect until setContext is
    // called again.
    Context m_context;
};

} // namespace QDXApplications
