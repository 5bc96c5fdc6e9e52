#pragma once

#include "business/Export.h"
#include "business/model/TheoreticalProfile.h"

#include <memory>

namespace QDX::Calculations
{
class ThProfileMorpher;
} // namespace QDX::Calculations

namespace QDXApplicationsBusiness
{

enum class TheoreticalSectionElementType
{
    Constant = 0,     ///< The start profile holds throughout.
    Interpolated = 1, ///< The start profile passes into the end profile.
};

/// Which design profile holds between two stationings.
class QDX_BUSINESS_EXPORT TheoreticalSectionElement
{
public:
    TheoreticalSectionElement(TheoreticalSectionElementType type, double startStationing, double endStationing,
                              std::shared_ptr<TheoreticalProfile> startProfile,
                              std::shared_ptr<TheoreticalProfile> endProfile);

    TheoreticalSectionElementType type() const { return m_type; }
    double startStationing() const { return m_startStationing; }
    double endStationing() const { return m_endStationing; }
    std::shared_ptr<TheoreticalProfile> startProfile() const { return m_startProfile; }
    std::shared_ptr<TheoreticalProfile> endProfile() const { return m_endProfile; }

    /// The contour between the two profiles, or an empty pointer when they cannot be morphed. Throws when the
    /// section has no length or the stationing lies outside it.
    TheoreticalProfile::Definition morphedDefinitionAt(double stationing) const;

private:
    /// Pairing two contours costs far more than cutting the result at a stationing, so it is kept.
    struct Morph
    {
        TheoreticalProfile::Definition start;
        TheoreticalProfile::Definition end;
        std::shared_ptr<const QDX::Calculations::ThProfileMorpher> morpher;
    };

    TheoreticalSectionElementType m_type;
    double m_startStationing;
    double m_endStationing;
    std::shared_ptr<TheoreticalProfile> m_startProfile;
    std::shared_ptr<TheoreticalProfile> m_endProfile;
    mutable Morph m_morph;
};

} // namespace QDXApplicationsBusiness
