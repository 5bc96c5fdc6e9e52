#include "calculations/profile/FittingHelper.h"

#include "calculations/geometry/Utilities.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>
#include <optional>

namespace QDX::Calculations
{
namespace
{

/// Points are on a line when their spread across it, squared, is less than this share of that along it.
constexpr double kCollinearRatio = 1e-14;

constexpr std::size_t kLegacyMinPoints = 12;
constexpr int kLegacyMaxPasses = 1000;
constexpr double kLegacyDamping = 4.0;
constexpr double kLegacyConvergedStep = 0.00001;
constexpr double kLegacySingularDeterminant = 0.00001;

constexpr std::size_t kMinInliers = 4;
constexpr double kOutlierFactor = 3.0;
/// In square metres. Among exact points one residual of mere rounding is often three times the others.
constexpr double kRoundingResidual = 1e-9;

Point2D meanOf(const std::vector<Point2D>& points)
{
    return std::accumulate(points.begin(), points.end(), Point2D()) / static_cast<double>(points.size());
}

double squaredLength(const Point2D& vector)
{
    return vector.x * vector.x + vector.y * vector.y;
}

/// The sums of xx, xy and yy about the mean.
Eigen::Matrix2d scatterOf(const std::vector<Point2D>& points)
{
    const Point2D mean = meanOf(points);
    Eigen::Matrix2d scatter = Eigen::Matrix2d::Zero();
    for (const Point2D& point : points)
    {
        const Eigen::Vector2d ray(point.x - mean.x, point.y - mean.y);
        scatter += ray * ray.transpose();
    }
    return scatter;
}

/// False for points that are all on one line, as fewer than three always are, or not finite.
bool spanAnArea(const std::vector<Point2D>& points)
{
    const Eigen::Matrix2d scatter = scatterOf(points);
    return scatter.determinant() > kCollinearRatio * scatter.trace() * scatter.trace();
}

FittingResult noCircle(FittingMethod::Method method)
{
    constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();
    return {method, {kNotANumber, kNotANumber}, kNotANumber};
}

Eigen::Vector3d solveByCramer(const Eigen::Matrix3d& matrix, const Eigen::Vector3d& rightSide)
{
    const double determinant = matrix.determinant();
    Eigen::Vector3d solution;
    for (Eigen::Index column = 0; column < solution.size(); ++column)
    {
        Eigen::Matrix3d replaced = matrix;
        replaced.col(column) = rightSide;
        solution[column] = replaced.determinant();
    }
    return solution / (determinant == 0.0 ? kLegacySingularDeterminant : determinant);
}

/// The change of centre and radius that minimises the linearised residuals |p - centre|^2 - radius^2.
Eigen::Vector3d gaussNewtonStep(const std::vector<Point2D>& points, const Point2D& centre, double radius)
{
    Eigen::Matrix3d normal = Eigen::Matrix3d::Zero();
    Eigen::Vector3d rightSide = Eigen::Vector3d::Zero();
    for (const Point2D& point : points)
    {
        const Point2D ray = point - centre;
        const Eigen::Vector3d derivatives(-2.0 * ray.x, -2.0 * ray.y, -2.0 * radius);
        normal += derivatives * derivatives.transpose();
        rightSide -= derivatives * (squaredLength(ray) - radius * radius);
    }
    return solveByCramer(normal, rightSide);
}

Eigen::Vector3d quadraticTerms(const Point2D& point)
{
    return {point.x * point.x, point.x * point.y, point.y * point.y};
}

Eigen::Vector3d linearTerms(const Point2D& point)
{
    return {point.x, point.y, 1.0};
}

/// A x^2 + B xy + C y^2 + D x + E y + F = 0.
struct Conic
{
    double valueAt(const Point2D& point) const
    {
        return quadratic.dot(quadraticTerms(point)) + linear.dot(linearTerms(point));
    }

