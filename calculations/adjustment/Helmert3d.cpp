#include "calculations/adjustment/ColumnVector.h"
#include "calculations/adjustment/Helmert.h"
#include "calculations/geometry/Utilities.h"

#include <Eigen/Geometry>
#include <Eigen/LU>

#include <algorithm>
#include <cmath>

namespace QDX::Calculations::Helmert
{
namespace
{

// The unknowns: the shift of the station in east, north and height, the turns about those three axes, and the scale.
constexpr Eigen::Index kShift = 0;
constexpr Eigen::Index kAlpha = 3;
constexpr Eigen::Index kBeta = 4;
constexpr Eigen::Index kGamma = 5;
constexpr Eigen::Index kScale = 6;
constexpr int kUnknowns = 7;

constexpr int kMostIterations = 101;
constexpr double kNegligibleStep = 1e-6; // metres and radians
constexpr double kSmallestScale = 1e-15;

using Parameters = Eigen::Matrix<double, kUnknowns, 1>;
using NormalMatrix = Eigen::Matrix<double, kUnknowns, kUnknowns>;

/// The three observation equations of one pair, linearised.
struct Equations
{
    Eigen::Matrix<double, 3, kUnknowns> design;
    Eigen::Vector3d misclosure;
};

struct Step
{
    Parameters change;
    Parameters deviations;
};

/// Points on one line leave the turn about that line open.
bool lieOnOneLine(const std::vector<ENHPoint>& points)
{
    const auto fromFirst = [&](const ENHPoint& point) { return toColumn(point - points.front()); };
    const ENHPoint farthest =
        std::ranges::max(points, {}, [&](const ENHPoint& point) { return fromFirst(point).norm(); });
    const Eigen::Vector3d direction = fromFirst(farthest).normalized();
    return std::ranges::all_of(points, [&](const ENHPoint& point)
                               { return fromFirst(point).cross(direction).norm() <= kNegligibleExtent; });
}

/// Clockwise when seen from the tip of the axis, as azimuths run.
Eigen::Matrix3d turnAbout(const Eigen::Vector3d& axis, double angle)
{
    return Eigen::AngleAxisd(-angle, axis).toRotationMatrix();
}

/// The model is grid = origin + shift + scale R3(gamma) R2(beta) R1(alpha) local.
std::vector<Equations> linearise(const Pairs& pairs, const ENHPoint& origin, const Parameters& parameters)
{
    const Eigen::Vector3d east = Eigen::Vector3d::Unit(Row::kEast);
    const Eigen::Vector3d north = Eigen::Vector3d::Unit(Row::kNorth);
    const Eigen::Vector3d up = Eigen::Vector3d::Unit(Row::kHeight);
    const Eigen::Matrix3d r3 = turnAbout(up, parameters[kGamma]);
    const Eigen::Matrix3d r32 = r3 * turnAbout(north, parameters[kBeta]);
    const Eigen::Matrix3d rotation = r32 * turnAbout(east, parameters[kAlpha]);

    std::vector<Equations> equations(pairs.size());
    for (std::size_t i = 0; i < pairs.size(); ++i)
    {
        const Eigen::Vector3d turned = rotation * toColumn(pairs.local[i]);
        const Eigen::Vector3d sight = parameters[kScale] * turned;
        equations[i].misclosure = toColumn(pairs.grid[i] - origin) - parameters.segment<3>(kShift) - sight;

        // Each angle swings the sight about its own axis, wherever the later turns have carried that axis.
        auto& design = equations[i].design;
        design.middleCols<3>(kShift).setIdentity();
        design.col(kAlpha) = sight.cross(r32 * east);
        design.col(kBeta) = sight.cross(r3 * north);
        design.col(kGamma) = sight.cross(up);
        design.col(kScale) = turned;
    }
    return equations;
}

/// One Gauss-Newton step with equal weights. Nothing when the normal matrix is singular.
std::optional<Step> adjust(const std::vector<Equations>& equations)
{
    NormalMatrix normal = NormalMatrix::Zero();
    Parameters rightSide = Parameters::Zero();
    for (const auto& [design, misclosure] : equations)
    {
        normal += design.transpose() * design;
        rightSide += design.transpose() * misclosure;
    }
    const Eigen::FullPivLU<NormalMatrix> decomposition(normal);
    if (!decomposition.isInvertible())
        return std::nullopt;
    const NormalMatrix cofactors = decomposition.inverse();
    const Parameters change = cofactors * rightSide;

    double residualSquares = 0.0;
    for (const auto& [design, misclosure] : equations)
        residualSquares += (design * change - misclosure).squaredNorm();
    const double unitVariance = residualSquares / static_cast<double>(3 * equations.size() - kUnknowns);

    const Parameters deviations = (unitVariance * cofactors.diagonal()).cwiseSqrt();
    if (!deviations.allFinite())
        return std::nullopt;
    return Step{change, deviations};
}

void apply(const Parameters& change, Parameters& parameters)
{
    const double scale = parameters[kScale];
    parameters += change;
    if (parameters[kScale] <= kSmallestScale)
        parameters[kScale] = scale;
}

bool isNegligible(const Eigen::Vector3d& change)
{
    return std::sqrt(change.cwiseAbs2().mean()) < kNegligibleStep;
}

Solution solutionOf(const ENHPoint& origin, const Parameters& parameters, const Parameters& deviations)
{
    return {.station = origin + toPoint(parameters.segment<3>(kShift)),
            .orientation = Utilities::getAngleAsZeroToTwoPi(parameters[kGamma]),
            .scale = parameters[kScale],
            .stationDeviation = toPoint(deviations.segment<3>(kShift)),
            .orientationDeviation = deviations[kGamma],
            .scaleDeviation = deviations[kScale]};
}

} // namespace

std::optional<Solution> solve3d(const Pairs& pairs)
{
    const std::optional<Solution> start = solve2d(pairs);
    if (!start || lieOnOneLine(pairs.local) || lieOnOneLine(pairs.grid))
        return std::nullopt;

    // Counted from the start value, the station keeps digits that grid coordinates have no room for.
    const ENHPoint& origin = start->station;
    Parameters parameters = Parameters::Zero();
    parameters[kGamma] = start->orientation;
    parameters[kScale] = start->scale;

    for (int iteration = 0; iteration < kMostIterations; ++iteration)
    {
        const std::optional<Step> step = adjust(linearise(pairs, origin, parameters));
        if (!step)
            return std::nullopt;
        apply(step->change, parameters);
        if (isNegligible(step->change.segment<3>(kShift)) && isNegligible(step->change.segment<3>(kAlpha)))
            return solutionOf(origin, parameters, step->deviations);
    }
    return std::nullopt;
}

} // namespace QDX::Calculations::Helmert
