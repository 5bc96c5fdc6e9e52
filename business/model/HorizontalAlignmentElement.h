#pragma once

#include "business/Export.h"

namespace QDXApplicationsBusiness
{

enum class HorizontalAlignmentType
{
    Straight = 0,
    Arc = 1,
    Clothoid = 2,
};

/// One element of the axis in plan. Radii are positive turning right; 0 stands for a straight.
class QDX_BUSINESS_EXPORT HorizontalAlignmentElement
{
public:
    HorizontalAlignmentElement(HorizontalAlignmentType type, double startStationing, double startEast,
                               double startNorth, double startAzimuth, double startRadius, double endRadius,
                               double length)
        : m_type(type),
          m_startStationing(startStationing),
          m_startEast(startEast),
          m_startNorth(startNorth),
          m_startAzimuth(startAzimuth),
          m_startRadius(startRadius),
          m_endRadius(endRadius),
          m_length(length)
    {
    }

    HorizontalAlignmentType type() const { return m_type; }
    double startStationing() const { return m_startStationing; }
    double startEast() const { return m_startEast; }
    double startNorth() const { return m_startNorth; }
    /// Radians clockwise from north.
    double startAzimuth() const { return m_startAzimuth; }
    /// Of an arc, its radius throughout.
    double startRadius() const { return m_startRadius; }
    /// Only a clothoid uses it.
    double endRadius() const { return m_endRadius; }
    double length() const { return m_length; }

    /// The same in every value, as an element written twice is.
    bool operator==(const HorizontalAlignmentElement&) const = default;

private:
    HorizontalAlignmentType m_type;
    double m_startStationing;
    double m_startEast;
    double m_startNorth;
    double m_startAzimuth;
    double m_startRadius;
    double m_endRadius;
    double m_length;
};

} // namespace QDXApplicationsBusiness
