/*
 * Holds a stretch between two profiles and computes the contour morphed between them, keeping the
 * morpher so that repeated queries build it once.
 */
#include "business/model/TheoreticalSectionElement.h"

#include "calculations/morph/ThProfileMorpher.h"

#include <utility>

namespace QDXApplicationsBusiness
{

using QDX::Calculations::ThProfileMorpher;

TheoreticalSectionElement::TheoreticalSectionElement(TheoreticalSectionElementType type, double startStationing,
                                                     double endStationing,
                                                     std::shared_ptr<TheoreticalProfile> startProfile,
                                                     std::shared_ptr<TheoreticalProfile> endProfile)
    : m_type(type),
      m_startStationing(startStationing),
      m_endStationing(endStationing),
      m_startProfile(std::move(startProfile)),
      m_endProfile(std::move(endProfile))
{
}

TheoreticalProfile::Definition TheoreticalSectionElement::morphedDefinitionAt(double stationing) const
{
    const auto start = m_startProfile->profileDefinition();
    const auto end = m_endProfile->profileDefinition();
    // This compares pointers, not contours. Replacing a profile's elements drops its cached
    // definition, so the next request yields a new pointer and the morpher is rebuilt. The
    // definitions are kept with the morpher, so a new one cannot turn up at an old address and
    // pass for it.
    if (start != m_morph.start || end != m_morph.end)
        m_morph = {start, end, std::make_shared<ThProfileMorpher>(start, end, m_startStationing, m_endStationing)};
    return m_morph.morpher->getMorphedProfile(stationing);
}

} // namespace QDXApplicationsBusiness
