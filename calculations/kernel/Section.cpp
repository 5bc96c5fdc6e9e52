/*
 * Converts between points in space and a stationing with offsets, measured in the plane square to
 * a straight tangent. Both directions build the same `SectionFrame` from the tangent, so offsets
 * found by `projectIntoSection` lead `pointInSection` back to the point, up to rounding.
 * `projectIntoSection` finishes by calling `pointInSection` without offsets, which yields the foot
 * on the axis.
 */
#include "calculations/kernel/Section.h"

namespace QDX
{
namespace
{

// Tests the unscaled tangent in metres, so a zero tangent counts as plumb too.
bool isPlumb(const CPoint3& tangent)
{
    return std::abs(tangent.x) < kNegligible && std::abs(tangent.y) < kNegligible;
}

double withoutNoise(double offset)
{
    return std::abs(offset) < kNegligible ? 0.0 : offset;
}

struct SectionFrame
{
    // These defaults are the frame of a plumb tangent, which has no azimuth to derive a right-hand
    // side from. For a downward one only `forward` flips.
    CPoint3 forward{0.0, 0.0, 1.0};
    CPoint3 right{1.0, 0.0, 0.0};
    CPoint3 up{0.0, 1.0, 0.0};

    explicit SectionFrame(const CPoint3& tangent)
    {
        if (isPlumb(tangent))
        {
            forward.z = tangent.z < 0.0 ? -1.0 : 1.0;
            return;
        }
        const double length = tangent.length();
        forward = tangent * (1.0 / length);
        sectionAxes(tangent.horizontalAzimuth(), tangent, length, right, up);
    }
};

} // namespace

CAngle pointAlongTangent(const CPoint3& origin, const CPoint3& tangentEnd, double distance, CPoint3& point)
{
    const CPoint3 tangent = tangentEnd - origin;
    const double length = tangent.length();
    // Not clamped to the tangent's end: with tangent (3, 0, 4) and distance 10 the factor is 10 /
    // 5, which adds (6, 0, 8).
    point = length < kNegligible ? origin : origin + tangent * (distance / length);
    return isPlumb(tangent) ? CAngle() : tangent.horizontalAzimuth();
}

void sectionAxes(const CAngle& azimuth, const CPoint3& tangent, double length, CPoint3& right, CPoint3& up)
{
    right = {CPoint2::towards(azimuth).rightNormal(), 0.0};
    // The order of the product makes this point upwards: heading north, right is (1, 0, 0), and
    // crossed with (0, 1, 0) it gives (0, 0, 1).
    up = right.cross(length > kNegligible ? tangent * (1.0 / length) : CPoint3(0.0, 1.0, 0.0));
}

CAlignmentPoint pointInSection(const CAlignmentPoint& origin, const CAlignmentPoint& tangentEnd, double stationing,
                               const CPoint2& offsets)
{
    // What is not overwritten below, such as the radius, keeps the origin's value.
    CAlignmentPoint result = origin;
    CPoint3 point;
    result.curve.direction =
        pointAlongTangent(origin.position(), tangentEnd.position(), stationing - origin.curve.stationing, point);
    if (offsets != CPoint2())
    {
        const SectionFrame frame(tangentEnd.position() - origin.position());
        point = point + frame.right * offsets.x + frame.up * offsets.y;
    }
    result.curve.stationing = stationing;
    result.curve.point = point.plan();
    result.height = point.z;
    return result;
}

CAlignmentPoint projectIntoSection(const CAlignmentPoint& origin, const CAlignmentPoint& tangentEnd,
                                   const CPoint3& point, CPoint2& offsets)
{
    const SectionFrame frame(tangentEnd.position() - origin.position());
    const CPoint3 difference = point - origin.position();
    // With the origin at zero and a tangent due north, the point (2, 3, 1) gets the offsets (2, 1)
    // and lies 3 m further along.
    offsets = {withoutNoise(difference.dot(frame.right)), withoutNoise(difference.dot(frame.up))};
    return pointInSection(origin, tangentEnd, origin.curve.stationing + difference.dot(frame.forward), {});
}

} // namespace QDX
