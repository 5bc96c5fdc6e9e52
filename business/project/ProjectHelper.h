#pragma once

#include "business/Export.h"
#include "business/calculators/AxisCalculatorHelper.h"
#include "business/calculators/SetoutCalculatorHelper.h"
#include "business/calculators/TalveroCalculatorHelper.h"
#include "business/calculators/TunnelmeterHelper.h"
#include "business/model/Project.h"

#include <memory>
#include <string>

namespace QDXApplicationsBusiness
{

/// The project and construction stage the surveyor works in, with the calculator helpers for them.
///
/// The current heading is the first of the first site. Without a project the names are empty, and what needs one
/// throws std::runtime_error. A change that throws changes nothing.
class QDX_BUSINESS_EXPORT ProjectHelper
{
public:
    bool projectIsSet() const { return m_project != nullptr; }
    std::shared_ptr<Project> currentProject() const { return m_project; }

    /// Makes the project's first stage current. Throws for a project without a site, a heading or a stage.
    void setProject(const std::shared_ptr<Project>& project);
    /// The stationing mode stays.
    void resetProject();

    ProjectSource projectSource() const;
    std::wstring currentProjectName() const;
    std::wstring currentProjectFileName() const;
    /// The folder of the project, or without one where projects are kept. It always ends with a separator.
    std::wstring projectDirectory() const;
    /// False without a project.
    bool isUsbProject() const;

    std::wstring currentSiteName() const;
    HeadingType currentHeadingType() const;
    std::wstring currentHeadingName() const;
    std::shared_ptr<IAxis> currentAxis() const;
    /// The ends themselves lie outside.
    bool isStationingInAxisRange(double stationing) const;

    Heading::Stages constructionStages() const;
    std::shared_ptr<ConstructionStage> currentConstructionStage() const;

    /// True for the id of a stage of the current heading, or of one of their profiles.
    bool projectContainsConstructionStageId(const std::wstring& id) const;
    /// The stage with that id. The id of a profile gives a new, artificial stage that applies this profile along the
    /// whole axis. Throws for any other id.
    std::shared_ptr<ConstructionStage> constructionStageForId(const std::wstring& id) const;
    void setCurrentConstructionStageById(const std::wstring& id);

    void setCurrentStationingCalculationMode(StationingCalculationMode mode);

    /// These references end with the next change of project or stage.
    const AxisCalculatorHelper& axisCalculatorHelper() const;
    const TunnelmeterHelper& tunnelmeterHelper() const;
    const TalveroCalculatorHelper& talveroCalculatorHelper() const;
    SetoutCalculatorHelper& setoutCalculatorHelper() const;

private:
    /// The current stage and what is built from it.
    struct Calculators
    {
        std::shared_ptr<ConstructionStage> stage;
        std::unique_ptr<AxisCalculatorHelper> axis;
        std::unique_ptr<TunnelmeterHelper> tunnelmeter;
        std::unique_ptr<TalveroCalculatorHelper> talvero;
        std::unique_ptr<SetoutCalculatorHelper> setout;
        double axisStart = 0.0;
        double axisEnd = 0.0;
    };

    void requireProject() const;
    std::shared_ptr<Heading> currentHeading() const;
    Calculators calculatorsFor(const Heading& heading, const std::shared_ptr<ConstructionStage>& stage) const;

    std::shared_ptr<Project> m_project;
    Calculators m_current;
    StationingCalculationMode m_stationingMode = StationingCalculationMode::HeadingStationing;
};

} // namespace QDXApplicationsBusiness
