#pragma once

#include "calculations/kernel/Sortable.h"

#include <string>

namespace QDX
{

/// Ties the tunnel metre to the stationing.
struct CStationingReference : CSortable
{
    static constexpr int kNoIdentifier = -9999;

    double stationing = 0.0;
    double tunnelmeter = 0.0; ///< At that stationing.
    bool reversed = false;    ///< The tunnel metre falls as the stationing grows.
    std::string name = "NONE";
    int identifier = kNoIdentifier;
};

} // namespace QDX
