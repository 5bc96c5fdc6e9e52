#pragma once

namespace QDX::Calculations
{

/// How far inwards overbreak counts as geological where the excavation passes the d1 line.
class GeologicalOverProfileMethod
{
public:
    /// With any other value only what lies beyond the d1 line counts.
    enum Method : int
    {
        BandFromReference = 0,
        BandFromD2 = 1,
    };
};

} // namespace QDX::Calculations
