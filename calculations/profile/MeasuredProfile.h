#pragma once

#include "calculations/Export.h"
#include "calculations/profile/IProfileSegmentProvider.h"

#include <vector>

namespace QDX::Calculations
{

/// The points surveyed on one cross-section, read as a closed polygon: segment i runs from point i to the next, and
/// the last one back to the first. An index out of range gives (0, 0).
class QDX_CALCULATIONS_EXPORT MeasuredProfile : public IProfileSegmentProvider
{
public:
    void reset();
    void addPoint(Point2D point);
    unsigned getNumPoints() const;
    Point2D getPointAt(unsigned index) const;

    unsigned getNumSegments() const override;
    Point2D getSegmentStartAt(unsigned index) const override;
    /// With a single point, that point whatever the index.
    Point2D getSegmentEndAt(unsigned index) const override;
    double getSegmentRadiusAt(unsigned index) const override;
    double getCircumference() const override;

private:
    std::vector<Point2D> m_points;
};

} // namespace QDX::Calculations
