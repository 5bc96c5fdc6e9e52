/*
 * Reads a project file into the model, top down: each read function takes one object of the
 * document, fetches its members by key and hands nested objects to the function for them. Whatever
 * is missing, of the wrong kind, out of range or geometrically impossible throws, and readProject
 * turns that into a trace line and a null pointer, so a caller gets a complete project or none.
 * Some parts depend on others read earlier: a stage needs the type of its heading, and a section
 * needs the profiles of its stage.
 */
#include "business/file/JsonImportProject.h"

#include "business/file/EnumTexts.h"
#include "business/model/ShaftAxis.h"
#include "business/model/TubeAxis.h"
#include "business/util/FileHelper.h"
#include "calculations/geometry/RadiusShortfall.h"
#include "calculations/geometry/Utilities.h"
#include "data/JsonHelper.h"
#include "platform/base/Trace.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>

namespace QDXApplicationsBusiness
{

namespace
{

using QDXApplicationsData::JsonHelper;

/// Far beyond any grid coordinate, even one that carries its zone number.
constexpr double kMaxMetres = 1e9;

// Does not return, so a function may end with it without a return statement of its own.
template <typename... Values>
[[noreturn]] void refuse(const char* format, const Values&... values)
{
    throw std::runtime_error(StringC::Format(format, values...).ToStdString());
}

/// An object of the file. A failed look-up names its key, so that the office can find the damage from the trace.
class Object
{
    // Takes any look-up of this signature and passes on exactly what it returns. Only the look-up
    // itself runs inside the try block, so an error deeper in the document names its own key and
    // not the chain of keys above it.
    template <typename Result>
    Result find(Result (&lookUp)(const nlohmann::json&, const std::wstring&), const std::wstring& key) const
    {
        try
        {
            return lookUp(m_value, key);
        }
        catch (const std::exception& error)
        {
            refuse("\"%s\": %s", key, error.what());
        }
    }

public:
    explicit Object(const nlohmann::json& value) : m_value(value) {}

    std::wstring text(const std::wstring& key) const { return find(JsonHelper::findString, key); }
    int integer(const std::wstring& key) const { return find(JsonHelper::findInteger, key); }
    double number(const std::wstring& key) const { return find(JsonHelper::findDouble, key); }
    double dateTime(const std::wstring& key) const { return find(JsonHelper::findDateTime, key); }
    Object object(const std::wstring& key) const { return Object(find(JsonHelper::findObject, key)); }

    /// A position or a length. An absurd one would overflow in the geometry and still give results. Radii and the ends
    /// of sections are not among them: there a huge number is a way to say "endless".
    double metres(const std::wstring& key) const
    {
        // The limit itself still passes and the sign does not matter: -5e8 is accepted, 1e12 is
        // refused.
        const double value = number(key);
        if (std::abs(value) > kMaxMetres)
            refuse("\"%s\": out of range", key);
        return value;
    }

