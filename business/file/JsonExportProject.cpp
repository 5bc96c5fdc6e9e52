/*
 * Turns a project into JSON text and writes it to a file. Each write function makes one Object
 * from one part of the model and calls the functions for the parts below it, from the project
 * through sites, headings and stages down to single elements. They share no state and report
 * trouble by throwing, and writeProject alone catches, traces the reason and returns false.
 */
#include "business/file/JsonExportProject.h"

#include "business/file/EnumTexts.h"
#include "business/model/ShaftAxis.h"
#include "business/util/FileHelper.h"
#include "business/util/StringHelper.h"
#include "calculations/geometry/Utilities.h"
#include "platform/base/Trace.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>

namespace QDXApplicationsBusiness
{

namespace
{

using nlohmann::json;

// The import insists on a text under this key but does not look at what it says.
constexpr const wchar_t* kApplicationName = L"Brenik Tunnel";
constexpr int kMajorVersion = 0;
constexpr int kMinorVersion = 0;
constexpr const wchar_t* kSavingDateTime = L"2000-00-00T00:00:00";
constexpr int kIndent = 4;

// One missing part ends the whole export. The reference stays good only while the model keeps the
// part.
template <typename Part>
const Part& require(const std::shared_ptr<Part>& part)
{
    if (!part)
        throw std::runtime_error("the project is incomplete");
    return *part;
}

/// An object of the file, built member by member.
class Object
{
public:
    // The JSON library holds its strings as UTF-8, and its dump throws on bytes that are not.
    Object& add(const std::wstring& key, const std::wstring& text) { return set(key, StringHelper::toUtf8(text)); }
    // Kept apart from the overload for double, so that a version 0 is written as 0 and not as 0.0.
    Object& add(const std::wstring& key, int integer) { return set(key, integer); }
    Object& add(const std::wstring& key, const Object& object) { return set(key, object.m_value); }

    Object& add(const std::wstring& key, double number)
    {
        // It would be written as null, and the file could not be read again.
        if (!std::isfinite(number))
            throw std::runtime_error("a number is not finite");
        return set(key, number);
    }

    template <typename Part, typename Write>
    Object& add(const std::wstring& key, const std::vector<std::shared_ptr<Part>>& parts, const Write& write)
    {
        // Made an array at once, so that an empty list is written as [] and not as null. The
        // elements keep the order of the model.
        json array = json::array();
        for (const auto& part : parts)
            array.push_back(write(require(part)).m_value);
        return set(key, std::move(array));
    }

    std::string text() const { return m_value.dump(kIndent); }

private:
    // The value starts as null and becomes an object with the first key. The library sorts the
    // keys, so the order of the add calls does not show in the file, and a key added twice keeps
    // the later value.
    Object& set(const std::wstring& key, json value)
    {
        m_value[StringHelper::toUtf8(key)] = std::move(value);
        return *this;
    }

