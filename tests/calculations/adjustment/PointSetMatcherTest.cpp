/*
 * Moves a small set of points by a known rotation and shift and checks that the matcher finds this
 * motion again, in space and in plan. A mirrored set and sets of different size show what it
 * answers where no such motion exists.
 */
#include "calculations/adjustment/PointSetMatcher.h"

#include <Eigen/Geometry>
#include <gmock/gmock.h>

namespace QDX::Calculations
{
namespace
{

// A column is a point and a row a coordinate, so the top two rows are the same points in plan.
const Eigen::MatrixXd kPoints{{0.0, 10.0, -3.0, 4.0}, {0.0, 1.0, 20.0, -7.0}, {0.0, 0.5, 0.2, 2.0}};

TEST(PointSetMatcher, RecoversARigidMotionInSpaceAndInPlan)
{
    const Eigen::MatrixXd inSpace = Eigen::AngleAxisd(2.5, Eigen::Vector3d(1.0, 2.0, 3.0).normalized()).matrix();
    const Eigen::MatrixXd inPlan = Eigen::Rotation2Dd(-1.2).matrix();
    for (const Eigen::MatrixXd& rotation : {inSpace, inPlan})
    {
        const Eigen::MatrixXd points = kPoints.topRows(rotation.rows());
        const Eigen::VectorXd shift = Eigen::Vector3d(2'690'000.0, 5'240'000.0, 800.0).head(rotation.rows());
        const PointSetMatcher matcher(points, rotation.lazyProduct(points).colwise() + shift);
        EXPECT_LT((matcher.rotation() - rotation).norm(), 1e-8);
        // Near 5'240'000 neighbouring doubles lie about 1e-9 apart, so the shift gets a wider
        // limit than the rotation.
        EXPECT_LT((matcher.translation() - shift).norm(), 1e-7);
    }
}

TEST(PointSetMatcher, TurnsAMirrorImageOverInsteadOfReflectingIt)
{
    Eigen::MatrixXd mirrored = kPoints;
    mirrored.row(1) *= -1.0;
    // A reflection would fit exactly, with determinant -1. The points are nearly flat, so the best
    // true rotation turns them over about the first axis, close to diag(1, -1, -1).
    const Eigen::Matrix3d rotation = PointSetMatcher(kPoints, mirrored).rotation();
    EXPECT_NEAR(rotation.determinant(), 1.0, 1e-12);
    EXPECT_LT(rotation(2, 2), -0.9);
}

TEST(PointSetMatcher, RefusesSetsOfDifferentSize)
{
    // One set has a point too few, the other a coordinate.
    for (const Eigen::MatrixXd& other : {Eigen::MatrixXd(kPoints.leftCols(3)), Eigen::MatrixXd(kPoints.topRows(2))})
        EXPECT_THAT([&] { return PointSetMatcher(kPoints, other); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::StrEq("matrixPointsToMatch and matrixPointsCandidates have different size")));
}

} // namespace
} // namespace QDX::Calculations
