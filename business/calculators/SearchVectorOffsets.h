#pragma once

namespace QDXApplicationsBusiness
{

/// How far a point lies along the search vector, to its right and above it.
struct SearchVectorOffsets
{
    SearchVectorOffsets() = default;
    SearchVectorOffsets(double along, double right, double up)
        : forward(along), horizontalOffset(right), verticalOffset(up)
    {
    }

    double forward = 0.0;
    double horizontalOffset = 0.0;
    double verticalOffset = 0.0;
};

} // namespace QDXApplicationsBusiness