    json m_value;
};

// The chain ends in a reference to a temporary, so the result has to be returned by value, as in
// all the write functions.
Object writeIdentified(const Identified& part)
{
    return Object().add(Json::NAME, part.name()).add(Json::ID, part.id());
}

Object writeHorizontalElement(const HorizontalAlignmentElement& element)
{
    return Object()
        .add(Json::HORAL_TYPE, kHorAlType.toString(element.type()))
        .add(Json::HORAL_STARTSTATIONING, element.startStationing())
        .add(Json::HORAL_STARTEAST, element.startEast())
        .add(Json::HORAL_STARTNORTH, element.startNorth())
        .add(Json::HORAL_STARTAZIMUTH, element.startAzimuth())
        .add(Json::HORAL_STARTRADIUS, element.startRadius())
        .add(Json::HORAL_ENDRADIUS, element.endRadius())
        .add(Json::HORAL_LENGTH, element.length());
}

Object writeVerticalElement(const VerticalAlignmentElement& element)
{
    return Object()
        .add(Json::VERAL_TYPE, kVerAlType.toString(element.type()))
        .add(Json::VERAL_STATIONING, element.stationing())
        .add(Json::VERAL_HEIGHT, element.height())
        .add(Json::VERAL_RADIUS, element.radius());
}

Object writeTubeHeadingAxis(const TubeAxis& axis)
{
    return Object()
        .add(Json::NAME, axis.name())
        .add(Json::HORIZONTAL_ALIGNMENT, axis.horizontalAlignment(), writeHorizontalElement)
        .add(Json::VERTICAL_ALIGNMENT, axis.verticalAlignment(), writeVerticalElement);
}

Object writeShaftAlignment(const ShaftAlignment& shaft)
{
    return Object()
        .add(Json::SHAFTAL_STARTSTATIONING, shaft.startStationing())
        .add(Json::SHAFTAL_STARTEAST, shaft.startEast())
        .add(Json::SHAFTAL_STARTNORTH, shaft.startNorth())
        .add(Json::SHAFTAL_STARTHEIGHT, shaft.startHeight())
        .add(Json::SHAFTAL_ENDHEIGHT, shaft.endHeight());
}

Object writeShaftHeadingAxis(const ShaftAxis& axis)
{
    return Object()
        .add(Json::NAME, axis.name())
        .add(Json::SHAFT_ALIGNMENT, writeShaftAlignment(require(axis.shaftAlignment())));
}

Object writeProfileElement(const TheoreticalProfileElement& element)
{
    return Object()
        .add(Json::THPROF_TYPE, kProfileElementType.toString(element.type()))
        .add(Json::THPROF_STARTX, element.startX())
        .add(Json::THPROF_STARTY, element.startY())
        .add(Json::THPROF_ENDX, element.endX())
        .add(Json::THPROF_ENDY, element.endY())
        .add(Json::THPROF_RADIUS, element.radius());
}

Object writeTheoreticalProfile(const TheoreticalProfile& profile)
{
    return writeIdentified(profile).add(Json::THEORETICAL_PROFILE_ELEMENTS, profile.elements(), writeProfileElement);
}

// Only the ids of the profiles go here; the profiles themselves are written with the stage. The
// import looks the ids up in that same stage, so both profiles must be in its list or the file
// will not load.
Object writeTheoreticalSection(const TheoreticalSectionElement& section)
{
    return Object()
        .add(Json::THSEC_TYPE, kThSectionType.toString(section.type()))
        .add(Json::THSEC_STARTSTATIONING, section.startStationing())
        .add(Json::THSEC_STARTPROFILE, require(section.startProfile()).id())
        .add(Json::THSEC_ENDSTATIONING, section.endStationing())
        .add(Json::THSEC_ENDPROFILE, require(section.endProfile()).id());
}

// The model holds the slope values in percent and the file in radians. The import converts them
// back, so the two sides must change together.
Object writeTransverseSlope(const TransverseSlopeElement& slope)
{
    using QDX::Calculations::Utilities;
    return Object()
        .add(Json::TRSLOPE_TYPE, kTransSlopeType.toString(slope.type()))
        .add(Json::TRSLOPE_STARTSTATIONING, slope.startStationing())
        .add(Json::TRSLOPE_STARTVALUE, Utilities::anglePercentToRad(slope.startValue()))
        .add(Json::TRSLOPE_ENDSTATIONING, slope.endStationing())
        .add(Json::TRSLOPE_ENDVALUE, Utilities::anglePercentToRad(slope.endValue()));
}

// For a shaft the profile type is written like any other, though the import does not use it there.
Object writeConstructionStage(const ConstructionStage& stage)
{
    return writeIdentified(stage)
        .add(Json::CS_PROFILE_TYPE, kAxisCalcMode.toString(stage.calculationMode()))
        .add(Json::THEORETICAL_PROFILES, stage.theoreticalProfiles(), writeTheoreticalProfile)
        .add(Json::THEORETICAL_SECTIONS, stage.theoreticalSectionsDefinition(), writeTheoreticalSection)
        .add(Json::TRANSVERSE_SLOPE, stage.transverseSlopeDefinition(), writeTransverseSlope);
}

/// Throws std::bad_cast when the axis is not of the heading's type.
Object writeAxis(const Heading& heading)
{
    // The cast below is made to a reference, so a wrong axis throws instead of giving a null
    // pointer.
    const IAxis& axis = require(heading.axis());
    return heading.headingType() == HeadingType::Tube ? writeTubeHeadingAxis(dynamic_cast<const TubeAxis&>(axis))
                                                      : writeShaftHeadingAxis(dynamic_cast<const ShaftAxis&>(axis));
}

Object writeHeading(const Heading& heading)
{
    // The calls of the chain run from left to right, so a heading type outside its enumeration
    // fails here with its own message before writeAxis could take it for a shaft.
    return writeIdentified(heading)
        .add(Json::HEADING_TYPE, kHeadingType.toString(heading.headingType()))
        .add(Json::AXIS, writeAxis(heading))
        .add(Json::CONSTRUCTION_STAGES, heading.constructionStages(), writeConstructionStage);
}

Object writeSite(const Site& site)
{
    return writeIdentified(site).add(Json::HEADINGS, site.headings(), writeHeading);
}

Object writeRoot(const Project& project)
{
    return Object()
        .add(Json::APP_VERSION, kApplicationName)
        .add(Json::DATA_MAJOR_VERSION, kMajorVersion)
        .add(Json::DATA_MINOR_VERSION, kMinorVersion)
        .add(Json::NAME, project.name())
        .add(Json::SAVING_DATETIME, kSavingDateTime)
        .add(Json::SITES, project.sites(), writeSite);
}

} // namespace

bool JsonExportProject::writeProject(const std::wstring& path, const std::shared_ptr<Project>& project) const
try
{
    // The whole text is built before the file is touched, so a null project, a missing part or a
    // number that is not finite cannot spoil an earlier file.
    FileHelper::writeFileContents(path, writeRoot(require(project)).text());
    return true;
}
catch (const std::exception& error)
{
    Utilities::TracePrintf("Cannot write project %s: %s", path, error.what());
    return false;
}

} // namespace QDXApplicationsBusiness
