#pragma once

#include "calculations/Export.h"

#include <memory>

namespace QDX::Calculations
{

class ThProfileDefinition;

/// The design profile anywhere between two stationings, as one profile passes into another.
///
/// The two profiles may be drawn either way round and from any vertex. Stationings are in metres.
class QDX_CALCULATIONS_EXPORT ThProfileMorpher
{
public:
    /// Shares both profiles. Nothing is checked before a profile is asked for.
    ThProfileMorpher(const std::shared_ptr<const ThProfileDefinition>& startProfile,
                     const std::shared_ptr<const ThProfileDefinition>& endProfile, double fromStationing,
                     double toStationing);
    virtual ~ThProfileMorpher();
    ThProfileMorpher(const ThProfileMorpher&) = delete;
    ThProfileMorpher& operator=(const ThProfileMorpher&) = delete;

    /// A new profile that is closed, runs anticlockwise and does not cross itself, or an empty pointer when the two
    /// cannot be morphed. It may have more segments than either of them, also at the ends of the range.
    ///
    /// Throws std::runtime_error when a profile is missing, when the range is empty or reversed, or when the
    /// stationing lies outside it. Both ends belong to the range.
    std::shared_ptr<const ThProfileDefinition> getMorphedProfile(double atStationing) const;

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace QDX::Calculations
