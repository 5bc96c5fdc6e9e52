#pragma once

#include "applications/framework/geometry/CTunnelPoint.h"
#include "business/util/CArrayElement.h"
#include "calculations/geometry/ENHPoint.h"

namespace QDXApplications
{

/// A measured point of a profile. It is valid when it is known against both axis and design profile.
struct CPointCacheElement : CArrayElement
{
    bool isValid() const { return tunnelPoint.isAxisValid() && tunnelPoint.isProfileValid(); }

    /// The other must be a CPointCacheElement too.
    bool compareInvalidAtEnd(const CArrayElement* other) const override;
    bool compareDeroleAscInvalidAtEnd(const CArrayElement* other) const override;
    bool compareDeroleDescInvalidAtEnd(const CArrayElement* other) const override;

    QDX::Calculations::ENHPoint point;
    CTunnelPoint tunnelPoint;
    double radialCorrection = 0.0; ///< To be added to the profile distance whenever that is calculated.
};

} // namespace QDXApplications
