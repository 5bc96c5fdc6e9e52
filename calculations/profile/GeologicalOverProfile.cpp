#include "calculations/profile/GeologicalOverProfile.h"

namespace QDX::Calculations
{
namespace
{

/// The closed line that far outside the region; empty when there is none.
Pathes lineOutside(const Pathes& region, double distance)
{
    const Pathes expanded = Pathes::expand(region, distance);
    if (expanded.numPathes() == 0)
        return {};

    Path line = expanded.pathAt(0);
    line.close(/*clean=*/true);
    return Pathes(line);
}

} // namespace

GeologicalOverProfile::GeologicalOverProfile(const Path& reference, const Path& comparison,
                                             GeologicalOverProfileMethod::Method method, double d1, double d2)
    : m_reference(reference), m_comparison(comparison), m_d1Line(lineOutside(m_reference, d1))
{
    if (method == GeologicalOverProfileMethod::BandFromReference)
        m_band = bandFrom(0.0, d1);
    else if (method == GeologicalOverProfileMethod::BandFromD2)
        m_band = bandFrom(d2, d1);
}

Pathes GeologicalOverProfile::geologicalRegions() const
{
    if (m_d1Line.numPathes() == 0)
        return {};

    Pathes regions = m_band;
    regions.addPaths(Pathes::without(m_comparison, m_d1Line));
    return regions;
}

Pathes GeologicalOverProfile::otherRegions() const
{
    return Pathes::without(Pathes::without(Pathes::within(m_d1Line, m_comparison), m_reference), m_band);
}

Pathes GeologicalOverProfile::bandFrom(double inner, double d1) const
{
    // The stretches where the excavation passes the d1 line are carried inwards, square to it, onto the band's middle.
    const Pathes passedStretches = Pathes::linesWithin(m_d1Line, m_comparison, /*simplify=*/true);
    const Pathes middleLine = lineOutside(m_reference, (d1 + inner) / 2.0);
    const Pathes middleStretches =
        Pathes::linesWithin(middleLine, Pathes::expandLines(passedStretches, d1), /*simplify=*/true);
    return Pathes::expandLines(middleStretches, (d1 - inner) / 2.0);
}

} // namespace QDX::Calculations
