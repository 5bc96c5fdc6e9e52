/*
 * Converts grid points to offsets from a guidance vector, and a distance along the vector back to
 * a grid point. The public class picks one of two pairs of methods on each call, by the vector's
 * kind. An axis-parallel vector is handled in axis coordinates, so it bends with the axis. A
 * straight one is turned into a ray in the grid, using the attitude of the axis at the vector's
 * origin alone. Whatever fails on the way, or yields a value that is not finite, comes out as
 * zeros.
 */
#include "calculations/axis/GuidanceCalculator.h"

#include "calculations/axis/AxisAttitude.h"
#include "calculations/axis/AxisDefinition.h"
#include "calculations/axis/BlockAxisDefinition.h"
#include "calculations/axis/GuidanceDirection.h"
#include "calculations/axis/GuidanceVectorDefinition.h"
#include "calculations/geometry/Utilities.h"

#include <cmath>
#include <optional>

namespace QDX::Calculations
{
namespace
{

// One component that is NaN or infinite makes the length so too, hence a single test covers them
// all. The whole vector is then dropped, so no caller gets a result that is valid only in part.
template <class Vector>
Vector finiteOrZero(const Vector& vector)
{
    return std::isfinite(vector.length()) ? vector : Vector();
}

} // namespace

class GuidanceCalculatorImpl
{
public:
    // The axis is queried right here, so it must not be null. A shaft switches to 3-D mode
    // whatever the caller asked for.
    GuidanceCalculatorImpl(std::shared_ptr<const GuidanceVectorDefinition> vector,
                           const std::shared_ptr<const AxisDefinition>& axis, bool threeD)
        : m_vector(std::move(vector)), m_axis(axis), m_threeD(threeD || axis->isShaftAxis())
    {
    }

    bool isAxisParallel() const { return m_vector->isVectorDirectionAxisParallel(); }

    GuidanceOffsets offsetsFromParallel(const ENHPoint& point) const
    {
        AxisPoint located;
        if (!m_axis.enhPointToAxisPoint(point, located, m_threeD, /*withTransverseSlope=*/true))
            return {};

        const AxisPoint origin = m_vector->getVectorOriginPoint();
        double from = origin.stationing;
        double to = located.stationing;
        // Lengths along the axis are compared in tunnel metres here, which count the slope: on a
        // grade of 5 %, 100 m of stationing are about 100.12 m.
        if (m_threeD)
        {
            const bool fromConverted = m_axis.stationingToTunnelmeter(origin.stationing, from);
            if (!m_axis.stationingToTunnelmeter(located.stationing, to) && !fromConverted)
                return {};
        }
        // The origin's own offsets are subtracted, as the vector keeps them along the whole axis.
        // With the origin 1.5 m to the right, a point 2 m to the right lies 0.5 m beside the
        // vector.
        return {to - from, located.horizontalOffset - origin.horizontalOffset,
                located.verticalOffset - origin.verticalOffset};
    }

    ENHPoint pointOnParallel(double forward) const
    {
        // Starts as a copy of the origin, of which only the stationing is moved, so the offsets
        // from the axis are kept.
        AxisPoint point = m_vector->getVectorOriginPoint();
        if (m_threeD)
        {
            // The distance is given in tunnel metres, so it is added there and the sum converted
            // back. Adding it to the stationing would go too far on a slope.
            double tunnelmeter = 0.0;
            const bool originConverted = m_axis.stationingToTunnelmeter(point.stationing, tunnelmeter);
            if (!m_axis.tunnelmeterToStationing(tunnelmeter + forward, point.stationing) && !originConverted)
                return {};
        }
        else
        {
            point.stationing += forward;
        }
        return toGrid(point).value_or(ENHPoint());
    }

