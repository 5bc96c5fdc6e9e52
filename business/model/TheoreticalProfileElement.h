#pragma once

#include "business/Export.h"

#include <cmath>

namespace QDXApplicationsBusiness
{

enum class TheoreticalProfileElementType
{
    Straight = 0,
    Arc = 1,
};

/// One piece of a design contour, in metres from the axis: x to the right, y up.
class QDX_BUSINESS_EXPORT TheoreticalProfileElement
{
public:
    TheoreticalProfileElement(TheoreticalProfileElementType type, double startX, double startY, double endX,
                              double endY, double radius)
        : m_type(type), m_startX(startX), m_startY(startY), m_endX(endX), m_endY(endY), m_radius(radius)
    {
    }

    TheoreticalProfileElementType type() const { return m_type; }
    double startX() const { return m_startX; }
    double startY() const { return m_startY; }
    double endX() const { return m_endX; }
    double endY() const { return m_endY; }
    /// Positive turning clockwise; a straight ignores it.
    double radius() const { return m_radius; }

    double chord() const { return std::hypot(m_endX - m_startX, m_endY - m_startY); }

private:
    TheoreticalProfileElementType m_type;
    double m_startX;
    double m_startY;
    double m_endX;
    double m_endY;
    double m_radius;
};

} // namespace QDXApplicationsBusiness
