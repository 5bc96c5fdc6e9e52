#pragma once

#include "applications/framework/storage/StoredRecord.h"

namespace QDXApplications
{

/// A point in axis terms, with the properties of the axis at its stationing. Metres and radians.
class CAxisPoint : public StoredRecord<CAxisPoint>
{
public:
    CAxisPoint() = default;
    CAxisPoint(const CAxisPoint&) = default;
    /// Takes everything but `calculated`.
    CAxisPoint& operator=(const CAxisPoint& other);

    /// Sets or clears both flags.
    void setValid(bool isValid) { valid = calculated = isValid; }

    /// A point of a straight reference line keeps its grid coordinates in the two offsets and the third value.
    QDX::Calculations::ENHPoint gridPoint() const { return {axisOffset1, axisOffset2, thirdValue}; }
    void setGridPoint(const QDX::Calculations::ENHPoint& point);

    void fields(CPI::RecordC record);

    double stationing = 0.0;
    double azimuth = 0.0;
    double radius = 0.0;
    double axisOffset1 = 0.0; ///< To the right
    double axisOffset2 = 0.0; ///< Upwards
    double thirdValue = 0.0;  ///< Not stored
    double longitudinalSlope = 0.0;
    double transverseSlope = 0.0;
    bool valid = false;
    bool calculated = false; ///< The values were worked out in this very object, not assigned or read.
};

} // namespace QDXApplications
