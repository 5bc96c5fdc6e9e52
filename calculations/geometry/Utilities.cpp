/*
 * Converts angles, slopes, measurements and directions with functions that keep no state. Wrapping
 * an angle and turning a pair of components are each written once, in the helpers at the top; the
 * axis and station conversions are chains of the rotations about single coordinate axes. These
 * conversions come in pairs that undo each other by the opposite turns in reverse order, so a
 * change to one side needs its counterpart on the other. The view angle functions at the end go
 * from a direction to its angles and back.
 */
#include "calculations/geometry/Utilities.h"

#include "calculations/geometry/XYZPoint.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <utility>

namespace QDX::Calculations
{
namespace
{

using std::numbers::pi;

constexpr double kFullCircle = 2 * pi;
constexpr double kHalfCircleInGon = 200.0;
constexpr double kHalfCircleInDegrees = 180.0;
constexpr double kPercent = 100.0;
// In radians; over 1 km it amounts to a ten-thousandth of a millimetre.
constexpr double kAngleTolerance = 1e-10;

/// The same direction within the full circle that begins at lowest.
double wrapped(double angle, double lowest)
{
    // The remainder keeps the sign of the angle and lies within one turn of 0, so for a lowest of
    // 0 or -pi a single correction is enough: -5 pi/2 leaves -pi/2, which becomes 3 pi/2 when
    // lowest is 0.
    angle = std::fmod(angle, kFullCircle);
    if (angle < lowest)
        angle += kFullCircle;
    // Also when the sum above was rounded up to the end of the range.
    if (angle >= lowest + kFullCircle)
        angle -= kFullCircle;
    return angle;
}

/// Turns (a, b) from a towards b.
std::pair<double, double> turned(double a, double b, double angle)
{
    // A quarter turn takes (1, 0) to (0, 1).
    const double cos = std::cos(angle);
    const double sin = std::sin(angle);
    return {a * cos - b * sin, a * sin + b * cos};
}

// The angle is not wrapped here, so 2 pi does not count as zero.
bool angleIsZero(double angle)
{
    return std::abs(angle) < kAngleTolerance;
}

// Wrapping turns pi into -pi, and the absolute value brings both back to pi; 3 pi passes as well.
bool angleIsPlusOrMinusPi(double angle)
{
    return angleIsZero(std::abs(wrapped(angle, -pi)) - pi);
}

bool angleIsPlusOrMinusHalfPi(double angle)
{
    return angleIsZero(std::abs(wrapped(angle, -pi)) - pi / 2);
}

/// Each view angle fixes the ratio of two components. The callers multiply those ratios out, so that no tangent of a
/// right angle arises, and leave only the scale to be found here.
AxisPoint withLength(const XYZPoint& ratios, double length)
{
    // The sign of length is dropped, so the ratios alone decide the direction. They must not all
    // be 0, or the division leaves NaN.
    const XYZPoint direction = ratios * (std::abs(length) / ratios.length());
    return {direction.x, direction.y, direction.z};
}

} // namespace

// A slope of 100 percent is pi/4, not a right angle.
double Utilities::anglePercentToRad(double percent)
{
    return std::atan(percent / kPercent);
}

double Utilities::angleRadToPercent(double angle)
{
    return std::tan(angle) * kPercent;
}

double Utilities::longSlopePercentToRad(double percent)
{
    return anglePercentToRad(percent);
}

double Utilities::longSlopeRadToPercent(double angle)
{
    return angleRadToPercent(angle);
}

double Utilities::transSlopePercentClockwiseToRadAntiClockwise(double percent)
{
    return -anglePercentToRad(percent);
}

double Utilities::transSlopeRadAntiClockwiseToPercentClockwise(double angle)
{
    return -angleRadToPercent(angle);
}

double Utilities::gon2rad(double gon)
{
    return pi / kHalfCircleInGon * gon;
}

double Utilities::rad2gon(double angle)
{
    return kHalfCircleInGon / pi * angle;
}

double Utilities::deg2rad(double degrees)
{
    return pi / kHalfCircleInDegrees * degrees;
}

double Utilities::rad2deg(double angle)
{
    return kHalfCircleInDegrees / pi * angle;
}

void Utilities::forceInRange(double& value, double min, double max)
{
    // The upper limit is applied last: 5 with the limits 10 and 3 goes to 10 and then to 3.
    // std::clamp would be undefined for such limits. NaN passes through unchanged.
    value = std::min(std::max(value, min), max);
}

void Utilities::forceInRange(int& value, int min, int max)
{
    value = std::min(std::max(value, min), max);
}

void Utilities::angleAsZeroToTwoPi(double& angle)
{
    angle = getAngleAsZeroToTwoPi(angle);
}

void Utilities::angleAsMinusPiToPi(double& angle)
{
    angle = getangleAsMinusPiToPi(angle);
}

double Utilities::getAngleAsZeroToTwoPi(double angle)
{
    return wrapped(angle, 0.0);
}

double Utilities::getangleAsMinusPiToPi(double angle)
{
    return wrapped(angle, -pi);
}

double Utilities::distance3dBetween(const ENHPoint& from, const ENHPoint& to)
{
    return (to - from).length();
}

double Utilities::heightDiffBetween(const ENHPoint& from, const ENHPoint& to)
{
    return to.height - from.height;
}

// Equal points give 0. Unlike ENHPoint::azimuthAngle there is no millimetre threshold, so the
// tiniest offset has an azimuth.
double Utilities::horAngleBetween(const ENHPoint& from, const ENHPoint& to)
{
    return getAngleAsZeroToTwoPi(std::atan2(to.east - from.east, to.north - from.north));
}

double Utilities::angle3dBetween(const ENHPoint& vertex, const ENHPoint& first, const ENHPoint& second)
{
    return angle3dBetween(first - vertex, second - vertex);
}

double Utilities::angle3dBetween(const ENHPoint& u, const ENHPoint& v)
{
    // The arc cosine would lose small angles, and rounding can push its argument past 1.
    const ENHPoint cross(u.north * v.height - u.height * v.north, u.height * v.east - u.east * v.height,
                         u.east * v.north - u.north * v.east);
    // With a leg of no length the dot product can be minus zero, for which atan2 would answer pi;
    // the test makes it 0.
    return cross.length() == 0.0 && dot(u, v) == 0.0 ? 0.0 : std::atan2(cross.length(), dot(u, v));
}

// An empty list divides 0 by 0 and gives NaN components.
ENHPoint Utilities::averageCordinates(const std::vector<ENHPoint>& points)
{
    return std::accumulate(points.begin(), points.end(), ENHPoint()) / static_cast<double>(points.size());
}

ENHPoint Utilities::rotateAroundEastXaxis(const ENHPoint& difference, double angle)
{
    const auto [north, height] = turned(difference.north, difference.height, angle);
    return {difference.east, north, height};
}

// Height comes before east, unlike in the other two rotations, to keep the turn anticlockwise as
// seen from the north end.
ENHPoint Utilities::rotateAroundNorthYaxis(const ENHPoint& difference, double angle)
{
    const auto [height, east] = turned(difference.height, difference.east, angle);
    return {east, difference.north, height};
}

ENHPoint Utilities::rotateAroundHeightZaxis(const ENHPoint& difference, double angle)
{
    const auto [east, north] = turned(difference.east, difference.north, angle);
    return {east, north, difference.height};
}

AxisPoint Utilities::rotateENHdiffToAxisDirectionComponentsWithoutTransSlope(const ENHPoint& difference, double azimuth,
                                                                             double longSlope)
{
    return rotateENHdiffToAxisDirectionComponents(difference, azimuth, longSlope, 0.0);
}

ENHPoint Utilities::rotateAxisDirectionComponentsToENHdiffWithoutTransSlope(const AxisPoint& components, double azimuth,
                                                                            double longSlope)
{
    return rotateAxisDirectionComponentsToENHdiff(components, azimuth, longSlope, 0.0);
}

AxisPoint Utilities::rotateENHdiffToAxisDirectionComponents(const ENHPoint& difference, double azimuth,
                                                            double longSlope, double transSlopePercent)
{
    // Turn the axis until it runs level towards the east; its right is then the south.
    ENHPoint vector = rotateAroundHeightZaxis(difference, azimuth - pi / 2);
    // Brings a rising axis down to level: with slope s, (cos s, 0, sin s) becomes (1, 0, 0).
    vector = rotateAroundNorthYaxis(vector, longSlope);
    // This turn must come last, as the transverse slope is measured about the axis once it is
    // level. A vector to the right that falls at the given percentage ends with no height.
    vector = rotateAroundEastXaxis(vector, transSlopePercentClockwiseToRadAntiClockwise(transSlopePercent));
    return {vector.east, -vector.north, vector.height};
}

ENHPoint Utilities::rotateAxisDirectionComponentsToENHdiff(const AxisPoint& components, double azimuth,
                                                           double longSlope, double transSlopePercent)
{
    // Right is south in the levelled frame, hence the minus sign. The turns below then run
    // backwards through those of rotateENHdiffToAxisDirectionComponents; rotations do not commute,
    // so any other order would give a different vector.
    ENHPoint vector(components.stationing, -components.horizontalOffset, components.verticalOffset);
    vector = rotateAroundEastXaxis(vector, -transSlopePercentClockwiseToRadAntiClockwise(transSlopePercent));
    vector = rotateAroundNorthYaxis(vector, -longSlope);
    return rotateAroundHeightZaxis(vector, pi / 2 - azimuth);
}

ENHPoint Utilities::convertToLocalCoordinates(const PolarPoint& measurement)
{
    const auto [hz, v, distance] = measurement;
    // Negative in face II, which reverses the horizontal direction: hz = pi, v = 3 pi/2 and
    // distance 10 give north 10, the same point as hz = 0, v = pi/2.
    const double horizontal = distance * std::sin(v);
    return {horizontal * std::sin(hz), horizontal * std::cos(hz), distance * std::cos(v)};
}

PolarPoint Utilities::convertToPolarMeasurement(const ENHPoint& local)
{
    return {horAngleBetween({}, local), std::atan2(local.lengthOfEastNorthProjection(), local.height), local.length()};
}

PolarPoint Utilities::convertToPolarMeasurement(const ENHPoint& from, const ENHPoint& to)
{
    return convertToPolarMeasurement(to - from);
}

ENHPoint Utilities::transformLocalToGlobal(const ENHPoint& local, const ENHPoint& station, double orientation,
                                           double scale)
{
    // The orientation runs clockwise and the rotation anticlockwise, hence the minus: with
    // orientation pi/2, local north becomes grid east. The scale also applies to the height, but
    // not to the station, which is added last.
    return rotateAroundHeightZaxis(local, -orientation) * scale + station;
}

ENHPoint Utilities::transformLocalToGlobal(const PolarPoint& measurement, const ENHPoint& station, double orientation,
                                           double scale)
{
    return transformLocalToGlobal(convertToLocalCoordinates(measurement), station, orientation, scale);
}

ENHPoint Utilities::transformGlobalToLocal(const ENHPoint& global, const ENHPoint& station, double orientation,
                                           double scale)
{
    // The station must be taken off before turning and scaling. The scale must not be 0.
    return rotateAroundHeightZaxis(global - station, orientation) / scale;
}

double Utilities::calculateOrientationFromBacksight(const PolarPoint& backsight, double orientation, double azimuth,
                                                    bool /*reversed*/)
{
    const bool secondFace = backsight.zenithAngle > pi;
    // In face II the circle reads half a turn away from the line of sight.
    const double lineOfSight = backsight.horizontalDirection + (secondFace ? pi : 0.0);
    // The direction already contains the orientation in force, so that is added back: direction
    // 1.5 under orientation 0.5 is a circle reading of 1.0, and an azimuth of 2.0 then gives 1.0.
    return getAngleAsZeroToTwoPi(azimuth - lineOfSight + orientation);
}

double Utilities::getGuidanceAngleInFrontView(const AxisPoint& direction)
{
    return getAngleAsZeroToTwoPi(std::atan2(direction.horizontalOffset, direction.verticalOffset));
}

double Utilities::getGuidanceAngleInTopView(const AxisPoint& direction)
{
    return getAngleAsZeroToTwoPi(std::atan2(direction.horizontalOffset, direction.stationing));
}

double Utilities::getGuidanceAngleInSideView(const AxisPoint& direction)
{
    // Straight back gives pi from atan2, which the wrap turns into -pi.
    return getangleAsMinusPiToPi(std::atan2(direction.verticalOffset, direction.stationing));
}

AxisPoint Utilities::getGuidanceVectorFromFrontAndTopViewAngles(double front, double top, double length)
{
    // Both sines vanish here and would leave no ratios. Any direction ahead and upwards without a
    // sideways part shows these angles; straight forward is chosen.
    if (angleIsZero(front) && angleIsZero(top))
        return {length, 0.0, 0.0};
    if (angleIsZero(front) && angleIsPlusOrMinusPi(top))
        return {-length, 0.0, 0.0};
    const double sinFront = std::abs(std::sin(front));
    const double sinTop = std::abs(std::sin(top));
    // Right to forward is tan(top) and right to up is tan(front), provided both angles put the
    // direction on the same side. The absolute values keep the quadrants: pi/4 and pi/4 give three
    // equal components.
    return withLength({std::cos(top) * sinFront, std::sin(top) * sinFront, std::cos(front) * sinTop}, length);
}

AxisPoint Utilities::getGuidanceVectorFromTopAndSideViewAngles(double top, double side, double length)
{
    const double cosTop = std::abs(std::cos(top));
    const double cosSide = std::abs(std::cos(side));
    // Forward takes its sign from the top view, so the side angle must agree on ahead or behind.
    // Top 0 and side pi/4 give equal parts forward and up.
    return withLength({std::cos(top) * cosSide, std::sin(top) * cosSide, std::sin(side) * cosTop}, length);
}

AxisPoint Utilities::getGuidanceVectorFromFrontAndSideViewAngles(double front, double side, double length)
{
    if (angleIsZero(side) && angleIsZero(front))
        return {length, 0.0, 0.0};
    // All three products vanish here. The result is square to the axis, to the left when front is
    // 3 pi/2.
    if (angleIsZero(side) && angleIsPlusOrMinusHalfPi(front))
        return {0.0, std::sin(front) < 0.0 ? -length : length, 0.0};
    const double cosFront = std::abs(std::cos(front));
    const double sinSide = std::abs(std::sin(side));
    // Up takes its sign from the front view, so the side angle must agree on above or below.
    return withLength({std::cos(side) * cosFront, std::sin(front) * sinSide, std::cos(front) * sinSide}, length);
}

} // namespace QDX::Calculations
