/*
 * Converts between grid and axis coordinates by two routes. A shaft is worked out here, from one
 * plan point, a start height and a sign for rising or falling. A tube is handed to the shape
 * model, with the transverse slope passed as an option and the offsets carried in a projection
 * record. The named conversions only fix the flags of the two general ones, and the tangents build
 * on the axis properties.
 */
#include "calculations/axis/AxisCalculator.h"

#include "calculations/axis/AxisAttitude.h"
#include "calculations/axis/AxisDefinition.h"
#include "calculations/axis/BlockAxisDefinition.h"
#include "calculations/geometry/Utilities.h"
#include "calculations/kernel/ShapeModel.h"

namespace QDX::Calculations
{
namespace
{

CProjectionOptions optionsFor(bool withTransverseSlope)
{
    using Mode = CProjectionOptions::TransverseSlopeMode;
    return {CProjectionOptions::VerticalMode::Plumb, withTransverseSlope ? Mode::OfAlignment : Mode::None};
}

CProjectionResult recordOf(const AxisPoint& point)
{
    // Only stationing and offsets are filled in. The model's conversion supplies direction, radius
    // and slopes, which axisPropertiesAtStationing() reads from the same record.
    CProjectionResult record;
    record.point.curve.stationing = point.stationing;
    record.point.curve.point = {point.horizontalOffset, point.verticalOffset};
    return record;
}

CStationingReference referenceOf(const AxisDefinition& axis)
{
    CStationingReference reference;
    reference.stationing = axis.getStationingMappingOrigin2d();
    reference.tunnelmeter = axis.getStationingMappingValue3dAtOrigin();
    return reference;
}

/// +1 when the shaft's stationing grows upwards.
double risingSense(const AxisDefinition& shaft)
{
    return shaft.isShaftAxisTopDown() ? -1.0 : 1.0;
}

/// False only after a reset, or for a shaft made of values that are not finite.
bool isWholeShaft(const CShapeModel& model)
{
    return model.horizontalCount() == 1 && model.verticalCount() == 2;
}

ENHPoint startOfShaft(const CShapeModel& model)
{
    // Call this only after isWholeShaft(), which makes sure that these vertices exist. The first
    // height point lies at minimumStng2d(), so stationings count from here.
    return {model.horizontalAt(0)->getX(), model.horizontalAt(0)->getY(), model.verticalAt(0)->height()};
}

} // namespace

// The axis is shared and not copied, so later changes to it show in the results.
AxisCalculator::AxisCalculator(const std::shared_ptr<const AxisDefinition>& axis) : m_axis(axis) {}

AxisCalculator::AxisCalculator(const std::shared_ptr<const BlockAxisDefinition>& block)
    : m_axis(block->asAxisDefinition())
{
}

bool AxisCalculator::covers(double stationing) const
{
    // Both ends belong to the axis. A stationing that is not a number fails the comparison and is
    // not covered.
    return stationing >= m_axis->minimumStng2d() && stationing <= m_axis->maximumStng2d();
}

bool AxisCalculator::enhPointToAxisPoint(const ENHPoint& point, AxisPoint& result, bool perpendicular,
                                         bool withTransverseSlope) const
{
    const CShapeModel& model = *m_axis->m_model;
    if (m_axis->isShaftAxis())
    {
        if (!isWholeShaft(model))
            return false;
        const ENHPoint difference = point - startOfShaft(model);
        const double sense = risingSense(*m_axis);
        // In a shaft running down from height 100 at stationing 0, a point 2 m east of the start
        // at height 90 has a height difference of -10 and a sense of -1, which gives stationing 10
        // and horizontal offset 2.
        result = {m_axis->minimumStng2d() + sense * difference.height, -sense * difference.east, difference.north};
        // The range test also catches a height that is not finite, since the stationing depends on
        // it. The plan differences need their own test.
        return covers(result.stationing) && allFinite(difference.east, difference.north);
    }

    const CPoint3 inGrid(point.east, point.north, point.height);
    const CProjectionOptions options = optionsFor(withTransverseSlope);
    CProjectionResult record;
    if (!(perpendicular ? model.toAxisPerpendicular(inGrid, record, options)
                        : model.toAxisVertical(inGrid, record, options)))
        return false;
    result = {record.stationing(), record.x(), record.y()};
    return true;
}

bool AxisCalculator::axisPointToEnhPoint(const AxisPoint& point, ENHPoint& result, bool perpendicular,
                                         bool withTransverseSlope) const
{
    const CShapeModel& model = *m_axis->m_model;
    if (m_axis->isShaftAxis())
    {
        if (!isWholeShaft(model))
            return false;
        const double sense = risingSense(*m_axis);
        // Inverts the shaft formulas of enhPointToAxisPoint(): the sense is 1 or -1, so applying
        // it twice cancels out. Stationing 10 and offset 2 in a shaft down from height 100 lead
        // back to height 90 and 2 m east.
        result = startOfShaft(model) + ENHPoint(-sense * point.horizontalOffset, point.verticalOffset,
                                                sense * (point.stationing - m_axis->minimumStng2d()));
        return covers(point.stationing) && allFinite(result.east, result.north, result.height);
    }

    const CProjectionOptions options = optionsFor(withTransverseSlope);
    CProjectionResult record = recordOf(point);
    CPoint3 inGrid;
    if (!(perpendicular ? model.fromAxisPerpendicular(record, inGrid, options)
                        : model.fromAxisVertical(record, inGrid, options)))
        return false;
    result = {inGrid.x, inGrid.y, inGrid.z};
    return true;
}

bool AxisCalculator::enhPointToAxisPointVertical(const ENHPoint& point, AxisPoint& result) const
{
    return enhPointToAxisPoint(point, result, /*perpendicular=*/false, /*withTransverseSlope=*/true);
}

bool AxisCalculator::enhPointToAxisPointPerpendicular(const ENHPoint& point, AxisPoint& result) const
{
    return enhPointToAxisPoint(point, result, /*perpendicular=*/true, /*withTransverseSlope=*/true);
}

bool AxisCalculator::axisPointToEnhPointVertical(const AxisPoint& point, ENHPoint& result) const
{
    return axisPointToEnhPoint(point, result, /*perpendicular=*/false, /*withTransverseSlope=*/true);
}

bool AxisCalculator::axisPointToEnhPointPerpendicular(const AxisPoint& point, ENHPoint& result) const
{
    return axisPointToEnhPoint(point, result, /*perpendicular=*/true, /*withTransverseSlope=*/true);
}

bool AxisCalculator::stationingToTunnelmeter(double stationing, double& tunnelmeter) const
{
    // Set first so that a stationing beyond the ends hands back the input; in a shaft this is
    // already the result.
    tunnelmeter = stationing;
    if (!covers(stationing))
        return false;

    const CShapeModel& model = *m_axis->m_model;
    // The table has to be built before it is read. The short circuit keeps that order and skips
    // the lookup when building fails.
    return m_axis->isShaftAxis() ||
           (model.buildTunnelmeterTable() &&
            model.tunnelmeterTable().tunnelmeterAt(referenceOf(*m_axis), stationing, tunnelmeter));
}

bool AxisCalculator::tunnelmeterToStationing(double tunnelmeter, double& stationing) const
{
    stationing = tunnelmeter;
    // In a shaft both values are the same, so the range test applies to the tunnel metre directly.
    // A tube gets no such test here.
    if (m_axis->isShaftAxis())
        return covers(tunnelmeter);

    const CShapeModel& model = *m_axis->m_model;
    return model.buildTunnelmeterTable() &&
           model.tunnelmeterTable().stationingAt(referenceOf(*m_axis), tunnelmeter, stationing);
}

bool AxisCalculator::axisPropertiesAtStationing(double stationing, double& azimuth, double& radius,
                                                double& longSlopeRad, double& longSlopePercent, double& transSlopeRad,
                                                double& transSlopePercent) const
{
    azimuth = radius = longSlopeRad = longSlopePercent = transSlopeRad = transSlopePercent = 0.0;
    if (m_axis->isShaftAxis())
    {
        // Azimuth and slope agree with the shaft's offsets. Heading north and pitched straight
        // down, right is east and up is north; heading south and pitched straight up, right is
        // west and up is north again.
        azimuth = m_axis->isShaftAxisTopDown() ? 0.0 : CAngle::kPi;
        longSlopeRad = risingSense(*m_axis) * CAngle::kHalfPi;
        longSlopePercent = Utilities::angleRadToPercent(longSlopeRad);
        return covers(stationing);
    }

    // With zero offsets the record lies on the axis itself. The grid point that comes out is not
    // used, only the properties left in the record.
    CProjectionResult record = recordOf({stationing, 0.0, 0.0});
    CPoint3 inGrid;
    if (!m_axis->m_model->fromAxisVertical(record, inGrid, optionsFor(/*withTransverseSlope=*/true)))
        return false;

    azimuth = Utilities::getAngleAsZeroToTwoPi(record.direction());
    radius = record.radius();
    longSlopePercent = record.longitudinalSlopePercent();
    longSlopeRad = Utilities::anglePercentToRad(longSlopePercent);
    transSlopePercent = record.transverseSlopePercent();
    transSlopeRad = Utilities::transSlopePercentClockwiseToRadAntiClockwise(transSlopePercent);
    return true;
}

bool AxisCalculator::tangentAt(double stationing, ENHPoint& tangent, bool perpendicular) const
{
    // This asks axisPropertiesAtStationing(), so a stationing beyond the ends stops here with the
    // tangent unchanged.
    const std::optional<AxisAttitude> attitude = AxisAttitude::at(*this, stationing);
    if (!attitude)
        return false;

    // The general formula does not serve a shaft: for the plan tangent it would take the slope as
    // zero and give a level vector.
    if (m_axis->isShaftAxis())
        tangent = {0.0, 0.0, risingSense(*m_axis)};
    else
        tangent = Utilities::rotateAxisDirectionComponentsToENHdiffWithoutTransSlope(
            {1.0, 0.0, 0.0}, attitude->azimuth, perpendicular ? attitude->longSlope : 0.0);
    return true;
}

bool AxisCalculator::tangentAtStationingVertical(double stationing, ENHPoint& tangent) const
{
    return tangentAt(stationing, tangent, /*perpendicular=*/false);
}

bool AxisCalculator::tangentAtStationingPerpendicular(double stationing, ENHPoint& tangent) const
{
    return tangentAt(stationing, tangent, /*perpendicular=*/true);
}

} // namespace QDX::Calculations
