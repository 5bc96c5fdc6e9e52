#pragma once

#include "calculations/Export.h"
#include "calculations/geometry/AxisPoint.h"
#include "calculations/geometry/ENHPoint.h"
#include "calculations/geometry/PolarPoint.h"

#include <vector>

namespace QDX::Calculations
{

/// Angles, slopes, rotations and the passage between measurements and coordinates.
///
/// Angles are radians unless a name says otherwise, and azimuths run clockwise from north. A transverse slope in
/// percent is positive when it falls to the right; as an angle it has the other sign.
class QDX_CALCULATIONS_EXPORT Utilities
{
public:
    Utilities() = delete;

    static double anglePercentToRad(double percent);
    static double angleRadToPercent(double angle);
    static double longSlopePercentToRad(double percent);
    static double longSlopeRadToPercent(double angle);
    static double transSlopePercentClockwiseToRadAntiClockwise(double percent);
    static double transSlopeRadAntiClockwiseToPercentClockwise(double angle);
    static double gon2rad(double gon);
    static double rad2gon(double angle);
    static double deg2rad(double degrees);
    static double rad2deg(double angle);

    /// When the limits cross, max wins.
    static void forceInRange(double& value, double min, double max);
    static void forceInRange(int& value, int min, int max);

    /// Into [0, 2 pi) and [-pi, pi). An angle that is not finite becomes NaN.
    static void angleAsZeroToTwoPi(double& angle);
    static void angleAsMinusPiToPi(double& angle);
    static double getAngleAsZeroToTwoPi(double angle);
    static double getangleAsMinusPiToPi(double angle);

    static double distance3dBetween(const ENHPoint& from, const ENHPoint& to);
    static double heightDiffBetween(const ENHPoint& from, const ENHPoint& to);

    /// The azimuth, in [0, 2 pi).
    static double horAngleBetween(const ENHPoint& from, const ENHPoint& to);

    /// In [0, pi]; 0 when a leg has no length.
    static double angle3dBetween(const ENHPoint& vertex, const ENHPoint& first, const ENHPoint& second);
    static double angle3dBetween(const ENHPoint& u, const ENHPoint& v);

    /// The centre of gravity of at least one point.
    static ENHPoint averageCordinates(const std::vector<ENHPoint>& points);

    /// Anticlockwise as seen from the positive end of the named coordinate axis.
    static ENHPoint rotateAroundEastXaxis(const ENHPoint& difference, double angle);
    static ENHPoint rotateAroundNorthYaxis(const ENHPoint& difference, double angle);
    static ENHPoint rotateAroundHeightZaxis(const ENHPoint& difference, double angle);

    /// Between a grid difference and its components forward, right and up on an axis that rises at the angle longSlope.
    static AxisPoint rotateENHdiffToAxisDirectionComponentsWithoutTransSlope(const ENHPoint& difference, double azimuth,
                                                                             double longSlope);
    static ENHPoint rotateAxisDirectionComponentsToENHdiffWithoutTransSlope(const AxisPoint& components, double azimuth,
                                                                            double longSlope);
    static AxisPoint rotateENHdiffToAxisDirectionComponents(const ENHPoint& difference, double azimuth,
                                                            double longSlope, double transSlopePercent);
    static ENHPoint rotateAxisDirectionComponentsToENHdiff(const AxisPoint& components, double azimuth,
                                                           double longSlope, double transSlopePercent);

    /// Local coordinates have their origin in the telescope and their north at the circle's zero.
    static ENHPoint convertToLocalCoordinates(const PolarPoint& measurement);
    static PolarPoint convertToPolarMeasurement(const ENHPoint& local);
    static PolarPoint convertToPolarMeasurement(const ENHPoint& from, const ENHPoint& to);

    /// The orientation is the azimuth of the circle's zero.
    static ENHPoint transformLocalToGlobal(const ENHPoint& local, const ENHPoint& station, double orientation,
                                           double scale);
    static ENHPoint transformLocalToGlobal(const PolarPoint& measurement, const ENHPoint& station, double orientation,
                                           double scale);
    static ENHPoint transformGlobalToLocal(const ENHPoint& global, const ENHPoint& station, double orientation,
                                           double scale);

    /// The orientation, in [0, 2 pi), after sighting a backsight in either face with the given orientation in force.
    /// Reversing turns both the azimuth and the result by pi, and so changes nothing.
    static double calculateOrientationFromBacksight(const PolarPoint& backsight, double orientation, double azimuth,
                                                    bool reversed);

    /// A direction seen along the axis, from up towards the right, in [0, 2 pi).
    static double getGuidanceAngleInFrontView(const AxisPoint& direction);
    /// A direction seen from above, from forward towards the right, in [0, 2 pi).
    static double getGuidanceAngleInTopView(const AxisPoint& direction);
    /// A direction seen from the side, from forward upwards, in [-pi, pi).
    static double getGuidanceAngleInSideView(const AxisPoint& direction);

    /// The direction of that length that shows those two view angles.
    static AxisPoint getGuidanceVectorFromFrontAndTopViewAngles(double front, double top, double length);
    static AxisPoint getGuidanceVectorFromTopAndSideViewAngles(double top, double side, double length);
    static AxisPoint getGuidanceVectorFromFrontAndSideViewAngles(double front, double side, double length);
};

} // namespace QDX::Calculations
