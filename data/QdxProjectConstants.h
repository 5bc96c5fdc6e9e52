/*
 * Gathers the names and values of the XML project form, which XmlHelper can look up since it takes
 * wide names. A suffix tells the role of most constants: _ELEMENT for a tag, _ATTRIBUTE for an
 * attribute, and TYPE or VAL within the name for a value. The first group serves several kinds of
 * element; the later ones follow the parts of a project, from its alignment to the setting-out
 * tasks. Some texts appear under more than one constant, so changing one leaves its twins as they
 * were.
 */
#pragma once

#include "data/Export.h"

#include <string>

namespace QDXApplicationsData
{

/// The element names, attribute names and values of the XML form of a project, spelled as its files spell them.
class QDX_DATA_EXPORT QdxProjectConstants
{
public:
    // Common attributes and values
    static inline const std::wstring NUMELEMENTS_ATTRIBUTE = L"NumElements";
    static inline const std::wstring STATIONING_ATTRIBUTE = L"Stationing";
    static inline const std::wstring TYPE_ATTRIBUTE = L"Type";
    static inline const std::wstring EAST_ATTRIBUTE = L"East";
    static inline const std::wstring NORTH_ATTRIBUTE = L"North";
    static inline const std::wstring HEIGHT_ATTRIBUTE = L"Height";
    static inline const std::wstring RADIUS_ATTRIBUTE = L"Radius";
    // Counterpart of the parameter that QdxSituationElement keeps beside the radius.
    static inline const std::wstring PARAMETER_ATTRIBUTE = L"Parameter";
    static inline const std::wstring SLOPE_ATTRIBUTE = L"Slope";
    static inline const std::wstring VALUES_ELEMENT = L"Values";
    static inline const std::wstring POINT_ELEMENT = L"Point";
    // The general identifier. Theoretical profiles have their own, "ProfileID".
    static inline const std::wstring ID_ATTRIBUTE = L"ID";
    static inline const std::wstring NAME_ATTRIBUTE = L"Name";
    static inline const std::wstring ACTIVEELEMENT = L"ActiveElement";
    // Yes and no are single capital letters, so neither "y" nor "true" compares equal.
    static inline const std::wstring YES_VALUE = L"Y";
    static inline const std::wstring NO_VALUE = L"N";
    // X and Y belong to points in the plane of a profile, as in QdxThProfPoint; points on an
    // alignment use East and North.
    static inline const std::wstring X_ATTRIBUTE = L"X";
    static inline const std::wstring Y_ATTRIBUTE = L"Y";

    // Project
    static inline const std::wstring PROJECT_ELEMENT = L"Project";
    // Same text as NAME_ATTRIBUTE, held separately.
    static inline const std::wstring PROJECT_NAME_ATTRIBUTE = L"Name";
    static inline const std::wstring PROJECT_JOBID_ATTRIBUTE = L"JobID";

    // Situation (horizontal alignment)
    static inline const std::wstring SITUATION_ELEMENT = L"Situation";
    // The first ELEMENT in the name belongs to the tag, "SituationElement", and the second marks
    // the role. SITUATION_ELEMENT is the tag "Situation".
    static inline const std::wstring SITUATION_ELEMENT_ELEMENT = L"SituationElement";
    static inline const std::wstring SITUATION_ELEMENT_TYPE_BEGIN = L"BeginPoint";
    // The XML form says "Line" and "Circle" where the JSON form says "Straight" and "Arc", so a
    // type text has to be translated between the two.
    static inline const std::wstring SITUATION_ELEMENT_TYPE_LINE = L"Line";
    static inline const std::wstring SITUATION_ELEMENT_TYPE_CIRCLE = L"Circle";
    static inline const std::wstring SITUATION_ELEMENT_TYPE_CLOTHOID = L"Clothoid";
    // Neither this type nor "Open" has a counterpart among the horizontal types of the JSON form.
    static inline const std::wstring SITUATION_ELEMENT_TYPE_CUBICPARABOLA = L"CubicParabola";
    static inline const std::wstring SITUATION_ELEMENT_TYPE_OPEN = L"Open";