    GuidanceOffsets offsetsFromStraight(const ENHPoint& point) const
    {
        const auto ray = rayInGrid();
        if (!ray)
            return {};

        // A vector that is nearly plumb is given the azimuth 0, which misses it by up to 3 mm a metre. So the angles
        // only say which way right and up are, and the offsets are measured from the foot on the vector itself.
        const ENHPoint& direction = ray->direction;
        // Splits the difference into a part along the vector and a rest perpendicular to it. For a
        // vector due east and a point 3 m east and 4 m north of its origin, the part along is 3
        // and the rest lies 4 m to the left, a horizontal offset of -4.
        const ENHPoint difference = point - ray->origin;
        const double along = dot(difference, direction);
        GuidanceOffsets offsets = asGuidanceOffsets(Utilities::rotateENHdiffToAxisDirectionComponentsWithoutTransSlope(
            difference - direction * along, direction.azimuthAngle(), direction.elevationAngle()));
        // With a zero direction the part along is 0 for every point, so the forward value from the
        // rotation is kept instead.
        if (direction != ENHPoint())
            offsets.forward = along;
        return offsets;
    }

    // The direction has length 1, so the factor is in metres. A vector without direction gives its
    // origin for every distance.
    ENHPoint pointOnStraight(double forward) const
    {
        const auto ray = rayInGrid();
        return ray ? ray->origin + ray->direction * forward : ENHPoint();
    }

private:
    struct Ray
    {
        ENHPoint origin;
        ENHPoint direction; ///< Of length 1, or 0 for a vector that has none.
    };

    // Uses the same mode and transverse slope as the location of points in `offsetsFromParallel`,
    // so that the two conversions match.
    std::optional<ENHPoint> toGrid(const AxisPoint& point) const
    {
        ENHPoint result;
        return m_axis.axisPointToEnhPoint(point, result, m_threeD, /*withTransverseSlope=*/true) ? std::optional(result)
                                                                                                 : std::nullopt;
    }

    std::optional<Ray> rayInGrid() const
    {
        const AxisPoint start = m_vector->getVectorOriginPoint();
        const auto origin = toGrid(start);
        const auto attitude = AxisAttitude::at(m_axis, start.stationing);
        if (!origin || !attitude)
            return std::nullopt;

        // Normalised here because a definition keeps its components at whatever length they were
        // set.
        const GuidanceOffsets given = unitDirection(m_vector->getVectorDirection());
        // The rotation below expects components of the perpendicular section. Outside 3-D mode
        // they belong to the vertical section and are first tilted back by the slope: at 0.05 rad,
        // a level (1, 0, 0) becomes about (0.9988, 0, -0.05), which the rotation turns level
        // again.
        const AxisPoint components = asAxisComponents(m_threeD ? given : tiltedUp(given, -attitude->longSlope));
        return Ray{*origin, Utilities::rotateAxisDirectionComponentsToENHdiff(
                                components, attitude->azimuth, attitude->longSlope, attitude->transSlopePercent)};
    }

    // Shared, not copied: a change that another owner makes to the vector takes effect at the next
    // call.
    std::shared_ptr<const GuidanceVectorDefinition> m_vector;
    AxisCalculator m_axis;
    bool m_threeD;
};

GuidanceCalculator::GuidanceCalculator(const std::shared_ptr<const GuidanceVectorDefinition>& vector,
                                       const std::shared_ptr<const AxisDefinition>& axis, bool threeD)
    : m_impl(std::make_unique<GuidanceCalculatorImpl>(vector, axis, threeD))
{
}

GuidanceCalculator::GuidanceCalculator(const std::shared_ptr<const GuidanceVectorDefinition>& vector,
                                       const std::shared_ptr<const BlockAxisDefinition>& blockAxis, bool threeD)
    : GuidanceCalculator(vector, blockAxis->asAxisDefinition(), threeD)
{
}

// Defined here, where the implementation class is complete, as `unique_ptr` needs that to delete
// it.
GuidanceCalculator::~GuidanceCalculator() = default;

// Zeros are also the true result for a point at the vector's origin, so they do not prove a
// failure.
GuidanceOffsets GuidanceCalculator::calculateOffsets(const ENHPoint& point) const
{
    return finiteOrZero(m_impl->isAxisParallel() ? m_impl->offsetsFromParallel(point)
                                                 : m_impl->offsetsFromStraight(point));
}

ENHPoint GuidanceCalculator::absolutePointAtForwardValue(double forward) const
{
    return finiteOrZero(m_impl->isAxisParallel() ? m_impl->pointOnParallel(forward) : m_impl->pointOnStraight(forward));
}

} // namespace QDX::Calculations