    Eigen::Vector3d quadratic; ///< A, B, C
    Eigen::Vector3d linear;    ///< D, E, F
};

/// The eigenvector with 4AC > B^2, at length 1. It belongs to the one eigenvalue that is not positive; but that
/// eigenvalue is mere rounding when the points fit exactly, so its sign cannot be trusted.
std::optional<Eigen::Vector3d> ellipticEigenvector(const Eigen::Matrix3d& matrix)
{
    const Eigen::EigenSolver<Eigen::Matrix3d> solver(matrix);
    if (solver.info() != Eigen::Success)
        return std::nullopt;

    for (Eigen::Index column = 0; column < matrix.cols(); ++column)
    {
        const Eigen::Vector3d abc = solver.pseudoEigenvectors().col(column).normalized();
        if (4.0 * abc[0] * abc[2] > abc[1] * abc[1])
            return abc;
    }
    return std::nullopt;
}

/// Minimises the sum of the conic's squared values under 4AC - B^2 = 1. Eliminating D, E and F leaves an eigenproblem
/// of three unknowns.
std::optional<Conic> fitConic(const std::vector<Point2D>& points, const Point2D& origin)
{
    Eigen::Matrix3d quadraticScatter = Eigen::Matrix3d::Zero();
    Eigen::Matrix3d mixedScatter = Eigen::Matrix3d::Zero();
    Eigen::Matrix3d linearScatter = Eigen::Matrix3d::Zero();
    for (const Point2D& point : points)
    {
        const Eigen::Vector3d quadratic = quadraticTerms(point - origin);
        const Eigen::Vector3d linear = linearTerms(point - origin);
        quadraticScatter += quadratic * quadratic.transpose();
        mixedScatter += quadratic * linear.transpose();
        linearScatter += linear * linear.transpose();
    }

    const Eigen::Matrix3d elimination = linearScatter.inverse() * mixedScatter.transpose();
    const Eigen::Matrix3d constraint{{0.0, 0.0, -2.0}, {0.0, 1.0, 0.0}, {-2.0, 0.0, 0.0}};
    const auto quadratic = ellipticEigenvector(constraint.inverse() * (quadraticScatter - mixedScatter * elimination));
    if (!quadratic)
        return std::nullopt;
    return Conic{*quadratic, -elimination * *quadratic};
}

double signedRoot(double value)
{
    return std::copysign(std::sqrt(std::abs(value)), value);
}

/// Turns the conic until its mixed term vanishes, then completes both squares.
FittingResult ellipseOf(const Conic& conic, FittingMethod::Method method)
{
    const double a = conic.quadratic[0];
    const double b = conic.quadratic[1];
    const double c = conic.quadratic[2];
    const double angle = std::atan2(b, a - c) / 2.0;
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);

    const double turnedA = a * cosine * cosine + c * sine * sine + b * sine * cosine;
    const double turnedC = a * sine * sine + c * cosine * cosine - b * sine * cosine;
    const double u = -(sine * conic.linear[1] + cosine * conic.linear[0]) / (2.0 * turnedA);
    const double v = -(cosine * conic.linear[1] - sine * conic.linear[0]) / (2.0 * turnedC);
    const double centreValue = conic.linear[2] - u * u * turnedA - v * v * turnedC;
    const double alongU = signedRoot(-centreValue / turnedA);
    const double alongV = signedRoot(-centreValue / turnedC);

    const Point2D centre(u * cosine - v * sine, u * sine + v * cosine);
    if (alongU >= alongV)
        return {method, centre, alongU, alongV, angle};
    return {method, centre, alongV, alongU, Utilities::getangleAsMinusPiToPi(angle - std::numbers::pi / 2.0)};
}

/// Returns how many inliers are left.
std::size_t rejectOutliers(const std::vector<double>& residuals, std::vector<bool>& inliers)
{
    const double mean = std::accumulate(residuals.begin(), residuals.end(), 0.0) / residuals.size();
    const double limit = std::max(kOutlierFactor * mean, kRoundingResidual);
    for (std::size_t i = 0; i < residuals.size(); ++i)
    {
        if (residuals[i] > limit)
            inliers[i] = false;
    }
    return std::count(inliers.begin(), inliers.end(), true);
}

} // namespace

