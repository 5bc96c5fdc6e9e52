#pragma once

#include "applications/profilescan/model/CPtrArray.h"

#include <filesystem>

namespace QDXApplications
{

/// One entry of the stationing list, as an offset from the station.
struct CStationingValue : CArrayElement
{
    explicit CStationingValue(double offset) : value(offset) {}

    /// The other is null or a CStationingValue.
    bool compareStngAsc(const CArrayElement* other) const override;

    double value;
};

using ListedOffsets = CPtrArray<CStationingValue>;

/// Reads "stationing_list.txt" of the project's folder as ascending offsets: the station's stationing less each listed
/// one.
///
/// A line counts when it begins with a finite number; what follows the number is ignored. No file gives an empty list.
ListedOffsets readStationingList(const std::filesystem::path& projectFolder, double stationStationing);

} // namespace QDXApplications
