#pragma once

#include "calculations/profile/GeologicalOverProfileMethod.h"
#include "calculations/profile/Pathes.h"

namespace QDX::Calculations
{

/// Divides overbreak into what the rock caused and the rest.
///
/// Geological is all that lies beyond the d1 line, d1 metres outside the reference, and a band inside that line
/// wherever the excavation passes it. Both parts are empty when the reference encloses nothing.
class GeologicalOverProfile
{
public:
    GeologicalOverProfile(const Path& reference, const Path& comparison, GeologicalOverProfileMethod::Method method,
                          double d1, double d2);

    /// The band, then what lies beyond the d1 line; the two are not united.
    Pathes geologicalRegions() const;

    /// The overbreak inside the d1 line, less the band.
    Pathes otherRegions() const;

private:
    Pathes bandFrom(double inner, double d1) const;

    Pathes m_reference;
    Pathes m_comparison;
    Pathes m_d1Line;
    Pathes m_band;
};

} // namespace QDX::Calculations