    // Longitudinal profile
    static inline const std::wstring LONGPROF_ELEMENT = L"LongitudinalProfile";
    // The tag shortens the words that "LongitudinalProfile" spells out, so neither can be derived
    // from the other.
    static inline const std::wstring LONGPROF_ELEMENT_ELEMENT = L"LongProfElement";
    static inline const std::wstring LONGPROF_ELEMENT_TYPE_LINE = L"Line";
    static inline const std::wstring LONGPROF_ELEMENT_TYPE_CIRCLE = L"Circle";
    // The JSON form has plain "Parabola" for its type.
    static inline const std::wstring LONGPROF_ELEMENT_TYPE_PARABOLA = L"SwissParabola";

    // Transverse slope
    static inline const std::wstring TRANSSLOPE_ELEMENT = L"TransverseSlope";
    // This group has no types: QdxTransSlopeElement holds just a stationing and a slope.
    static inline const std::wstring TRANSSLOPE_ELEMENT_ELEMENT = L"TransSlopeElement";

    // Theoretical profiles
    static inline const std::wstring THROFILES_ELEMENT = L"TheoreticalProfiles";
    // Differs from the tag above by the final s alone.
    static inline const std::wstring THROFILE_ELEMENT = L"TheoreticalProfile";
    static inline const std::wstring THROFILE_PROFILENAME_ATTRIBUTE = L"ProfileName";
    // Same text as THSECTIONS_ELEMENTVALUE_PROFILEID_ATTRIBUTE, the attribute with which a section
    // names its profile.
    static inline const std::wstring THROFILE_PROFILEID_ATTRIBUTE = L"ProfileID";
    static inline const std::wstring THROFPOINT_ELEMENT = L"ThProfPoint";
    // Shortened in the file; the matching member of QdxThProfPoint is derolment.
    static inline const std::wstring THROFPOINT_DEROLEMENT_ATTRIBUTE = L"Derole";
    static inline const std::wstring THROFPOINT_TYPE_BEGIN = L"BeginPoint";
    // The profile's types repeat the texts of the situation's, but only for begin, line and
    // circle.
    static inline const std::wstring THROFPOINT_TYPE_LINE = L"Line";
    static inline const std::wstring THROFPOINT_TYPE_CIRCLE = L"Circle";

    // Theoretical sections
    static inline const std::wstring THSECTIONS_ELEMENT = L"TheoreticalSections";
    // A tag of its own: a look-up of "TheoreticalSections" compares whole names and does not find
    // it.
    static inline const std::wstring THSECTIONS2_ELEMENT = L"TheoreticalSections2";
    static inline const std::wstring THSECTIONS_ELEMENT_ELEMENT = L"SectionElement";
    static inline const std::wstring THSECTIONS_ELEMENTVALUE_PROFILEID_ATTRIBUTE = L"ProfileID";
    // QdxThSectionElement keeps this as a bool, so the text needs converting.
    static inline const std::wstring THSECTIONS_ELEMENTVALUE_INTERPOLATED_ATTRIBUTE = L"Interpolated";

    // Tunnel headings
    static inline const std::wstring TUNNELHEADINGS_ELEMENT = L"TunnelHeadings";
    // The tag is just "Heading", although its plural is "TunnelHeadings".
    static inline const std::wstring TUNNELHEADING_ELEMENT = L"Heading";
    static inline const std::wstring TUNNELHEADING_DEFINITION_ELEMENT = L"Definition";
    static inline const std::wstring TUNNELHEADING_TUNNELMETER_ATTRIBUTE = L"Tunnelmeter";
    // Same text as SETOUT_SIGHTDIRECTION_ATTRIBUTE, and its two values recur as SETOUT_VAL_WITH
    // and SETOUT_VAL_AGAINST.
    static inline const std::wstring TUNNELHEADING_DIRECTION_ATTRIBUTE = L"SightDirection";
    static inline const std::wstring TUNNELHEADING_DIRECTION_WITH = L"With";
    static inline const std::wstring TUNNELHEADING_DIRECTION_AGAINST = L"Against";

