/*
 * Holds the slope at both ends of one stretch of stationing, fixed at construction; a slope in
 * between is left to the code that reads the element.
 */
#pragma once

#include "business/Export.h"

namespace QDXApplicationsBusiness
{

enum class TransverseSlopeElementType
{
    Constant = 0,
    Linear = 1,
};

/// The transverse slope between two stationings, in percent, positive falling to the right.
class QDX_BUSINESS_EXPORT TransverseSlopeElement
{
public:
    // Nothing is checked: a constant element keeps an end value that differs from its start value.
    TransverseSlopeElement(TransverseSlopeElementType type, double startStationing, double endStationing,
                           double startValue, double endValue)
        : m_type(type),
          m_startStationing(startStationing),
          m_endStationing(endStationing),
          m_startValue(startValue),
          m_endValue(endValue)
    {
    }

    TransverseSlopeElementType type() const { return m_type; }
    double startStationing() const { return m_startStationing; }
    double endStationing() const { return m_endStationing; }
    double startValue() const { return m_startValue; }
    double endValue() const { return m_endValue; }

private:
    TransverseSlopeElementType m_type;
    double m_startStationing;
    double m_endStationing;
    // With 2.5 the surface falls 2.5 cm to the right over one metre across, with -2.5 as much to
    // the left.
    double m_startValue;
    double m_endValue;
};

} // namespace QDXApplicationsBusiness