FittingResult FittingHelper::circleFitQdxLegacy(const std::vector<Point2D>& points)
{
    if (points.size() < kLegacyMinPoints)
        return {FittingMethod::CircleQdxLegacy, meanOf(points), 0.0};
    if (!spanAnArea(points))
        return noCircle(FittingMethod::CircleQdxLegacy);

    Point2D centre;
    double radius = 1.0;
    for (int pass = 0; pass < kLegacyMaxPasses; ++pass)
    {
        const Eigen::Vector3d step = gaussNewtonStep(points, centre, radius);
        centre = centre + Point2D(step[0], step[1]) / kLegacyDamping;
        radius += step[2] / kLegacyDamping;
        if (!(step.array().abs() >= kLegacyConvergedStep).any())
            break;
    }
    // The residuals know only the radius squared; a circle far from the axis is approached from the negative side.
    return {FittingMethod::CircleQdxLegacy, centre, std::abs(radius)};
}

FittingResult FittingHelper::circleFitKasa(const std::vector<Point2D>& points)
{
    if (!spanAnArea(points))
        return noCircle(FittingMethod::CircleKasa);

    // x^2 + y^2 + D x + E y + F = 0, about the mean so that the squares stay small.
    const Point2D origin = meanOf(points);
    Eigen::MatrixX3d design(points.size(), 3);
    Eigen::VectorXd rightSide(points.size());
    for (Eigen::Index row = 0; row < design.rows(); ++row)
    {
        design.row(row) = linearTerms(points[row] - origin);
        rightSide[row] = -squaredLength(points[row] - origin);
    }

    const Eigen::Vector3d def = design.fullPivHouseholderQr().solve(rightSide);
    const Point2D centre(-def[0] / 2.0, -def[1] / 2.0);
    return {FittingMethod::CircleKasa, origin + centre, std::sqrt(squaredLength(centre) - def[2])};
}

FittingResult FittingHelper::circleFitLandau(const std::vector<Point2D>& points)
{
    if (!spanAnArea(points))
        return noCircle(FittingMethod::CircleLandau);

    // About the mean the sums of x and of y vanish, and with them most terms of the normal equations.
    const Point2D origin = meanOf(points);
    Point2D moments;
    for (const Point2D& point : points)
        moments = moments + (point - origin) * squaredLength(point - origin);

    const Eigen::Matrix2d scatter = scatterOf(points);
    const Eigen::Vector2d centre = scatter.inverse() * Eigen::Vector2d(moments.x, moments.y) / 2.0;
    const double radius = std::sqrt(centre.squaredNorm() + scatter.trace() / static_cast<double>(points.size()));
    return {FittingMethod::CircleLandau, origin + Point2D(centre.x(), centre.y()), radius};
}

FittingResult FittingHelper::ellipseFitFitzgibbon(const std::vector<Point2D>& points, std::vector<bool>& inliers,
                                                  int iterations)
{
    inliers.assign(points.size(), true);
    FittingResult result(iterations > 1 ? FittingMethod::EllipseFitzgibbonIterated : FittingMethod::EllipseFitzgibbon);

    std::vector<double> residuals;
    std::size_t previousCount = points.size();
    for (int pass = 0; pass < iterations && ellipseFitFitzgibbonInternal(points, inliers, result, residuals); ++pass)
    {
        const std::size_t count = rejectOutliers(residuals, inliers);
        if (count < kMinInliers || count == previousCount)
            break;
        previousCount = count;
    }
    return result;
}

bool FittingHelper::ellipseFitFitzgibbonInternal(const std::vector<Point2D>& points, const std::vector<bool>& inliers,
                                                 FittingResult& result, std::vector<double>& residuals)
{
    if (inliers.size() != points.size())
        return false;

    std::vector<Point2D> flagged;
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        if (inliers[i])
            flagged.push_back(points[i]);
    }
    if (!spanAnArea(flagged))
        return false;

    // The scatter holds fourth powers, which about a distant origin would swallow the shape.
    const Point2D origin = meanOf(flagged);
    const std::optional<Conic> conic = fitConic(flagged, origin);
    if (!conic)
        return false;

    result = ellipseOf(*conic, result.method);
    result.centre = result.centre + origin;
    residuals.resize(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        residuals[i] = inliers[i] ? std::abs(conic->valueAt(points[i] - origin)) : 0.0;
    return true;
}

} // namespace QDX::Calculations