    // Setting-out tasks, elements and attributes
    static inline const std::wstring SETOUT_TASKS_ELEMENT = L"SetoutTasks";
    static inline const std::wstring SETOUT_TASK_ELEMENT = L"Task";
    // Setting-out has a count attribute for each kind of content, in place of the general
    // "NumElements".
    static inline const std::wstring SETOUT_NUMGEOMETRIES_ATTRIBUTE = L"NumGeometries";
    static inline const std::wstring SETOUT_NUMSECTIONS_ATTRIBUTE = L"NumSections";
    static inline const std::wstring SETOUT_CONFIGURATION_ELEMENT = L"Configuration";
    static inline const std::wstring SETOUT_DEVICE_ELEMENT = L"Device";
    // The modes are texts here but integers in SetoutModes.h, where TControlMode::Automatic is 1;
    // the two need a mapping.
    static inline const std::wstring SETOUT_CONTROLMODE_ATTRIBUTE = L"ControlMode";
    static inline const std::wstring SETOUT_MEASMODE_ATTRIBUTE = L"MeasMode";
    static inline const std::wstring SETOUT_OPERATIONSMODE_ATTRIBUTE = L"OperationMode";
    static inline const std::wstring SETOUT_REPEATMODE_ATTRIBUTE = L"RepeatMode";
    // Spelled with "Of", unlike "NumGroups" and "NumPoints".
    static inline const std::wstring SETOUT_NUMITERATIONS_ATTRIBUTE = L"NumOfIterations";
    static inline const std::wstring SETOUT_WAITTIME_ATTRIBUTE = L"WaitTime";
    static inline const std::wstring SETOUT_TOLERANCE_ATTRIBUTE = L"Tolerance";
    static inline const std::wstring SETOUT_COMPUTATION_ELEMENT = L"Computation";
    static inline const std::wstring SETOUT_VERTICALMODE_ATTRIBUTE = L"VerticalMode";
    // The text has a double s, from "Trans" and "Slope", which the member name does not show.
    static inline const std::wstring SETOUT_TRANSLOPEMODE_ATTRIBUTE = L"TransSlopeMode";
    static inline const std::wstring SETOUT_MANUALSLOPEVALUE_ATTRIBUTE = L"ManualSlope";
    static inline const std::wstring SETOUT_GEOMETRY_ELEMENT = L"Geometry";
    static inline const std::wstring SETOUT_NUMGROUPS_ATTRIBUTE = L"NumGroups";
    static inline const std::wstring SETOUT_GROUP_ELEMENT = L"Group";
    static inline const std::wstring SETOUT_ISUSED_ATTRIBUTE = L"IsUsed";
    static inline const std::wstring SETOUT_APPLYOFFSET_ATTRIBUTE = L"ApplyOffset";
    static inline const std::wstring SETOUT_NUMPOINTS_ATTRIBUTE = L"NumPoints";
    static inline const std::wstring SETOUT_ORDERNUMBER_ATTRIBUTE = L"OrderNumber";
    static inline const std::wstring SETOUT_ABSTICH_ELEMENT = L"Abstich";
    static inline const std::wstring SETOUT_METHOD_ATTRIBUTE = L"Method";
    // The attributes "Ver", "Hor" and "Rad" are cut to three letters, while the values "Vertical",
    // "Horizontal" and "Radial" are written out.
    static inline const std::wstring SETOUT_VER_ATTRIBUTE = L"Ver";
    static inline const std::wstring SETOUT_HOR_ATTRIBUTE = L"Hor";
    static inline const std::wstring SETOUT_RAD_ATTRIBUTE = L"Rad";
    static inline const std::wstring SETOUT_RADIALVECTOR_ELEMENT = L"RadialVector";
    static inline const std::wstring SETOUT_SIGNSTANDARD_ELEMENT = L"SignStandard";
    static inline const std::wstring SETOUT_EXTRAVECTOR_ELEMENT = L"ExtraVector";
    // Not to be confused with "SectionElement", the tag of a theoretical section.
    static inline const std::wstring SETOUT_TASKSECTION_ELEMENT = L"TaskSection";
    static inline const std::wstring SETOUT_GEOMETRYID_ATTRIBUTE = L"GeometryID";
    static inline const std::wstring SETOUT_SIGHTDIRECTION_ATTRIBUTE = L"SightDirection";
    static inline const std::wstring SETOUT_STATIONINGS_ELEMENT = L"Stationings";
    static inline const std::wstring SETOUT_BEGIN_ATTRIBUTE = L"Begin";
    static inline const std::wstring SETOUT_END_ATTRIBUTE = L"End";
    static inline const std::wstring SETOUT_FORJETTING_ATTRIBUTE = L"ForJetting";
    static inline const std::wstring SETOUT_INTERPOLATIONINFO_ELEMENT = L"InterpolationInfo";
    static inline const std::wstring SETOUT_POINTREF_ATTRIBUTE = L"PointRef";
    static inline const std::wstring SETOUT_GROUPREF_ATTRIBUTE = L"GroupRef";
    static inline const std::wstring SETOUT_VECTOR_ELEMENT = L"Vector";

