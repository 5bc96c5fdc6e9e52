#include "calculations/adjustment/Helmert.h"
#include "calculations/geometry/Utilities.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace QDX::Calculations::Helmert
{
namespace
{

constexpr double kUnknowns = 4.0;

/// With north as the real part and east as the imaginary one, the argument is the azimuth. Turning by the orientation
/// and scaling are then one multiplication.
using PlanVector = std::complex<double>;

PlanVector inPlan(const ENHPoint& point)
{
    return {point.north, point.east};
}

std::vector<ENHPoint> reducedTo(const ENHPoint& centroid, std::vector<ENHPoint> points)
{
    for (ENHPoint& point : points)
        point -= centroid;
    return points;
}

bool spreadsInPlan(const std::vector<ENHPoint>& reduced)
{
    return std::ranges::any_of(reduced, [](const ENHPoint& point)
                               { return point.lengthOfEastNorthProjection() > kNegligibleExtent; });
}

} // namespace

std::optional<Solution> solve2d(const Pairs& pairs)
{
    if (pairs.size() < kFewestPairs)
        return std::nullopt;

    // Grid coordinates run to millions of metres; their products would cost us the last digits.
    const ENHPoint localCentroid = Utilities::averageCordinates(pairs.local);
    const ENHPoint gridCentroid = Utilities::averageCordinates(pairs.grid);
    const std::vector<ENHPoint> local = reducedTo(localCentroid, pairs.local);
    const std::vector<ENHPoint> grid = reducedTo(gridCentroid, pairs.grid);
    if (!spreadsInPlan(local) || !spreadsInPlan(grid))
        return std::nullopt;

    PlanVector products;
    double localSquares = 0.0;
    for (std::size_t i = 0; i < pairs.size(); ++i)
    {
        products += std::conj(inPlan(local[i])) * inPlan(grid[i]);
        localSquares += std::norm(inPlan(local[i]));
    }
    const PlanVector factor = products / localSquares;

    double residualSquares = 0.0;
    double heightResiduals = 0.0;
    for (std::size_t i = 0; i < pairs.size(); ++i)
    {
        residualSquares += std::norm(factor * inPlan(local[i]) - inPlan(grid[i]));
        heightResiduals += std::abs(local[i].height - grid[i].height);
    }
    const auto count = static_cast<double>(pairs.size());
    const double unitDeviation = std::sqrt(residualSquares / (2.0 * count - kUnknowns));
    // The station is the image of the instrument, not of the targets' centre: far from the targets, an error of
    // orientation and scale carries it sideways and along, by as much as the lever from their centre to it.
    const double planDeviation =
        unitDeviation * std::sqrt(1.0 / count + std::norm(inPlan(localCentroid)) / localSquares);
    const PlanVector toCentroid = factor * inPlan(localCentroid);

    Solution solution;
    solution.station = gridCentroid - ENHPoint(toCentroid.imag(), toCentroid.real(), localCentroid.height);
    solution.orientation = Utilities::getAngleAsZeroToTwoPi(std::arg(factor));
    solution.scale = std::abs(factor);
    solution.stationDeviation = ENHPoint(planDeviation, planDeviation, heightResiduals / count);
    solution.scaleDeviation = unitDeviation / std::sqrt(localSquares);
    solution.orientationDeviation = solution.scaleDeviation / solution.scale;

    // Any input that is not finite, and a scale of zero, show in one of these.
    if (!std::isfinite(solution.station.length() + solution.stationDeviation.length() + solution.orientationDeviation))
        return std::nullopt;
    return solution;
}

} // namespace QDX::Calculations::Helmert
