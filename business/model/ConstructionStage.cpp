/*
 * Answers which design profile and which transverse slope hold at a stationing, and builds the
 * axis definition that carries the slopes. Both lookups search their list with the same helper but
 * treat a gap differently: the profile comes back as an empty pointer, the slope as 0. Where a
 * section passes between two different profiles, each call morphs a new one and the stage keeps no
 * copy of it.
 */
#include "business/model/ConstructionStage.h"

#include "business/model/Heading.h"
#include "business/util/MathHelper.h"
#include "calculations/axis/AxisDefinition.h"
#include "calculations/morph/ThProfileMorpher.h"

#include <stdexcept>

namespace QDXApplicationsBusiness
{

namespace
{

// Where one element ends at 100 and the next starts there, both cover 100 and the earlier in the
// list is taken. The pointer is borrowed, so it is good only while the list keeps the element.
template <typename Element>
const Element* firstCovering(const std::vector<std::shared_ptr<Element>>& elements, double stationing)
{
    for (const auto& element : elements)
    {
        if (element->startStationing() <= stationing && stationing <= element->endStationing())
            return element.get();
    }
    return nullptr;
}

} // namespace

std::shared_ptr<TheoreticalProfile> ConstructionStage::theoreticalProfileAtHeadingStationing(double stationing) const
{
    const TheoreticalSectionElement* section = firstCovering(m_sections, stationing);
    if (!section)
        return nullptr;

    switch (section->type())
    {
    case TheoreticalSectionElementType::Constant:
        return section->startProfile();
    case TheoreticalSectionElementType::Interpolated:
        return interpolatedProfile(*section, stationing);
    }
    return nullptr;
}

std::shared_ptr<TheoreticalProfile> ConstructionStage::interpolatedProfile(const TheoreticalSectionElement& section,
                                                                           double stationing) const
try
{
    auto start = section.startProfile();
    const auto end = section.endProfile();
    // Equal ids count as the same profile at both ends, so the stored object itself is returned,
    // with its own id and name.
    if (start->id() == end->id())
        return start;
    // A section of no length has nowhere to pass from one profile to the other, so it has none. The morpher would
    // refuse it by throwing, which it keeps for calling code that is wrong.
    if (!(section.startStationing() < section.endStationing()))
        return nullptr;

    const QDX::Calculations::ThProfileMorpher morpher(start->profileDefinition(), end->profileDefinition(),
                                                      section.startStationing(), section.endStationing());
    const auto definition = morpher.getMorphedProfile(stationing);
    if (!definition)
        return nullptr;

    auto profile = std::make_shared<TheoreticalProfile>(*this, definition);
    profile->name(start->name() + L" - " + end->name());
    return profile;
}
catch (const std::exception&)
{
    // This also catches what `profileDefinition` throws for an invalid element type, so the lookup
    // gives an empty pointer where a direct call would throw.
    return nullptr;
}

double ConstructionStage::transverseSlopeAtHeadingStationing(double stationing) const
{
    const TransverseSlopeElement* slope = firstCovering(m_slopes, stationing);
    if (!slope)
        return 0.0;
    // Every type but Linear holds its start value over the whole element, and the end value is not
    // read.
    if (slope->type() != TransverseSlopeElementType::Linear)
        return slope->startValue();
    return MathHelper::interpolate(stationing, slope->startStationing(), slope->endStationing(), slope->startValue(),
                                   slope->endValue());
}

std::shared_ptr<const QDX::Calculations::AxisDefinition> ConstructionStage::axisDefinition() const
{
    if (m_parent.headingType() == HeadingType::Shaft)
        return m_parent.axis()->axisDefinition();
    if (m_parent.headingType() != HeadingType::Tube)
        throw std::runtime_error("invalid heading type");

    // The axis gives a new definition on each call, so the slopes added below stay out of other
    // stages; on a shared one they would pile up.
    auto axis = m_parent.axis()->axisDefinition();
    for (const auto& slope : m_slopes)
    {
        axis->addTransSlopeSegmentLinear(slope->startStationing(), slope->endStationing(), slope->startValue(),
                                         slope->endValue());
    }
    return axis;
}

} // namespace QDXApplicationsBusiness