    // Setting-out task types
    static inline const std::wstring SETOUT_TASK_TYPE_ARCH = L"Arch";
    static inline const std::wstring SETOUT_TASK_TYPE_BLAST = L"Blast";
    static inline const std::wstring SETOUT_TASK_TYPE_CONTOUR = L"Contour";
    static inline const std::wstring SETOUT_TASK_TYPE_JETTING = L"Jetting";
    static inline const std::wstring SETOUT_TASK_TYPE_ROCKBOLT = L"Rockbolt";

    // Setting-out values
    static inline const std::wstring SETOUT_VAL_AGAINST = L"Against";
    static inline const std::wstring SETOUT_VAL_WITH = L"With";
    static inline const std::wstring SETOUT_VAL_ACTIVE = L"Active";
    static inline const std::wstring SETOUT_VAL_PASSIVE = L"Passive";
    // TEdmKind has Reflectorless as well, but calls its other kind Prism.
    static inline const std::wstring SETOUT_VAL_INFRARED = L"Infrared";
    static inline const std::wstring SETOUT_VAL_REFLECTORLESS = L"Reflectorless";
    static inline const std::wstring SETOUT_VAL_AUTOMATIC = L"Automatic";
    static inline const std::wstring SETOUT_VAL_MANUAL = L"Manual";
    static inline const std::wstring SETOUT_VAL_NONE = L"None";
    static inline const std::wstring SETOUT_VAL_REVERSE = L"Reverse";
    static inline const std::wstring SETOUT_VAL_STANDARD = L"Standard";
    // The text ends without an r and has to stay so: with the letter added it would no longer
    // equal what the files contain.
    static inline const std::wstring SETOUT_VAL_PERPENDICULAR = L"Perpendicula";
    static inline const std::wstring SETOUT_VAL_VERTICAL = L"Vertical";
    static inline const std::wstring SETOUT_VAL_FROMPROJECT = L"FromProject";
    static inline const std::wstring SETOUT_VAL_HORIZONTAL = L"Horizontal";
    // One value for both directions together, rather than a list of "Horizontal" and "Vertical".
    static inline const std::wstring SETOUT_VAL_HORANDVER = L"HorAndVer";
    static inline const std::wstring SETOUT_VAL_RADIAL = L"Radial";
};

} // namespace QDXApplicationsData
