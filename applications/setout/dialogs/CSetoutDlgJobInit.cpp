/*
 * Takes in the definition of a setting-out job. One dialog holds the fields of the different job
 * types and shows those that belong to the chosen one. Refresh and StoreValues carry the values of
 * the hidden fields too, and convert the stationing on the way, as the model keeps it as heading
 * stationing. F1 stores the values and closes only if the design passes the check; F5 closes with
 * a result that tells the controller which point is to be selected.
 */
#include "applications/setout/dialogs/CSetoutDlgJobInit.h"

#include "applications/framework/dialogs/CMessageDialog.h"
#include "applications/setout/CSetoutModel.h"

namespace QDXApplications
{

using QDX::Calculations::ENHPoint;
using QDXApplicationsBusiness::ProjectHelper;
using enum StandaloneJobType;

namespace
{

namespace Field
{
enum : int
{
    JobType = 1,
    Stationing = 2,
    AxisOffset2 = 3,
    AxisOffset1 = 4,
    // The three numbers of each point have to stay together and in this order: isPoint1Field tests
    // for the range 5 to 7, and isPoint2Field for 8 to 10.
    Point1East = 5,
    Point1North = 6,
    Point1Height = 7,
    Point2East = 8,
    Point2North = 9,
    Point2Height = 10,
    LineOffset1 = 11,
    LineOffset2 = 12,
    LineInterval1 = 13,
    LineInterval2 = 14,
    StationingInterval = 15,
    AxisOffset2Interval = 16,
    AxisOffset1Interval = 17,
    HeightInterval = 18
};
} // namespace Field

// The types for which the surveyor types a stationing: its fields are shown, and its value is
// checked against the axis. AxisOffsets is not among them, as it fixes the two offsets and leaves
// the stationing free.
bool fixesStationing(StandaloneJobType type)
{
    return type == StationingAndOffset2 || type == StationingAndHeight || type == StationingAndOffset1;
}

// The tunnelmeter helper is asked only when a project is set; otherwise the number passes
// unchanged. The same condition stands in internalStationing, so that a value shown without a
// project is also stored as it was.
double displayStationing(const ProjectHelper& project, double stationing)
{
    return project.projectIsSet() ? project.tunnelmeterHelper().displayStngValue(stationing) : stationing;
}

double internalStationing(const ProjectHelper& project, double displayed)
{
    return project.projectIsSet() ? project.tunnelmeterHelper().internalStngValue(displayed) : displayed;
}

} // namespace

void CSetoutDlgJobInit::PointFields::setValue(const ENHPoint& point) const
{
    east->setValue(point.east);
    north->setValue(point.north);
    height->setValue(point.height);
}

ENHPoint CSetoutDlgJobInit::PointFields::value() const
{
    // The order has to be that of the members of ENHPoint: east, north, height.
    return {east->value(), north->value(), height->value()};
}

// Starting on the job type means that no point field counts as current before a control has had
// the focus.
CSetoutDlgJobInit::CSetoutDlgJobInit(CMainModel* model)
    : CDialogBaseStandard(model, Text::JobTitle), m_currentField(Field::JobType)
{
    createControls();
}

void CSetoutDlgJobInit::createControls()
{
    // What is left blank here depends on the stationing mode or the stage: see updateCaptions.
    const auto distance = [this](int id, const Caption& caption = {})
    { return createDistanceControl(*this, caption, id); };

    m_jobType = createComboboxControl(*this, Text::JobType, Field::JobType);
    m_stationing = distance(Field::Stationing);
    m_axisOffset1 = distance(Field::AxisOffset1);
    m_axisOffset2 = distance(Field::AxisOffset2);
    m_point1 = {distance(Field::Point1East, CLabelProvider::eastLabel()),
                distance(Field::Point1North, CLabelProvider::northLabel()),
                distance(Field::Point1Height, CLabelProvider::heightLabel())};
    m_point2 = {distance(Field::Point2East, Text::Point2East), distance(Field::Point2North, Text::Point2North),
                distance(Field::Point2Height, Text::Point2Height)};
    m_lineOffset1 = distance(Field::LineOffset1, Text::LineOffset1);
    m_lineOffset2 = distance(Field::LineOffset2, Text::LineOffset2);
    m_stationingInterval = distance(Field::StationingInterval);
    m_axisOffset1Interval = distance(Field::AxisOffset1Interval);
    m_axisOffset2Interval = distance(Field::AxisOffset2Interval);
    m_heightInterval = distance(Field::HeightInterval, Text::HeightInterval);
    m_lineInterval1 = distance(Field::LineInterval1, Text::LineInterval1);
    m_lineInterval2 = distance(Field::LineInterval2, Text::LineInterval2);
}

void CSetoutDlgJobInit::OnActivate()
{
    // Done before the observer is attached, so that no event raised while the items are replaced
    // can reach onJobTypeChanged.
    updateControls();
    m_jobType->attachChangeObserver(m_jobTypeObserver);
    CDialogBaseStandard::OnActivate();
}

void CSetoutDlgJobInit::OnDeactivate()
{
    m_jobTypeObserver.Detach();
    CDialogBaseStandard::OnDeactivate();
}

// The visible fields and the function keys follow the job type in the model, not the one in the
// combobox, so a new choice has to be stored before this is called.
void CSetoutDlgJobInit::updateControls()
{
    updateCaptions();
    showFieldsOfJobType();
    m_jobType->update();
    setFunctionKeys();
}

void CSetoutDlgJobInit::updateCaptions()
{
    const CLabelProvider& labels = *getLabelProvider();
    // The combobox was created without items, and this loop supplies them. A new job type has to
    // be added here, or it cannot be chosen.
    for (const StandaloneJobType type :
         {StationingAndOffset2, StationingAndHeight, StationingAndOffset1, AxisOffsets, EastAndNorth, LineOffsets})
        m_jobType->replaceItem(type, labels.standaloneJobTypeName(type));

    m_stationing->setCaption(labels.stationingLabel());
    m_axisOffset1->setCaption(labels.axisOffset1Label());
    m_axisOffset2->setCaption(labels.axisOffset2Label());
    m_stationingInterval->setCaption(labels.rangeIntervalLabel(/*byStationing=*/true));
    m_axisOffset1Interval->setCaption(labels.axisOffset1IntervalLabel());
    m_axisOffset2Interval->setCaption(labels.axisOffset2IntervalLabel());
}

// StationingAndHeight shows the height of point 1 as its design height, with the stationing and
// the interval of each. EastAndNorth sets none of the first five flags, so its fields, the east
// and north of point 1, come from the last one, and it has no interval.
void CSetoutDlgJobInit::showFieldsOfJobType()
{
    const StandaloneJobType type = getSetoutModel()->getStandaloneJobType();
    const bool stationing = fixesStationing(type);
    const bool offset1 = type == StationingAndOffset1 || type == AxisOffsets;
    const bool offset2 = type == StationingAndOffset2 || type == AxisOffsets;
    const bool height = type == StationingAndHeight;
    const bool line = type == LineOffsets;
    const bool grid = isWithoutAxis(type);

    arrangeControls({{m_stationing, stationing},
                     {m_axisOffset1, offset1},
                     {m_axisOffset2, offset2},
                     {m_point1.east, grid},
                     {m_point1.north, grid},
                     {m_point1.height, height || line},
                     {m_point2.east, line},
                     {m_point2.north, line},
                     {m_point2.height, line},
                     {m_lineOffset1, line},
                     {m_lineOffset2, line},
                     {m_stationingInterval, stationing},
                     {m_axisOffset1Interval, offset1},
                     {m_axisOffset2Interval, offset2},
                     {m_heightInterval, height},
                     {m_lineInterval1, line},
                     {m_lineInterval2, line}});
}

// F5 is offered only for a job along a line while a point field has the focus. It therefore
// depends on both the type and the focus, and is set again when either changes.
void CSetoutDlgJobInit::setFunctionKeys()
{
    const bool onLinePoint = getSetoutModel()->getStandaloneJobType() == LineOffsets && isPointField();
    offerFunctionKeys({{Key::F1, Text::Ok}, {Key::F3, Text::Settings}, {Key::F5, Text::FromJob, onLinePoint}});
}

void CSetoutDlgJobInit::OnFocusCtrl(int ctrlId)
{
    // Stored first, because setFunctionKeys decides on F5 by the current field.
    m_currentField = ctrlId;
    setFunctionKeys();
}

bool CSetoutDlgJobInit::isPoint1Field() const
{
    return m_currentField >= Field::Point1East && m_currentField <= Field::Point1Height;
}

bool CSetoutDlgJobInit::isPoint2Field() const
{
    return m_currentField >= Field::Point2East && m_currentField <= Field::Point2Height;
}

// Hidden fields are filled as well. StoreValues reads every field back, so one left out here would
// overwrite its value in the model with whatever the control happened to hold.
void CSetoutDlgJobInit::Refresh()
{
    const CSetoutModel& model = *getSetoutModel();
    m_jobType->setValue(model.getStandaloneJobType());
    m_stationing->setValue(displayStationing(*getProjectHelper(), model.getDesignStationing()));
    m_axisOffset1->setValue(model.getDesignAxisOffset1());
    m_axisOffset2->setValue(model.getDesignAxisOffset2());
    m_point1.setValue(model.getPoint1());
    m_point2.setValue(model.getPoint2());
    m_lineOffset1->setValue(model.getLineOffset1());
    m_lineOffset2->setValue(model.getLineOffset2());
    m_stationingInterval->setValue(model.getStationingInterval());
    m_axisOffset1Interval->setValue(model.getAxisOffset1Interval());
    m_axisOffset2Interval->setValue(model.getAxisOffset2Interval());
    m_heightInterval->setValue(model.getHeightInterval());
    m_lineInterval1->setValue(model.getLineInterval1());
    m_lineInterval2->setValue(model.getLineInterval2());
    CDialogBaseStandard::Refresh();
}

void CSetoutDlgJobInit::StoreValues()
{
    CDialogBaseStandard::StoreValues();
    CSetoutModel& model = *getSetoutModel();
    model.setStandaloneJobType(m_jobType->value<StandaloneJobType>());
    // Undoes the conversion made in Refresh. If a heading stationing of 250 is displayed as 1250,
    // the 1250 has to come back as 250; stored as shown, it would move the design.
    model.setDesignStationing(internalStationing(*getProjectHelper(), m_stationing->value()));
    model.setDesignAxisOffset1(m_axisOffset1->value());
    model.setDesignAxisOffset2(m_axisOffset2->value());
    model.setPoint1(m_point1.value());
    model.setPoint2(m_point2.value());
    model.setLineOffset1(m_lineOffset1->value());
    model.setLineOffset2(m_lineOffset2->value());
    model.setStationingInterval(m_stationingInterval->value());
    model.setAxisOffset1Interval(m_axisOffset1Interval->value());
    model.setAxisOffset2Interval(m_axisOffset2Interval->value());
    model.setHeightInterval(m_heightInterval->value());
    model.setLineInterval1(m_lineInterval1->value());
    model.setLineInterval2(m_lineInterval2->value());
}

void CSetoutDlgJobInit::onJobTypeChanged(int event)
{
    if (event != GUI::Event::ValueChanged)
        return;
    // StoreValues puts the new type and the numbers typed so far into the model, updateControls
    // arranges the fields by that type, and Refresh fills them. With updateControls first, the
    // fields of the old type would be arranged again.
    StoreValues();
    updateControls();
    Refresh();
}

void CSetoutDlgJobInit::OnF1()
{
    // The check reads the model, so the values have to be there first. They stay there when it
    // fails, and the dialog remains open for a correction.
    StoreValues();
    if (checkDesign())
        Close(GUI::Result::Confirm);
}

bool CSetoutDlgJobInit::checkDesign() const
{
    const CSetoutModel& model = *getSetoutModel();
    const ProjectHelper& project = *getProjectHelper();
    const StandaloneJobType type = model.getStandaloneJobType();
    // Comes before the range check, which needs the axis of a project. A type without an axis gets
    // past this even when no project is set.
    if (!isWithoutAxis(type) && !project.projectIsSet())
    {
        showError(Message::JobWithoutProject, Text::DesignOffAxis);
        return false;
    }
    // Tests the heading stationing from the model, not the displayed number, which may be counted
    // differently.
    if (fixesStationing(type) && !project.isStationingInAxisRange(model.getDesignStationing()))
    {
        showError(Message::DesignOffAxis, Text::DesignOffAxis);
        return false;
    }
    return true;
}

// Does nothing unless a point field is current. From field 9, the north of point 2, the result is
// kResultChoosePoint2; the controller then starts the point selection and puts the selected point
// into point 2. If none is selected, the model keeps the point it has.
void CSetoutDlgJobInit::OnF5()
{
    if (isPointField())
        Close(isPoint1Field() ? kResultChoosePoint1 : kResultChoosePoint2);
}

} // namespace QDXApplications
