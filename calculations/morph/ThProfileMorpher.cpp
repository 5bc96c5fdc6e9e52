/*
 * Each call checks the input, runs a new engine over both profiles through vertex adapters, and
 * turns the outline at the asked stationing into a profile definition. Bad input throws, whereas a
 * morph that does not succeed gives an empty pointer. No result is kept between calls.
 */
#include "calculations/morph/ThProfileMorpher.h"

#include "calculations/morph/MorphEngine.h"
#include "calculations/morph/ThProfileVertexAdapter.h"
#include "calculations/profile/ThProfileDefinition.h"

#include <stdexcept>

namespace QDX::Calculations
{

namespace
{

std::shared_ptr<const ThProfileDefinition> toDefinition(const Morph::MorphProfile& outline)
{
    auto definition = std::make_shared<ThProfileDefinition>();
    for (const Morph::MorphSegment& segment : outline.segments())
    {
        const Point2D& start = segment.start();
        const Point2D& end = segment.end();
        // The radius is passed on as the segment holds it, sign included.
        if (segment.isArc())
            definition->addSegmentArc(start.x, start.y, end.x, end.y, segment.radius());
        else
            definition->addSegmentStraight(start.x, start.y, end.x, end.y);
    }
    return definition;
}

} // namespace

// The order of the fields matters: the constructor's braces and the structured binding in
// getMorphedProfile both go by position, so swapping the two stationings in one place would still
// compile.
class ThProfileMorpher::Impl
{
public:
    std::shared_ptr<const ThProfileDefinition> startProfile;
    std::shared_ptr<const ThProfileDefinition> endProfile;
    double fromStationing;
    double toStationing;
};

ThProfileMorpher::ThProfileMorpher(const std::shared_ptr<const ThProfileDefinition>& startProfile,
                                   const std::shared_ptr<const ThProfileDefinition>& endProfile, double fromStationing,
                                   double toStationing)
    : m_impl(std::make_unique<Impl>(Impl{startProfile, endProfile, fromStationing, toStationing}))
{
}

// Defined here because unique_ptr can delete Impl only where its type is complete.
ThProfileMorpher::~ThProfileMorpher() = default;

std::shared_ptr<const ThProfileDefinition> ThProfileMorpher::getMorphedProfile(double atStationing) const
{
    using namespace Morph;

    const auto& [startProfile, endProfile, fromStationing, toStationing] = *m_impl;
    // Must come before the adapters are used, as they dereference their profile unchecked.
    if (!startProfile || !endProfile)
        throw std::runtime_error("input profiles not set");
    // Written as a negation so that a NaN bound is refused too.
    if (!(fromStationing < toStationing))
        throw std::runtime_error("fromStationing must be less than toStationing");
    if (atStationing < fromStationing || atStationing > toStationing)
        throw std::runtime_error("atStationing is out of range");

    MorphEngine engine;
    engine.configure(kAllStages, kAllShifts, PolylineMode::Vertices);
    if (engine.morph(fromStationing, toStationing, ThProfileVertexAdapter(startProfile),
                     ThProfileVertexAdapter(endProfile)) != MorphStatus::Morphed)
        return nullptr;

    const MorphProfile* outline = engine.profileAt(atStationing);
    return outline ? toDefinition(*outline) : nullptr;
}

} // namespace QDX::Calculations
