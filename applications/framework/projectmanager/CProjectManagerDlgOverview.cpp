/*
 * Builds the overview as plain text lines from the current project: names first, then the reach of
 * alignment, sections and slopes, depending on whether the heading is a tube or a shaft. The rows
 * are a snapshot, built on activation and again after unloading. Reaches come from one template
 * that takes the smallest start and the largest end, with rangeOf adapting it to each kind of
 * element.
 */
#include "applications/framework/projectmanager/CProjectManagerDlgOverview.h"

#include "applications/framework/dialogs/Controls.h"
#include "business/model/ShaftAxis.h"
#include "business/model/TubeAxis.h"

#include <algorithm>
#include <iterator>
#include <set>

namespace QDXApplications
{

using namespace QDXApplicationsBusiness;

namespace
{

// Serves the element types that know both ends. The two overloads below are preferred for
// alignment elements, which store their extent differently.
template <class Element>
std::pair<double, double> rangeOf(const Element& element)
{
    return {element.startStationing(), element.endStationing()};
}

// The end is derived: a start of 100 and a length of 25 give 100 to 125.
std::pair<double, double> rangeOf(const HorizontalAlignmentElement& element)
{
    return {element.startStationing(), element.startStationing() + element.length()};
}

// A gradient element is a single station, so the reach runs from the first to the last of them:
// stations 10, 50 and 80 give 10 to 80.
std::pair<double, double> rangeOf(const VerticalAlignmentElement& element)
{
    return {element.stationing(), element.stationing()};
}

/// The elements of the plan that draw. One of no length, too short to have a direction, or left out, tells nothing of
/// where the axis runs.
TubeAxis::HorizontalElements drawingElementsOf(const TubeAxis& axis)
{
    // Holds addresses, so an element is recognised by identity and not by equal values. Those that
    // rereadElements does not mention stay in the drawing list.
    std::set<const HorizontalAlignmentElement*> drawNothing;
    for (const auto& [element, reading] : axis.rereadElements())
    {
        if (reading != TubeAxis::Reading::Straight && reading != TubeAxis::Reading::Arc)
            drawNothing.insert(element.get());
    }
    TubeAxis::HorizontalElements drawing;
    std::ranges::copy_if(axis.planInOrder(), std::back_inserter(drawing),
                         [&](const auto& element) { return !drawNothing.contains(element.get()); });
    return drawing;
}

/// From the first start of an element to the last end, in whatever order they are listed, in the surveyor's
/// stationing mode.
template <class Element>
Caption reachOf(const std::vector<std::shared_ptr<Element>>& elements, const ProjectHelper& project)
{
    // front() below needs at least one element, so an empty list has to leave here.
    if (elements.empty())
        return Text::NotDefined;
    double first = rangeOf(*elements.front()).first;
    double last = rangeOf(*elements.front()).second;
    // Elements of 50 to 80 and 0 to 50 start with first 50 and last 80; the second lowers first to
    // 0, giving 0 to 80.
    for (const auto& element : elements)
    {
        first = std::min(first, rangeOf(*element).first);
        last = std::max(last, rangeOf(*element).second);
    }
    // Converted only now: the comparison works on the stored stationing, whatever mode the display
    // uses.
    const TunnelmeterHelper& stationing = project.tunnelmeterHelper();
    return CLabelProvider::distanceRangeText(stationing.displayStngValue(first), stationing.displayStngValue(last));
}

} // namespace

void CProjectManagerDlgOverview::OnActivate()
{
    buildRows();
    CDialogBaseStandard::OnActivate();
}

void CProjectManagerDlgOverview::Refresh()
{
    CDialogBaseStandard::Refresh();
    // Asked on each refresh, because F5 and F6 depend on a project and F6 itself takes it away.
    const bool hasProject = getProjectHelper()->projectIsSet();
    offerFunctionKeys({{Key::F1, Text::Ok},
                       {Key::F3, Text::LoadProject},
                       {Key::F5, Text::ChooseStage, hasProject},
                       {Key::F6, Text::UnloadProject, hasProject}});
}

void CProjectManagerDlgOverview::OnF6()
{
    getMainModel()->resetProject();
    getMainModel()->setProjectFileName({});
    // Refresh does not touch the rows, so they are rebuilt first; Refresh then offers the keys
    // anew for the state without a project.
    buildRows();
    Refresh();
}

void CProjectManagerDlgOverview::buildRows()
{
    const ProjectHelper& project = *getProjectHelper();
    // This runs more than once in the life of the dialog, and the lines would otherwise pile up
    // below the old ones.
    RemoveAllCtrls();
    addRow(Text::Project, project.currentProjectName());
    if (!project.projectIsSet())
    {
        createTextLine(*this, Text::NoProject);
        createTextLine(*this);
        createTextLine(*this, Text::HowToLoadProject);
        // The rows after this dereference stage and axis, which need a project.
        return;
    }

    addNameRows();
    // A heading of another type shows the name rows only.
    if (project.currentHeadingType() == HeadingType::Tube)
        addTubeRows();
    else if (project.currentHeadingType() == HeadingType::Shaft)
        addShaftRows();
}

void CProjectManagerDlgOverview::addNameRows()
{
    const ProjectHelper& project = *getProjectHelper();
    const ConstructionStage& stage = *project.currentConstructionStage();
    addRow(Text::Site, project.currentSiteName());
    addRow(project.currentHeadingType() == HeadingType::Shaft ? Text::Shaft : Text::Tube, project.currentHeadingName());
    addRow(Text::Axis, project.currentAxis()->name());
    addRow(Text::ConstructionStage, stage.name());
    // front() relies on an artificial stage having at least one profile.
    addRow(Text::ProjectProfile,
           stage.artifical() ? Caption(stage.theoreticalProfiles().front()->name()) : Caption(Text::AllProfiles));
}

void CProjectManagerDlgOverview::addTubeRows()
{
    const ProjectHelper& project = *getProjectHelper();
    const ConstructionStage& stage = *project.currentConstructionStage();
    // A cast to a reference throws std::bad_cast on a mismatch, so a tube heading must have a
    // TubeAxis. The shaft rows rely on the same rule for ShaftAxis.
    const auto& axis = dynamic_cast<const TubeAxis&>(*project.currentAxis());
    // Only the plan is filtered: an element that draws nothing must not stretch the range. When
    // none is left, the row reads as not defined.
    addRow(Text::HorizontalAlignment, reachOf(drawingElementsOf(axis), project));
    addRow(Text::VerticalAlignment, reachOf(axis.gradientInOrder(), project));
    addRow(Text::Sections, reachOf(stage.theoreticalSectionsDefinition(), project));
    addRow(Text::TransverseSlopes, reachOf(stage.transverseSlopeDefinition(), project));
}

void CProjectManagerDlgOverview::addShaftRows()
{
    const ProjectHelper& project = *getProjectHelper();
    const auto& axis = dynamic_cast<const ShaftAxis&>(*project.currentAxis());
    const ShaftAlignment& shaft = *axis.shaftAlignment();
    addRow(Text::ShaftStart,
           CLabelProvider::distanceTripleText(shaft.startEast(), shaft.startNorth(), shaft.startHeight()));
    addRow(Text::AxisRange, CLabelProvider::distanceRangeText(axis.definedRangeStart(), axis.definedRangeEnd()));
    addRow(Text::Sections, reachOf(project.currentConstructionStage()->theoreticalSectionsDefinition(), project));
}

void CProjectManagerDlgOverview::addRow(Text caption, const Caption& value)
{
    createTextLine(*this, CLabelProvider::captionValueText(caption, value));
}

} // namespace QDXApplications
