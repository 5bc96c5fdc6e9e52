#pragma once

namespace QDXApplications
{

/// Metres or radians that are no more than the error of adding up: ten intervals of 0.1 m do not make exactly a metre,
/// nor sixty steps of 5 gon exactly 300 gon.
constexpr double kRounding = 1e-9;

} // namespace QDXApplications
