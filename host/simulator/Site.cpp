/*
 * Builds a Site from the two files of a folder. Small readers pick typed values out of the JSON
 * and throw Damage that names the key at fault. readFile alone knows the path, and turns whatever
 * standard exception a reader throws into a SiteError. Angles are converted to radians on the way
 * in, so the Site holds no others.
 */
#include "host/simulator/Site.h"

#include "host/simulator/SurfaceFile.h"
#include "platform/base/Angles.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace QDX::Host
{

namespace
{

using Json = nlohmann::json;

/// What is wrong with a file, which its reader need not know the name of.
using Damage = std::runtime_error;

// hasType is one of the library's own tests, such as is_number. In a value that is not an object,
// find returns end(), so a stray number in a list of points is reported as a missing key. The
// result refers into the document, which must outlive it.
const Json& member(const Json& object, const std::string& key, bool (Json::*hasType)() const, const char* type)
{
    const auto value = object.find(key);
    if (value == object.end() || !((*value).*hasType)())
        throw Damage('"' + key + "\" is missing or is not " + type);
    return *value;
}

double number(const Json& object, const std::string& key)
{
    return member(object, key, &Json::is_number, "a number").get<double>();
}

// Zero is allowed and switches that noise off.
double deviation(const Json& object, const std::string& key)
{
    const double value = number(object, key);
    if (value < 0.0)
        throw Damage('"' + key + "\" is negative");
    return value;
}

SDI::CoordinateC coordinate(const Json& object)
{
    return {number(object, "east"), number(object, "north"), number(object, "height")};
}

// Keeps the order of the file and any repeated ids. The list may be empty but not absent.
std::vector<ODM::ControlPoint> points(const Json& site, const std::string& key)
{
    std::vector<ODM::ControlPoint> points;
    for (const Json& point : member(site, key, &Json::is_array, "a list"))
        points.push_back(
            {StringC(member(point, "id", &Json::is_string, "a text").get<std::string>()), coordinate(point)});
    return points;
}

Site readDescription(std::istream& file)
{
    Json json;
    try
    {
        json = Json::parse(file);
    }
    catch (const Json::parse_error& error)
    {
        throw Damage("is not JSON near byte " + std::to_string(error.byte));
    }

    const Json& instrument = member(json, "instrument", &Json::is_object, "an object");
    const Json& noise = member(json, "noise", &Json::is_object, "an object");
    Site site;
    site.position = coordinate(instrument);
    site.orientation = GeoMath::ConvertAngleToRadians(number(instrument, "orientation"));
    // The braces follow the order of Noise: angle, distance, seed. The aiming noise stays 0 unless
    // set below. A seed written as 7.0 is refused, for it counts as a fraction.
    site.noise = {GeoMath::ConvertAngleToRadians(deviation(noise, "angle")), deviation(noise, "distance"),
                  member(noise, "seed", &Json::is_number_integer, "a whole number").get<std::uint64_t>()};
    // Sites written before the motors strayed aim perfectly.
    if (noise.contains("aiming"))
        site.noise.aiming = GeoMath::ConvertAngleToRadians(deviation(noise, "aiming"));
    site.prisms = points(json, "prisms");
    site.controlPoints = points(json, "controlPoints");
    return site;
}

// Content follows from the reader passed in: a Site or a RockSurface.
template <typename Content>
Content readFile(const std::filesystem::path& path, Content (*read)(std::istream&))
{
    // A directory may open as a stream, so it is refused here rather than reported as damaged
    // content.
    std::error_code ignored;
    std::ifstream file(path, std::ios::binary);
    if (!file || std::filesystem::is_directory(path, ignored))
        throw SiteError(path, "cannot be opened");
    try
    {
        return read(file);
    }
    catch (const std::exception& damage)
    {
        throw SiteError(path, damage.what());
    }
}

} // namespace

Site readSite(const std::filesystem::path& folder)
{
    // The description has no rock yet, which would mean open air; the second file fills it in. If
    // either fails, the caller gets no Site at all.
    Site site = readFile(folder / "site.json", readDescription);
    site.rock = readFile(folder / "surface.obj", readSurface);
    return site;
}

} // namespace QDX::Host
