#include "applications/profilescan/measuring/StationingList.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <string>

namespace QDXApplications
{

namespace
{

constexpr const char* kFileName = "stationing_list.txt";

std::optional<double> leadingNumber(std::string_view line)
{
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    if (line.starts_with('+'))
        line.remove_prefix(1);

    double number = 0.0;
    if (std::from_chars(line.data(), line.data() + line.size(), number).ec != std::errc() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace

bool CStationingValue::compareStngAsc(const CArrayElement* other) const
{
    return !other || value < dynamic_cast<const CStationingValue&>(*other).value;
}

ListedOffsets readStationingList(const std::filesystem::path& projectFolder, double stationStationing)
{
    ListedOffsets list;
    std::ifstream file(projectFolder / kFileName, std::ios::binary);
    for (std::string line; std::getline(file, line);)
        if (const std::optional<double> stationing = leadingNumber(line))
            list.add(CStationingValue(stationStationing - *stationing));
    list.sort(CMP_ARRAY_ELEMENT::SortModeT::StngAsc);
    return list;
}

} // namespace QDXApplications
