#include "calculations/adjustment/PointSetMatcher.h"

#include <Eigen/LU>
#include <Eigen/SVD>

#include <stdexcept>

namespace QDX::Calculations
{

PointSetMatcher::PointSetMatcher(const Eigen::MatrixXd& matrixPointsToMatch,
                                 const Eigen::MatrixXd& matrixPointsCandidates)
{
    if (matrixPointsToMatch.rows() != matrixPointsCandidates.rows() ||
        matrixPointsToMatch.cols() != matrixPointsCandidates.cols())
        throw std::runtime_error("matrixPointsToMatch and matrixPointsCandidates have different size");

    const Eigen::VectorXd fromCentroid = matrixPointsToMatch.rowwise().mean();
    const Eigen::VectorXd toCentroid = matrixPointsCandidates.rowwise().mean();
    const Eigen::MatrixXd from = matrixPointsToMatch.colwise() - fromCentroid;
    const Eigen::MatrixXd to = matrixPointsCandidates.colwise() - toCentroid;

    // With the cross-covariance decomposed as U S V', the best orthogonal map is V U'.
    const Eigen::JacobiSVD<Eigen::MatrixXd, Eigen::NoQRPreconditioner> svd(from.lazyProduct(to.transpose()),
                                                                           Eigen::ComputeFullU | Eigen::ComputeFullV);
    Eigen::MatrixXd v = svd.matrixV();
    m_rotation = v.lazyProduct(svd.matrixU().transpose());
    if (m_rotation.determinant() < 0.0)
    {
        // That map mirrors. Reversing the direction of the smallest singular value costs the least.
        v.col(v.cols() - 1) *= -1.0;
        m_rotation = v.lazyProduct(svd.matrixU().transpose());
    }
    m_translation = toCentroid - m_rotation.lazyProduct(fromCentroid);
}

} // namespace QDX::Calculations
