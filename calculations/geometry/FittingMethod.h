#pragma once

namespace QDX::Calculations
{

class FittingMethod
{
public:
    enum Method : int
    {
        CircleQdxLegacy = 0,
        CircleKasa = 1,
        CircleLandau = 2,
        EllipseFitzgibbon = 3,
        EllipseFitzgibbonIterated = 4, ///< Ten rounds that reject outliers.
    };
};

} // namespace QDX::Calculations
