#include "host/simulator/Site.h"

#include "platform/base/Angles.h"

#include <nlohmann/json.hpp>
#include <tiny_obj_loader.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace QDX::Host
{

namespace
{

using Json = nlohmann::json;

/// What is wrong with a file, which its reader need not know the name of.
using Damage = std::runtime_error;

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
    site.noise = {GeoMath::ConvertAngleToRadians(deviation(noise, "angle")), deviation(noise, "distance"),
                  member(noise, "seed", &Json::is_number_integer, "a whole number").get<std::uint64_t>()};
    site.prisms = points(json, "prisms");
    site.controlPoints = points(json, "controlPoints");
    return site;
}

SDI::CoordinateC vertex(const std::vector<double>& values, int index)
{
    constexpr std::size_t kValuesPerVertex = 3;
    if (index < 0 || static_cast<std::size_t>(index) >= values.size() / kValuesPerVertex)
        throw Damage("a face names a vertex that does not exist");

    const double* xyz = &values[kValuesPerVertex * index];
    if (!std::isfinite(xyz[0] + xyz[1] + xyz[2]))
        throw Damage("a vertex is not finite");
    return {xyz[0], xyz[1], xyz[2]};
}

/// The reader passes over broken faces with a warning, which would leave holes in the rock. Materials are nothing
/// to us.
void rejectWarnings(const std::string& warnings)
{
    std::istringstream lines(warnings);
    for (std::string line; std::getline(lines, line);)
        if (line.find("face") != std::string::npos || line.find("Face") != std::string::npos)
            throw Damage(line);
}

RockSurface readSurface(std::istream& file)
{
    tinyobj::attrib_t attributes;
    std::vector<tinyobj::shape_t> shapes;
    std::vector<tinyobj::material_t> materials;
    std::string warnings;
    std::string errors;
    if (!tinyobj::LoadObj(&attributes, &shapes, &materials, &warnings, &errors, &file))
        throw Damage(errors.substr(0, errors.find('\n')));
    rejectWarnings(warnings);

    std::vector<RockSurface::Triangle> triangles;
    for (const tinyobj::shape_t& shape : shapes)
    {
        for (auto index = shape.mesh.indices.begin(); index != shape.mesh.indices.end();)
            for (SDI::CoordinateC& corner : triangles.emplace_back())
                corner = vertex(attributes.vertices, index++->vertex_index);
    }
    if (triangles.empty())
        throw Damage("holds no triangles");
    return RockSurface(triangles);
}

template <typename Content>
Content readFile(const std::filesystem::path& path, Content (*read)(std::istream&))
{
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
    Site site = readFile(folder / "site.json", readDescription);
    site.rock = readFile(folder / "surface.obj", readSurface);
    return site;
}

} // namespace QDX::Host
