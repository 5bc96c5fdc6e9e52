/*
 * Holds one stretch of stationing with the profiles at its two ends, fixed at construction and
 * then only read. No profile in between is computed here; the type tells whoever reads the element
 * how to take the two.
 */
#pragma once

#include "business/Export.h"
#include "business/model/TheoreticalProfile.h"

#include <memory>
#include <utility>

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
    // Stores everything as given: neither the order of the stationings nor a null profile is
    // checked here. A constant element may carry one profile at both ends, as `artificialStage`
    // passes it.
    TheoreticalSectionElement(TheoreticalSectionElementType type, double startStationing, double endStationing,
                              std::shared_ptr<TheoreticalProfile> startProfile,
                              std::shared_ptr<TheoreticalProfile> endProfile)
        : m_type(type),
          m_startStationing(startStationing),
          m_endStationing(endStationing),
          m_startProfile(std::move(startProfile)),
          m_endProfile(std::move(endProfile))
    {
    }

    TheoreticalSectionElementType type() const { return m_type; }
    double startStationing() const { return m_startStationing; }
    double endStationing() const { return m_endStationing; }
    std::shared_ptr<TheoreticalProfile> startProfile() const { return m_startProfile; }
    std::shared_ptr<TheoreticalProfile> endProfile() const { return m_endProfile; }

private:
    TheoreticalSectionElementType m_type;
    double m_startStationing;
    double m_endStationing;
    // Shared, not copied: a change made to the profile elsewhere shows here too.
    std::shared_ptr<TheoreticalProfile> m_startProfile;
    std::shared_ptr<TheoreticalProfile> m_endProfile;
};

} // namespace QDXApplicationsBusiness
