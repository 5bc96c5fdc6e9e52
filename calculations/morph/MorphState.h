#pragma once

#include "calculations/morph/MorphProfile.h"
#include "calculations/morph/MorphResult.h"
#include "calculations/morph/MorphSettings.h"

#include <array>
#include <string_view>
#include <vector>

namespace QDX::Calculations::Morph
{

constexpr int kStart = 0;
constexpr int kEnd = 1;
constexpr std::array kSides{kStart, kEnd};

template <typename T>
using PerSide = std::array<T, kSides.size()>;

/// The flat invert, from its left vertex to its right one.
struct Bottom
{
    int begin = 0;
    int end = 0;
    Box box;

    int segmentCount() const { return end - begin; }
};

/// Where the walk round the pole begins and ends: at the two ends of the bottom, or else straight below the pole.
///
/// A base that is no vertex lies on the segment after `begin`, which is also the one before `end`. The angles, like all
/// angles of the walk, grow steadily from about -pi/2 instead of starting afresh at 2 pi.
struct Base
{
    int begin = 0;
    int end = 0;
    bool isVertex = true;
    double beginAngle = 0.0;
    double endAngle = 0.0;
};

struct NicheWall
{
    Line line; ///< from the opening into the niche
    int stepCount = 0;
};

/// A recess in the outline, or a corbel that stands out from it, between the two vertices of its opening.
struct Niche
{
    int begin = 0;
    int end = 0;
    NicheWall firstWall;
    NicheWall secondWall;
};

struct MorphVertexInfo
{
    static constexpr int kNoNiche = -1;

    /// Round the pole, along the walk.
    double polarAngle = 0.0;

    /// The angle at which the vertex is paired. Unlike the polar angle it never turns back under an overhang.
    double linkAngle = 0.0;

    /// The niche, and the segment of the silhouette, in which the outline arrives at the vertex.
    int niche = kNoNiche;
    int silhouetteSegment = 0;

    /// In a niche: the place on the opening that stands for the vertex, from 0 to 1.
    double openingShare = 0.0;
};

/// One profile's end of a link.
struct LinkEnd
{
    int vertex = 0; ///< that it stands on, or else comes to next
    bool atVertex = false;
    double angle = 0.0;
    bool nicheBegins = false;
    bool nicheEnds = false;
    int nicheStep = 0; ///< along the wall that begins or ends the niche
};

/// Two places, one on each profile, that pass into each other.
using MorphLink = PerSide<LinkEnd>;

struct PolylinePoint
{
    Point2D base;        ///< on the silhouette
    Point2D offset;      ///< from there into a niche
    double radius = 0.0; ///< of the piece that ends here

    Point2D point() const { return base + offset; }
};

/// One of the two profiles, anticlockwise, and what the stages have found out about it.
struct MorphSide
{
    MorphProfile profile;
    bool hasHalfCircle = false; ///< as it was drawn
    Box box;
    Bottom bottom; ///< when both sides have one
    Base base;
    std::vector<Niche> niches;
    MorphProfile silhouette;

    /// For the vertices of the walk, from base.begin to base.end.
    std::vector<MorphVertexInfo> vertexInfo;

    /// Paired point for point with that of the other side.
    std::vector<PolylinePoint> polyline;

    MorphVertexInfo& info(int vertex) { return vertexInfo[vertex - base.begin]; }
    const MorphVertexInfo& info(int vertex) const { return vertexInfo[vertex - base.begin]; }

    /// The niche in which the outline arrives at a vertex of the walk; null outside niches and beyond the walk.
    const Niche* nicheBefore(int vertex) const
    {
        const int niche = vertex <= base.end ? info(vertex).niche : MorphVertexInfo::kNoNiche;
        return niche == MorphVertexInfo::kNoNiche ? nullptr : &niches[niche];
    }

    bool isInsideNiche(int vertex) const { return nicheBefore(vertex) && nicheBefore(vertex + 1); }
};

/// What the stages hand on to each other.
struct MorphState
{
    MorphSettings settings;
    PerSide<MorphSide> sides;

    bool bottomFound = false;
    bool bottomsPaired = false;

    /// The centre of all polar angles, inside both profiles.
    Point2D pole;

    /// Taken off the end profile to align it, and given back share by share along the stationing.
    Point2D shift;

    std::vector<MorphLink> links; ///< one at every vertex of either silhouette
    std::vector<MorphLink> steps; ///< one for every point of the polylines

    std::wstring_view morphMessage = messageOf(MorphResult::MissingProfiles);

    /// Notes why, and returns false.
    bool fail(MorphResult result, int side = kStart)
    {
        morphMessage = messageOf(result, side == kEnd);
        return false;
    }
};

} // namespace QDX::Calculations::Morph