    /// What `read` makes of each object of an array, without the empty pointers.
    template <typename Read, typename... Context>
    auto list(const std::wstring& key, const Read& read, const Context&... context) const
    {
        // The element type follows from what the read function returns, so the vector fits the
        // setter of the model without a conversion.
        std::vector<decltype(read(*this, context...))> items;
        for (const nlohmann::json& value : find(JsonHelper::findArray, key))
        {
            // A reader may return an empty pointer to skip an object, as readTheoreticalSection
            // does. The others keep the order of the file.
            if (auto item = read(Object(value), context...))
                items.push_back(std::move(item));
        }
        return items;
    }

private:
    // Only a reference into the parsed document, so an Object must not outlive it or be kept in
    // the model.
    const nlohmann::json& m_value;
};

// The further arguments go to the constructor of the part. Name and id must both be in the file,
// or the part is refused.
template <typename Part, typename... Arguments>
std::shared_ptr<Part> readIdentified(const Object& object, const Arguments&... arguments)
{
    auto part = std::make_shared<Part>(arguments...);
    part->name(object.text(Json::NAME));
    part->id(object.text(Json::ID));
    return part;
}

// The arguments follow the constructor, and most are plain doubles, so a swapped pair would still
// compile. C++ leaves open which is evaluated first, so with several damaged keys the trace names
// just one of them, not necessarily the first.
std::shared_ptr<HorizontalAlignmentElement> readHorizontalElement(const Object& object)
{
    return std::make_shared<HorizontalAlignmentElement>(
        kHorAlType.fromString(object.text(Json::HORAL_TYPE)), object.metres(Json::HORAL_STARTSTATIONING),
        object.metres(Json::HORAL_STARTEAST), object.metres(Json::HORAL_STARTNORTH),
        object.number(Json::HORAL_STARTAZIMUTH), object.number(Json::HORAL_STARTRADIUS),
        object.number(Json::HORAL_ENDRADIUS), object.metres(Json::HORAL_LENGTH));
}

std::shared_ptr<VerticalAlignmentElement> readVerticalElement(const Object& object)
{
    return std::make_shared<VerticalAlignmentElement>(
        kVerAlType.fromString(object.text(Json::VERAL_TYPE)), object.metres(Json::VERAL_STATIONING),
        object.metres(Json::VERAL_HEIGHT), object.number(Json::VERAL_RADIUS));
}

/// Why the plan is not one line, naming the element where it breaks by its stationing, as the office finds it.
std::string whereItBreaks(const TubeAxis::Break& broken)
{
    using Kind = TubeAxis::Break::Kind;
    const auto format = [](const char* text, const auto&... values)
    { return StringC::Format(text, values...).ToStdString(); };
    // A lambda and not a ready string, so that the element is touched only for the kinds that name
    // one. DrawsNothing returns without it.
    const auto element = [&]
    { return format("the alignment element at stationing %.3f", broken.element->startStationing()); };
    switch (broken.kind)
    {
    case Kind::DrawsNothing:
        return "the plan draws nothing";
    case Kind::NegativeLength:
        return element() + " has a negative length";
    case Kind::LeftOutAtAnEnd:
        return element() + " cannot be computed, at an end of the plan";
    case Kind::EndNotFound:
        return element() + " cannot be computed";
    // Only these two kinds go on to the text below, which needs the size of the gap and the
    // element before it.
    case Kind::InPlan:
    case Kind::InStationing:
        break;
    }
    // With a size of 0.025 between elements at 100 and 120 this gives "the alignment element at
    // stationing 120.000 starts 0.0250 m off the end of the one at 100.000, in plan".
    std::string reason =
        element() + format(" starts %.4f m off the end of the one at %.3f, in %s", broken.size,
                           broken.before->startStationing(), broken.kind == Kind::InPlan ? "plan" : "stationing");
    // Set when an element that cannot be computed lies between the two, since the gap is then
    // measured past it.
    if (broken.across)
        reason += format(", across the one at %.3f, which cannot be computed", broken.across->startStationing());
    return reason;
}

/// Why no height can be worked out from the gradient.
std::string whereTheGradientFails(const TubeAxis::GradientFault& fault)
{
    using Kind = TubeAxis::GradientFault::Kind;
    switch (fault.kind)
    {
    case Kind::TwoAtOneStationing:
        return StringC::Format("the gradient has two different points at stationing %.3f", fault.element->stationing())
            .ToStdString();
    // Leaves the switch for the return at the end, which also gives a text for a value outside the
    // enumeration.
    case Kind::GivesNoHeight:
        break;
    case Kind::BesideThePlan:
        return "the gradient gives no height: it runs nowhere beside the plan";
    }
    return "the gradient gives no height: it has no two points at different stationings";
}

// Only reports and changes nothing. A reading outside the enumeration leaves no line.
void traceReading(const HorizontalAlignmentElement& element, TubeAxis::Reading reading)
{
    const double stationing = element.startStationing();
    switch (reading)
    {
    case TubeAxis::Reading::Straight:
        Utilities::TracePrintf("Read the alignment element at stationing %.3f as a straight", stationing);
        return;
    case TubeAxis::Reading::Arc:
        Utilities::TracePrintf("Read the alignment element at stationing %.3f as an arc of radius %.3f", stationing,
                               element.startRadius());
        return;
    case TubeAxis::Reading::Nothing:
        Utilities::TracePrintf("Left out the alignment element at stationing %.3f: it has no length", stationing);
        return;
    case TubeAxis::Reading::NoDirection:
        Utilities::TracePrintf("Left out the alignment element at stationing %.3f: it is too short to have a direction",
                               stationing);
        return;
    case TubeAxis::Reading::LeftOut:
        Utilities::TracePrintf("Left out the alignment element at stationing %.3f: the axis runs on without it",
                               stationing);
        return;
    }
}

// Both alignments are in place before the axis is asked about itself. Two kinds of finding follow:
// a break or a gradient fault refuses the file, while elements read differently and loose joints
// are only traced.
std::shared_ptr<IAxis> readTubeHeadingAxis(const Object& object)
{
    auto axis = std::make_shared<TubeAxis>();
    axis->name(object.text(Json::NAME));
    axis->horizontalAlignment(object.list(Json::HORIZONTAL_ALIGNMENT, readHorizontalElement));
    axis->verticalAlignment(object.list(Json::VERTICAL_ALIGNMENT, readVerticalElement));
    // Asked before the gradient, so when both are at fault the trace names the plan.
    if (const auto broken = axis->firstBreak())
        refuse("%s", whereItBreaks(*broken));
    if (const auto fault = axis->gradientFault())
        refuse("%s", whereTheGradientFails(*fault));
    // Reached only by an axis that passed both checks, so these lines tell how an accepted axis
    // was understood.
    for (const auto& [element, reading] : axis->rereadElements())
        traceReading(*element, reading);
    // Rounded by a design program, or slightly damaged, the axis runs across such a joint within its size; the office
    // may want to know.
    for (const TubeAxis::Break& joint : axis->looseJoints())
        Utilities::TracePrintf("Took the joint as it is: %s", whereItBreaks(joint));
    return axis;
}

// Unlike a tube, a shaft gets no check of its geometry here beyond the range of each coordinate.
std::shared_ptr<IAxis> readShaftHeadingAxis(const Object& object)
{
    auto axis = std::make_shared<ShaftAxis>();
    axis->name(object.text(Json::NAME));
    const Object shaft = object.object(Json::SHAFT_ALIGNMENT);
    axis->shaftAlignment(std::make_shared<ShaftAlignment>(
        shaft.metres(Json::SHAFTAL_STARTSTATIONING), shaft.metres(Json::SHAFTAL_STARTEAST),
        shaft.metres(Json::SHAFTAL_STARTNORTH), shaft.metres(Json::SHAFTAL_STARTHEIGHT),
        shaft.metres(Json::SHAFTAL_ENDHEIGHT)));
    return axis;
}

// An arc can join two points only if its radius is at least half their distance. With a chord of 6
// m a radius of 3 or -3 passes, since the sign is dropped, and one just below 3 passes within the
// shortfall.
bool spansItsChord(const TheoreticalProfileElement& arc)
{
    return std::abs(arc.radius()) + QDX::Calculations::kRadiusShortfall >= arc.chord() / 2.0;
}

std::shared_ptr<TheoreticalProfileElement> readProfileElement(const Object& object)
{
    // Built first as the file states it, because the checks below need its type, radius and chord
    // together.
    auto element = std::make_shared<TheoreticalProfileElement>(
        kProfileElementType.fromString(object.text(Json::THPROF_TYPE)), object.metres(Json::THPROF_STARTX),
        object.metres(Json::THPROF_STARTY), object.metres(Json::THPROF_ENDX), object.metres(Json::THPROF_ENDY),
        object.number(Json::THPROF_RADIUS));
    // Some design programs write a straight of a contour as an arc without a radius. It is read as the straight it
    // is, so that whatever draws or compares the contour sees one.
    if (element->type() == TheoreticalProfileElementType::Arc && element->radius() == 0.0)
        return std::make_shared<TheoreticalProfileElement>(TheoreticalProfileElementType::Straight, element->startX(),
                                                           element->startY(), element->endX(), element->endY(), 0.0);
    // Comes after the zero radius has been dealt with, which would otherwise be refused here for
    // an ordinary chord. A straight is not checked, whatever radius it carries.
    if (element->type() == TheoreticalProfileElementType::Arc && !spansItsChord(*element))
        refuse("the profile arc from (%.3f, %.3f) is too tight for its chord", element->startX(), element->startY());
    return element;
}

// The profile is constructed with its stage, so the stage must exist before its profiles are read.
std::shared_ptr<TheoreticalProfile> readTheoreticalProfile(const Object& object, const ConstructionStage& stage)
{
    auto profile = readIdentified<TheoreticalProfile>(object, stage);
    profile->elements(object.list(Json::THEORETICAL_PROFILE_ELEMENTS, readProfileElement));
    return profile;
}

// Throws instead of returning an empty pointer, so a section cannot be made without its profiles.
// Ids are compared exactly, and if two profiles share one, the first is taken.
std::shared_ptr<TheoreticalProfile> findTheoreticalProfileInConstructionStage(const std::wstring& id,
                                                                              const ConstructionStage& stage)
{
    for (const auto& profile : stage.theoreticalProfiles())
    {
        if (profile->id() == id)
            return profile;
    }
    throw std::runtime_error("theoretical profile id not found");
}

std::shared_ptr<TheoreticalSectionElement> readTheoreticalSection(const Object& object, const ConstructionStage& stage)
{
    const std::wstring type = object.text(Json::THSEC_TYPE);
    // Must come before fromString, which has no pair for this text and would refuse the file. The
    // list drops the empty pointer, and the other members of such a section are not even looked
    // at.
    if (type == Json::THSEC_TYPE_UNDEFINED)
        return nullptr;

    // The constructor takes both stationings first and then both profiles, not start and end in
    // turn as the export adds them. Both ends may name the same profile.
    return std::make_shared<TheoreticalSectionElement>(
        kThSectionType.fromString(type), object.number(Json::THSEC_STARTSTATIONING),
        object.number(Json::THSEC_ENDSTATIONING),
        findTheoreticalProfileInConstructionStage(object.text(Json::THSEC_STARTPROFILE), stage),
        findTheoreticalProfileInConstructionStage(object.text(Json::THSEC_ENDPROFILE), stage));
}

// The file states the slopes in radians and the model keeps percent, the reverse of what the
// export does.
std::shared_ptr<TransverseSlopeElement> readTransverseSlope(const Object& object)
{
    using QDX::Calculations::Utilities;
    return std::make_shared<TransverseSlopeElement>(
        kTransSlopeType.fromString(object.text(Json::TRSLOPE_TYPE)), object.number(Json::TRSLOPE_STARTSTATIONING),
        object.number(Json::TRSLOPE_ENDSTATIONING),
        Utilities::angleRadToPercent(object.number(Json::TRSLOPE_STARTVALUE)),
        Utilities::angleRadToPercent(object.number(Json::TRSLOPE_ENDVALUE)));
}

// For a shaft the profile type is not read at all, so it may be missing or unknown there. For a
// tube either one refuses the file.
std::shared_ptr<ConstructionStage> readConstructionStage(const Object& object, const Heading& heading)
{
    auto stage = readIdentified<ConstructionStage>(object, heading, /*artificial=*/false);
    // The cross-section of a shaft is horizontal, whatever the file says.
    stage->calculationMode(heading.headingType() == HeadingType::Shaft
                               ? AxisCalculationMode::TiltingWithLongitudinalSlope
                               : kAxisCalcMode.fromString(object.text(Json::CS_PROFILE_TYPE)));
    // The profiles must be set before the sections are read, because each section looks up its two
    // ids in this stage. The other way round the list would still be empty and no id would be
    // found.
    stage->theoreticalProfiles(object.list(Json::THEORETICAL_PROFILES, readTheoreticalProfile, *stage));
    stage->theoreticalSectionsDefinition(object.list(Json::THEORETICAL_SECTIONS, readTheoreticalSection, *stage));
    stage->transverseSlopeDefinition(object.list(Json::TRANSVERSE_SLOPE, readTransverseSlope));
    return stage;
}

std::shared_ptr<Heading> readHeading(const Object& object)
{
    auto heading = readIdentified<Heading>(object);
    const HeadingType type = kHeadingType.fromString(object.text(Json::HEADING_TYPE));
    const Object axis = object.object(Json::AXIS);
    // Set before the stages are read, since readConstructionStage asks the heading for its type to
    // choose the calculation mode.
    heading->headingType(type);
    // The type in the file alone decides which keys are expected: a tube needs both alignments, a
    // shaft its shaft alignment.
    heading->axis(type == HeadingType::Tube ? readTubeHeadingAxis(axis) : readShaftHeadingAxis(axis));
    heading->constructionStages(object.list(Json::CONSTRUCTION_STAGES, readConstructionStage, *heading));
    return heading;
}

std::shared_ptr<Site> readSite(const Object& object)
{
    auto site = readIdentified<Site>(object);
    site->headings(object.list(Json::HEADINGS, readHeading));
    return site;
}

std::shared_ptr<Project> readRoot(const Object& root)
{
    // A file of any application, version and date is read alike, but it must state them.
    root.text(Json::APP_VERSION);
    root.integer(Json::DATA_MAJOR_VERSION);
    root.integer(Json::DATA_MINOR_VERSION);
    root.dateTime(Json::SAVING_DATETIME);

    auto project = std::make_shared<Project>();
    project->name(root.text(Json::NAME));
    // The sites must be in place before the working heading is asked for, as that call is the last
    // check of the content.
    project->sites(root.list(Json::SITES, readSite));
    project->workingHeading(); // Throws when there is nothing to work in.
    return project;
}

} // namespace

// The handler covers the whole body, so a failure to read, to parse or to build the model ends in
// the same way.
std::shared_ptr<Project> JsonImportProject::readProject(const std::wstring& path) const
try
{
    const std::string bytes = FileHelper::readFileContents(path);
    if (bytes.empty())
        refuse("the file is empty or cannot be opened");

    // The parser skips a byte-order mark and refuses what is not UTF-8.
    const auto document = nlohmann::json::parse(bytes);
    // The model is built while the document is still alive, as the Objects only refer to it.
    auto project = readRoot(Object(document));
    // Name and folder come from the path and not from the content, so a file that was renamed or
    // moved reports where it is now.
    project->fileName(FileHelper::fileNameWithoutDirectory(path));
    project->projectPath(FileHelper::directoryWithoutFileName(path));
    return project;
}
catch (const std::exception& error)
{
    // The parser quotes the token it stumbled on, which may be most of the file.
    Utilities::TracePrintf("Cannot read project %s: %.300s", path, error.what());
    return nullptr;
}

} // namespace QDXApplicationsBusiness
