#pragma once

#include "calculations/Export.h"
#include "calculations/geometry/FittingResult.h"
#include "calculations/geometry/Point2D.h"

#include <vector>

namespace QDX::Calculations
{

/// Fits a circle or an ellipse to points of the cross-section. Nothing throws.
///
/// Points that fix no circle (fewer than three, all on a line, not finite) give a circle that is not finite, and an
/// ellipse that is all zeros.
class QDX_CALCULATIONS_EXPORT FittingHelper
{
public:
    FittingHelper() = delete;

    /// Damped Gauss-Newton. With fewer than 12 points the centre is their mean and the radius 0.
    static FittingResult circleFitQdxLegacy(const std::vector<Point2D>& points);

    /// The algebraic circle by linear least squares.
    static FittingResult circleFitKasa(const std::vector<Point2D>& points);

    /// The algebraic circle in closed form.
    static FittingResult circleFitLandau(const std::vector<Point2D>& points);

    /// The direct least-squares ellipse, fitted at most `iterations` times. After each fit the points more than three
    /// mean residuals off lose their flag in `inliers`. The result is the last fit that succeeded.
    /// It takes five points to fix an ellipse: three or four give any one of those that pass through them.
    static FittingResult ellipseFitFitzgibbon(const std::vector<Point2D>& points, std::vector<bool>& inliers,
                                              int iterations);

private:
    /// One fit to the flagged points; the others get the residual 0. A failure leaves both outputs alone.
    static bool ellipseFitFitzgibbonInternal(const std::vector<Point2D>& points, const std::vector<bool>& inliers,
                                             FittingResult& result, std::vector<double>& residuals);
};

} // namespace QDX::Calculations
