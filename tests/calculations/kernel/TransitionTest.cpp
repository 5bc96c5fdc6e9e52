/*
 * Checks clothoid transitions laid out from their start, evaluated between two vertices, traced
 * back to their origin and used for projection. The curvature changes linearly along the length,
 * with radius 0 standing for the straight end. Most tests share spanBetween(), which lays out the
 * end point first and then classifies the finished span; the classification has to follow every
 * change to the ends. Independent values, an integrated curve and tolerances at the ends guard the
 * numerics.
 */
#include "calculations/kernel/TransitionSpan.h"
#include "calculations/kernel/UnitClothoid.h"
#include "tests/calculations/kernel/KernelMatchers.h"

namespace QDX
{
namespace
{

const CPoint2 kStart(1000, 2000);
const CAngle kStartDirection(0.3);

/// 80 m long, from stationing 500.
CTransitionSpan spanBetween(double startRadius, double endRadius)
{
    CTransitionSpan span;
    // The square of the parameter is the length divided by the change in curvature: from straight
    // to radius 300 it is 80 * 300 = 24000.
    span.parameter = std::sqrt(80 / std::abs(curvatureOf(endRadius) - curvatureOf(startRadius)));
    // The start direction stays at its default although the curve is laid out at 0.3, so
    // evaluating the span cannot depend on the caller supplying it.
    span.start = {500, {}, startRadius, kStart};
    span.end = {580, {}, endRadius, {}};
    double radius = 0.0;
    evaluateClothoid(kStart, kStartDirection, {startRadius, endRadius, 80}, 80, span.end.point, span.end.direction,
                     radius);
    classifyTransition(span);
    return span;
}

TEST(Transition, LaidOutFromItsStartOrBetweenItsVerticesItIsTheSameCurve)
{
    const struct
    {
        double from;
        double to;
        TransitionKind kind;
        CPoint2 point;
        double direction;
        double radius;
    } at50[] = {{0, 300, TransitionKind::Entry, {1015.60113, 2047.49739}, 0.3520833, 480},
                {0, -300, TransitionKind::Entry, {1013.94288, 2048.01035}, 0.2479167, -480},
                {300, 0, TransitionKind::Exit, {1017.88303, 2046.66289}, 0.4145833, 800},
                {600, 300, TransitionKind::Tightening, {1017.15257, 2046.93920}, 0.409375, 369.2308},
                {300, 600, TransitionKind::Opening, {1018.28243, 2046.49329}, 0.440625, 436.3636}};
    for (const auto& expected : at50)
    {
        CCurvePoint laidOut;
        double radius = 0.0;
        EXPECT_TRUE(evaluateClothoid(kStart, kStartDirection, {expected.from, expected.to, 80}, 50, laidOut.point,
                                     laidOut.direction, radius));
        laidOut.radius = radius;

        const CTransitionSpan span = spanBetween(expected.from, expected.to);
        EXPECT_EQ(span.kind, expected.kind);
        CCurvePoint between;
        pointOnTransition(span, 550, between);

        for (const CCurvePoint& found : {laidOut, between})
        {
            EXPECT_THAT(found.point, IsNear(expected.point, 1e-5));
            EXPECT_NEAR(found.direction, expected.direction, 1e-7);
            EXPECT_NEAR(found.radius, expected.radius, 1e-4);
        }
    }
}

TEST(Transition, LayingOutFailsOffTheCurveAndBetweenOppositeRadii)
{
    CPoint2 point;
    CAngle direction;
    double radius = 0.0;
    EXPECT_TRUE(evaluateClothoid(kStart, kStartDirection, {0, 300, 80}, 80 + 1e-8, point, direction, radius));
    EXPECT_FALSE(evaluateClothoid(kStart, kStartDirection, {0, 300, 80}, 80.001, point, direction, radius));
    EXPECT_FALSE(evaluateClothoid(kStart, kStartDirection, {300, -300, 80}, 50, point, direction, radius));
    // After the failed call the point holds the start, not the result of the earlier success.
    EXPECT_EQ(point, kStart);
}

TEST(Transition, SeriesAgreeWithTheTableAndWithTheIntegral)
{
    CAngle tangentAngle;
    CAngle chordAngle;
    double chord = 0.0;
    EXPECT_THAT(clothoidLocalPoint(100, 100, tangentAngle, chordAngle, chord), IsNear({97.52877, 16.37140}, 1e-5));
    EXPECT_DOUBLE_EQ(tangentAngle, 0.5);
    EXPECT_NEAR(chordAngle, 0.166311, 1e-6);
    EXPECT_NEAR(chord, 98.89329, 1e-5);

    // The end curvature is 250 / (100 * 100) = 0.025, entered as negative so that the integral
    // bends to the same side. The tangent has turned by 3.125 rad here, which strains the series
    // far more than 0.5 does.
    const CCurve integrated({}, {1, 0}, 250, 0, -0.025);
    EXPECT_THAT(clothoidLocalPoint(100, 250, tangentAngle, chordAngle, chord), IsNear(integrated.end().point));
}

TEST(Transition, OriginIsWhereTheWholeClothoidBegins)
{
    CTransitionSpan span = spanBetween(0, 300);
    // The span is copied because its own start receives the result; otherwise the input could
    // change during the evaluation.
    pointOnTransition(CTransitionSpan(span), 540, span.start);
    classifyTransition(span);
    CPoint2 origin;
    EXPECT_TRUE(clothoidOrigin(span, origin));
    EXPECT_THAT(origin, IsNear(kStart));
    // With radii this close the square of the parameter is about 7.2e9, which would put the origin
    // some 24000 km away.
    EXPECT_FALSE(clothoidOrigin(spanBetween(300.001, 300), origin));
}

TEST(Transition, ProjectionHasNoGapAtTheEnds)
{
    const CTransitionSpan span = spanBetween(0, 300);
    const auto nearStart = [](double ahead, double right) {
        // Azimuths run clockwise but plusRotated() turns anticlockwise, hence the negated
        // direction.
        return kStart.plusRotated({right, ahead}, -kStartDirection);
    };

    CCurvePoint foot;
    // 0.45 mm before the start is accepted and set to the start itself; 0.6 mm is not.
    EXPECT_EQ(projectOntoTransition(span, nearStart(-0.00045, 3), foot), Projection::OnElement);
    EXPECT_EQ(foot.stationing, 500);
    EXPECT_EQ(projectOntoTransition(span, nearStart(-0.0006, 3), foot), Projection::BeforeStart);
    EXPECT_EQ(projectOntoTransition(span, nearStart(90, 3), foot), Projection::BeyondEnd);
    EXPECT_EQ(projectOntoTransition(span, nearStart(40, -2500), foot), Projection::Failed);

    EXPECT_EQ(refineOnTransition(span, 575, nearStart(0.00005, 3), foot), Projection::OnElement);
    // Starting from a distant guess, the refinement must resolve 0.05 mm rather than snap to the
    // end.
    EXPECT_NEAR(foot.stationing, 500.00005, 1e-7);
    // Refinement does not report which end was passed: a foot 1 m before the start is simply
    // Failed.
    EXPECT_EQ(refineOnTransition(span, 540, nearStart(-1, 3), foot), Projection::Failed);
}

} // namespace
} // namespace QDX
