#include "host/simulator/SurfaceFile.h"

#include "platform/base/ParseNumber.h"

#include <tiny_obj_loader.h>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace QDX::Host
{

namespace
{

using Words = std::vector<std::string>;

constexpr std::size_t kValuesPerVertex = 3;

bool isVertex(const Words& values)
{
    const auto isNumber = [](std::string_view word) { return Utilities::ParseNumber<double>(word).has_value(); };
    return values.size() >= kValuesPerVertex && std::ranges::all_of(values, isNumber);
}

/// A corner is the number of a vertex; what follows a slash is for textures and light.
bool isFace(const Words& corners)
{
    return std::ranges::all_of(corners, [](std::string_view word)
                               { return Utilities::ParseNumber<int>(word.substr(0, word.find('/'))).has_value(); });
}

/// The reader takes 0 for a number that is missing or is a word, and that would draw the rock across the tunnel.
void rejectDamagedNumbers(std::istream& file)
{
    std::istringstream words;
    int lineNumber = 1;
    for (std::string line; std::getline(file, line); ++lineNumber)
    {
        words.clear();
        words.str(line.substr(0, line.find('#')));
        std::string kind;
        words >> kind;
        const Words values(std::istream_iterator<std::string>(words), {});
        if ((kind == "v" && !isVertex(values)) || (kind == "f" && !isFace(values)))
            throw std::runtime_error("a number is missing or damaged in line " + std::to_string(lineNumber));
    }
}

SDI::CoordinateC vertex(const std::vector<double>& values, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= values.size() / kValuesPerVertex)
        throw std::runtime_error("a face names a vertex that does not exist");

    const double* xyz = &values[kValuesPerVertex * index];
    return {xyz[0], xyz[1], xyz[2]};
}

/// The reader passes over broken faces with a warning, which would leave holes in the rock. Materials are nothing
/// to us.
void rejectWarnings(const std::string& warnings)
{
    std::istringstream lines(warnings);
    for (std::string line; std::getline(lines, line);)
        if (line.find("face") != std::string::npos || line.find("Face") != std::string::npos)
            throw std::runtime_error(line);
}

} // namespace

RockSurface readSurface(std::istream& file)
{
    rejectDamagedNumbers(file);
    file.clear();
    file.seekg(0);

    tinyobj::attrib_t attributes;
    std::vector<tinyobj::shape_t> shapes;
    std::vector<tinyobj::material_t> materials;
    std::string warnings;
    std::string errors;
    if (!tinyobj::LoadObj(&attributes, &shapes, &materials, &warnings, &errors, &file))
        throw std::runtime_error(errors.substr(0, errors.find('\n')));
    rejectWarnings(warnings);

    std::vector<RockSurface::Triangle> triangles;
    for (const tinyobj::shape_t& shape : shapes)
    {
        for (auto index = shape.mesh.indices.begin(); index != shape.mesh.indices.end();)
            for (SDI::CoordinateC& corner : triangles.emplace_back())
                corner = vertex(attributes.vertices, index++->vertex_index);
    }
    if (triangles.empty())
        throw std::runtime_error("holds no triangles");
    return RockSurface(triangles);
}

} // namespace QDX::Host
