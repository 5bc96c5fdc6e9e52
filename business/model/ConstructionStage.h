#pragma once

#include "business/Export.h"
#include "business/model/AxisCalculationMode.h"
#include "business/model/Identified.h"
#include "business/model/TheoreticalProfile.h"
#include "business/model/TheoreticalSectionElement.h"
#include "business/model/TransverseSlopeElement.h"

#include <memory>
#include <vector>

namespace QDX::Calculations
{
class AxisDefinition;
} // namespace QDX::Calculations

namespace QDXApplicationsBusiness
{

class Heading;

/// One phase of a heading, such as excavation or lining, with its own design profiles and transverse slopes.
///
/// It refers to its heading, so whoever keeps a stage keeps the project too. Of the sections and of the slopes, the
/// first in the list that covers a stationing decides; both ends belong to an element.
class QDX_BUSINESS_EXPORT ConstructionStage : public Identified
{
public:
    using Profiles = std::vector<std::shared_ptr<TheoreticalProfile>>;
    using Sections = std::vector<std::shared_ptr<TheoreticalSectionElement>>;
    using Slopes = std::vector<std::shared_ptr<TransverseSlopeElement>>;

    ConstructionStage(const Heading& parent, bool artificial) : m_parent(parent), m_artificial(artificial) {}

    const Heading& parentHeading() const { return m_parent; }

    /// True for a stage that is not in the project but applies one profile along the whole axis.
    bool artifical() const { return m_artificial; }

    AxisCalculationMode calculationMode() const { return m_calculationMode; }
    void calculationMode(AxisCalculationMode mode) { m_calculationMode = mode; }

    const Profiles& theoreticalProfiles() const { return m_profiles; }
    void theoreticalProfiles(const Profiles& profiles) { m_profiles = profiles; }

    const Sections& theoreticalSectionsDefinition() const { return m_sections; }
    void theoreticalSectionsDefinition(const Sections& sections) { m_sections = sections; }

    const Slopes& transverseSlopeDefinition() const { return m_slopes; }
    void transverseSlopeDefinition(const Slopes& slopes) { m_slopes = slopes; }

    /// One of the stage's profiles or, between two different ones, a new profile without an id and named after both.
    /// An empty pointer when there is none or it cannot be computed.
    std::shared_ptr<TheoreticalProfile> theoreticalProfileAtHeadingStationing(double stationing) const;

    /// In percent, positive falling to the right; 0 where no slope is defined.
    double transverseSlopeAtHeadingStationing(double stationing) const;

    /// A new definition of the heading's axis with this stage's transverse slopes, which a shaft ignores.
    std::shared_ptr<const QDX::Calculations::AxisDefinition> axisDefinition() const;

private:
    std::shared_ptr<TheoreticalProfile> interpolatedProfile(const TheoreticalSectionElement& section,
                                                            double stationing) const;

    const Heading& m_parent;
    bool m_artificial;
    AxisCalculationMode m_calculationMode = AxisCalculationMode::AlwaysVertical;
    Profiles m_profiles;
    Sections m_sections;
    Slopes m_slopes;
};

} // namespace QDXApplicationsBusiness
