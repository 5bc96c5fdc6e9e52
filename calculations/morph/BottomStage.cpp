#include "calculations/morph/BottomStage.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace QDX::Calculations::Morph
{

namespace
{

/// A bottom keeps within this share of the profile's height, and ends with segments no steeper than this.
constexpr double kBottomHeightShare = 0.15;
constexpr double kBottomSlope = 10 * kDegree;

/// The narrower of two paired bottoms has at least this share of the other's width.
constexpr double kBottomWidthAgreement = 0.6;

/// A bottom with less than this share of the other's width is the sole of a trench. Drawn out into the other's floor it
/// would lift the floor beside it into the opening.
constexpr double kTrenchWidthShare = 0.3;

enum Direction
{
    kLeftwards = -1,
    kRightwards = 1
};

/// Follows the bottom from a lowest vertex, over steps and trenches, to the end of its last flat segment.
int farEndOfBottom(const MorphSide& side, int lowest, Direction direction)
{
    const MorphProfile& profile = side.profile;
    const double heightLimit = side.box.min.y + side.box.height() * kBottomHeightShare;

    int farEnd = lowest;
    for (int next = lowest + direction; std::abs(next - lowest) < profile.count(); next += direction)
    {
        const MorphSegment& segment = profile.segment(std::min(next, next - direction));
        const Point2D& heading = segment.chord().direction;
        if (segment.isArc() || profile.point(next).y > heightLimit || heading.x < -kEps)
            break;
        if (std::abs(heading.y) <= std::sin(kBottomSlope))
            farEnd = next;
    }
    return farEnd;
}

std::optional<Bottom> findBottom(const MorphSide& side)
{
    const MorphProfile& profile = side.profile;
    for (int lowest = 0; lowest < profile.count(); ++lowest)
    {
        if (profile.point(lowest).y > side.box.min.y + kEps)
            continue;

        Bottom bottom{farEndOfBottom(side, lowest, kLeftwards), farEndOfBottom(side, lowest, kRightwards), {}};
        if (bottom.segmentCount() == 0 || !liesBeneath(profile, bottom, profile.centroid()))
            continue;

        for (int i = bottom.begin; i <= bottom.end; ++i)
            bottom.box.add(profile.point(i));
        return bottom;
    }
    return std::nullopt;
}

bool widthsAgree(const Bottom& start, const Bottom& end, double share)
{
    const auto [narrow, wide] = std::minmax({start.box.width(), end.box.width()});
    return narrow >= share * wide;
}

bool pairBottoms(const Bottom& start, const Bottom& end)
{
    return widthsAgree(start, end, kBottomWidthAgreement) && start.segmentCount() == end.segmentCount();
}

} // namespace

void computeBoxes(MorphState& state)
{
    for (MorphSide& side : state.sides)
    {
        side.box = side.profile.boundingBox();
        side.box.min.y = side.box.max.y;
        for (const MorphSegment& segment : side.profile.segments())
            side.box.min.y = std::min(side.box.min.y, segment.start().y);
    }
}

void bottomStage(MorphState& state)
{
    const auto start = findBottom(state.sides[kStart]);
    const auto end = findBottom(state.sides[kEnd]);
    if (!start || !end || !widthsAgree(*start, *end, kTrenchWidthShare))
        return;

    state.sides[kStart].bottom = *start;
    state.sides[kEnd].bottom = *end;
    state.bottomFound = true;
    state.bottomsPaired = pairBottoms(*start, *end);
}

bool liesBeneath(const MorphProfile& profile, const Bottom& bottom, const Point2D& point)
{
    const Point2D left = profile.point(bottom.begin) - point;
    const Point2D right = profile.point(bottom.end) - point;
    return left.x <= 0 && left.y < 0 && right.x >= 0 && right.y < 0;
}

} // namespace QDX::Calculations::Morph
