#pragma once

#include <Eigen/Core>

namespace QDX::Calculations
{

/// The rigid motion R p + t that carries one set of points onto another with the least sum of squared residuals.
///
/// R is always a proper rotation, never a reflection. For points on one line it is one of many that fit equally well.
class PointSetMatcher
{
public:
    /// One point to a column, in any dimension. Throws std::runtime_error when the matrices differ in size.
    PointSetMatcher(const Eigen::MatrixXd& matrixPointsToMatch, const Eigen::MatrixXd& matrixPointsCandidates);

    const Eigen::MatrixXd& rotation() const { return m_rotation; }
    const Eigen::VectorXd& translation() const { return m_translation; }

private:
    Eigen::MatrixXd m_rotation;
    Eigen::VectorXd m_translation;
};

} // namespace QDX::Calculations
