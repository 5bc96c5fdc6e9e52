/*
 * Keeps the open project and, in `m_current`, the stage being worked on with the calculators built
 * for it. Opening a project or choosing a stage runs through `calculatorsFor`, which builds a
 * whole new set, so stage, calculators and axis limits change together. Ids are looked up in the
 * working heading and may name a stage or a profile; a profile is wrapped in a stage of its own.
 * Without a project some getters give an empty or default value, while those that need a heading
 * or a calculator throw.
 */
#include "business/project/ProjectHelper.h"

#include "business/project/ProjectPersistencyHelper.h"
#include "business/util/FileHelper.h"
#include "calculations/axis/AxisDefinition.h"

#include <optional>
#include <stdexcept>

namespace QDXApplicationsBusiness
{

namespace
{

/// What an id names: a stage, or one of its profiles.
struct Match
{
    std::shared_ptr<ConstructionStage> stage;
    std::shared_ptr<TheoreticalProfile> profile;
};

// The first match wins, and a stage's profiles are searched before the next stage: if the first
// stage has a profile "7" and the second stage is itself "7", the profile is found.
std::optional<Match> findId(const Heading& heading, const std::wstring& id)
{
    for (const auto& stage : heading.constructionStages())
    {
        if (stage->id() == id)
            return Match{stage, nullptr};
        for (const auto& profile : stage->theoreticalProfiles())
        {
            if (profile->id() == id)
                return Match{stage, profile};
        }
    }
    return std::nullopt;
}

// Wraps one profile as a stage that holds it over the defined range of the axis, in place of the
// owner's own sections. It takes the profile's id, so looking that id up again leads back to the
// same profile. Each call makes a new object: compare such stages by id, not by pointer.
std::shared_ptr<ConstructionStage> artificialStage(const ConstructionStage& owner,
                                                   const std::shared_ptr<TheoreticalProfile>& profile)
{
    const auto axis = owner.parentHeading().axis();
    const auto wholeAxis = std::make_shared<TheoreticalSectionElement>(
        TheoreticalSectionElementType::Constant, axis->definedRangeStart(), axis->definedRangeEnd(), profile, profile);

    auto stage = std::make_shared<ConstructionStage>(owner.parentHeading(), /*artificial=*/true);
    stage->id(profile->id());
    stage->name(owner.name());
    stage->calculationMode(owner.calculationMode());
    stage->theoreticalProfiles({profile});
    stage->theoreticalSectionsDefinition({wholeAxis});
    stage->transverseSlopeDefinition(owner.transverseSlopeDefinition());
    return stage;
}

// Works for smart pointers and `std::optional` alike. The reference points into what was passed,
// which must outlive its use; hence the named `found` in `constructionStageForId`.
template <typename Pointer>
auto& require(const Pointer& pointer, const char* failure)
{
    if (!pointer)
        throw std::runtime_error(failure);
    return *pointer;
}

constexpr const char* kProjectNotSet = "project not set";

} // namespace

void ProjectHelper::setProject(const std::shared_ptr<Project>& project)
{
    const auto heading = require(project, kProjectNotSet).workingHeading();
    // Built before `m_project` is assigned: if this throws, the former project and its calculators
    // both stay in place. The heading must have at least one stage, as `front()` is taken
    // unchecked.
    m_current = calculatorsFor(*heading, heading->constructionStages().front());
    m_project = project;
}

void ProjectHelper::resetProject()
{
    // `m_stationingMode` is left alone, so the chosen mode carries over to the next project.
    m_current = {};
    m_project.reset();
}

ProjectSource ProjectHelper::projectSource() const
{
    requireProject();
    return m_project->projectSource();
}

std::wstring ProjectHelper::currentProjectName() const
{
    return m_project ? m_project->name() : std::wstring();
}

std::wstring ProjectHelper::currentProjectFileName() const
{
    return m_project ? m_project->fileName() : std::wstring();
}

std::wstring ProjectHelper::projectDirectory() const
{
    if (!m_project)
        return ProjectPersistencyHelper::projectDirectory();

    const std::wstring& path = m_project->projectPath();
    // A separator is added only where the path lacks one, so callers can append a file name
    // directly.
    return path.ends_with(FileHelper::kSeparator) ? path : path + FileHelper::kSeparator;
}

bool ProjectHelper::isUsbProject() const
{
    return m_project && ProjectPersistencyHelper::isUsbPath(m_project->projectPath());
}

std::wstring ProjectHelper::currentSiteName() const
{
    return m_project ? m_project->sites().front()->name() : std::wstring();
}

HeadingType ProjectHelper::currentHeadingType() const
{
    return currentHeading()->headingType();
}

std::wstring ProjectHelper::currentHeadingName() const
{
    return m_project ? currentHeading()->name() : std::wstring();
}

std::shared_ptr<IAxis> ProjectHelper::currentAxis() const
{
    return currentHeading()->axis();
}

bool ProjectHelper::isStationingInAxisRange(double stationing) const
{
    requireProject();
    // Both ends are excluded: on an axis from 100 to 250, 100 and 250 give false, 100.001 gives
    // true.
    return m_current.axisStart < stationing && stationing < m_current.axisEnd;
}

Heading::Stages ProjectHelper::constructionStages() const
{
    return currentHeading()->constructionStages();
}

std::shared_ptr<ConstructionStage> ProjectHelper::currentConstructionStage() const
{
    requireProject();
    return m_current.stage;
}

bool ProjectHelper::projectContainsConstructionStageId(const std::wstring& id) const
{
    return findId(*currentHeading(), id).has_value();
}

std::shared_ptr<ConstructionStage> ProjectHelper::constructionStageForId(const std::wstring& id) const
{
    const auto found = findId(*currentHeading(), id);
    const Match& match = require(found, "construction stage id not found");
    return match.profile ? artificialStage(*match.stage, match.profile) : match.stage;
}

void ProjectHelper::setCurrentConstructionStageById(const std::wstring& id)
{
    // An id that is not found throws before the assignment, so the current stage and its
    // calculators stay.
    m_current = calculatorsFor(*currentHeading(), constructionStageForId(id));
}

void ProjectHelper::setCurrentStationingCalculationMode(StationingCalculationMode mode)
{
    // Kept even with no project open, since `calculatorsFor` hands it to each new tunnelmeter
    // helper; one already in place is switched without a rebuild.
    m_stationingMode = mode;
    if (m_current.tunnelmeter)
        m_current.tunnelmeter->setStationingCalculationMode(mode);
}

const AxisCalculatorHelper& ProjectHelper::axisCalculatorHelper() const
{
    return require(m_current.axis, "axis calculator helper not set");
}

const TunnelmeterHelper& ProjectHelper::tunnelmeterHelper() const
{
    return require(m_current.tunnelmeter, "tunnelmeter helper not set");
}

const TalveroCalculatorHelper& ProjectHelper::talveroCalculatorHelper() const
{
    return require(m_current.talvero, "talvero calculator helper not set");
}

SetoutCalculatorHelper& ProjectHelper::setoutCalculatorHelper() const
{
    return require(m_current.setout, "setout calculator helper not set");
}

void ProjectHelper::requireProject() const
{
    require(m_project, kProjectNotSet);
}

std::shared_ptr<Heading> ProjectHelper::currentHeading() const
{
    requireProject();
    return m_project->workingHeading();
}

// Leaves `m_current` untouched and returns the new set, which lets callers replace the old one
// only once all parts are built.
ProjectHelper::Calculators ProjectHelper::calculatorsFor(const Heading& heading,
                                                         const std::shared_ptr<ConstructionStage>& stage) const
{
    // One definition serves both axis helpers and the limits, so they agree. `TubeAxis` builds it
    // anew on each call, so later changes to its alignment reach the calculators only when they
    // are built again.
    const auto axis = heading.axis()->axisDefinition();
    const AxisCalculationMode mode = stage->calculationMode();
    return {stage,
            std::make_unique<AxisCalculatorHelper>(axis, mode),
            std::make_unique<TunnelmeterHelper>(axis, m_stationingMode),
            std::make_unique<TalveroCalculatorHelper>(stage, mode),
            std::make_unique<SetoutCalculatorHelper>(stage, mode),
            axis->minimumStng2d(),
            axis->maximumStng2d()};
}

} // namespace QDXApplicationsBusiness
