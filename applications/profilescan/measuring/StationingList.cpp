/*
 * Turns the project's text list of stationings into offsets from the station, sorted for use by
 * the scan.
 */
#include "applications/profilescan/measuring/StationingList.h"

#include "platform/base/ParseNumber.h"

#include <fstream>
#include <optional>
#include <string>

namespace QDXApplications
{

namespace
{

constexpr const char* kFileName = "stationing_list.txt";

} // namespace

bool CStationingValue::compareStngAsc(const CArrayElement* other) const
{
    // Null sorts last; the reference cast throws std::bad_cast for another element type.
    return !other || value < dynamic_cast<const CStationingValue&>(*other).value;
}

ListedOffsets readStationingList(const std::filesystem::path& projectFolder, double stationStationing)
{
    ListedOffsets list;
    std::ifstream file(projectFolder / kFileName, std::ios::binary);
    for (std::string line; std::getline(file, line);)
        if (const std::optional<double> stationing = Utilities::ParseLeadingNumber<double>(line))
            list.add(CStationingValue(stationStationing - *stationing));
    // Subtracting reverses the file's order: station 100 with 90 and 120 listed gives 10 and -20,
    // sorted to -20, 10.
    list.sort(CMP_ARRAY_ELEMENT::SortModeT::StngAsc);
    return list;
}

} // namespace QDXApplications
