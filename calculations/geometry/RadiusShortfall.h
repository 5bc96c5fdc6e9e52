#pragma once

namespace QDX::Calculations
{

/// Metres by which the radius of an arc may fall short of half its chord, as that of a half circle does when its ends
/// and radius were rounded to the millimetre.
constexpr double kRadiusShortfall = 0.002;

} // namespace QDX::Calculations
