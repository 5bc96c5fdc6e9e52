#pragma once

#include "business/Export.h"

namespace QDXApplicationsBusiness
{

enum class VerticalAlignmentType
{
    Kink = 0,
    Arc = 1,
    Parabola = 2,
};

/// A point where two grades meet, and how the gradient is rounded there.
class QDX_BUSINESS_EXPORT VerticalAlignmentElement
{
public:
    VerticalAlignmentElement(VerticalAlignmentType type, double stationing, double height, double radius)
        : m_type(type), m_stationing(stationing), m_height(height), m_radius(radius)
    {
    }

    VerticalAlignmentType type() const { return m_type; }
    double stationing() const { return m_stationing; }
    double height() const { return m_height; }
    /// Of the rounding; a kink ignores it.
    double radius() const { return m_radius; }

    /// The same in every value, as a point written twice is.
    bool operator==(const VerticalAlignmentElement&) const = default;

private:
    VerticalAlignmentType m_type;
    double m_stationing;
    double m_height;
    double m_radius;
};

} // namespace QDXApplicationsBusiness
