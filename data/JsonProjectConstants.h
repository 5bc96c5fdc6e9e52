/*
 * Gathers the texts of the JSON project file as shared constants, in wide characters like the keys
 * that JsonHelper takes. The first group names the document and its containers, and each later
 * group covers one kind of element, with a prefix that tells the groups apart. The prefix matters
 * because texts recur: "type" is a key in several groups, while the values that go with it differ
 * in wording and case. Being inline, each constant has one definition however many files include
 * the header.
 */
#pragma once

#include "data/Export.h"

#include <string>

namespace QDXApplicationsData
{

/// The keys and enumeration texts of the JSON project file. They are compared exactly, and files in the field rely on
/// their uneven spelling and case.
class QDX_DATA_EXPORT JsonProjectConstants
{
public:
    // The document and its containers
    static inline const std::wstring ID = L"id";
    static inline const std::wstring NAME = L"name";
    static inline const std::wstring FILENAME = L"filename";
    static inline const std::wstring APP_VERSION = L"applicationversion";
    // The two halves of the data version are separate keys, apart from the application's version.
    static inline const std::wstring DATA_MINOR_VERSION = L"minorversion";
    static inline const std::wstring DATA_MAJOR_VERSION = L"majorversion";
    static inline const std::wstring SAVING_DATETIME = L"savingdatetime";
    static inline const std::wstring SITES = L"sites";
    static inline const std::wstring HEADINGS = L"headings";
    static inline const std::wstring AXIS = L"axis";
    static inline const std::wstring HORIZONTAL_ALIGNMENT = L"horizontalalignment";
    static inline const std::wstring VERTICAL_ALIGNMENT = L"verticalalignment";
    static inline const std::wstring SHAFT_ALIGNMENT = L"shaftalignment";
    static inline const std::wstring CONSTRUCTION_STAGES = L"constructionstages";
    static inline const std::wstring THEORETICAL_PROFILES = L"theoreticalprofiles";
    static inline const std::wstring THEORETICAL_PROFILE_ELEMENTS = L"theoreticalprofileelements";
    // The text is singular although the member is plural, unlike "theoreticalprofiles" above.
    static inline const std::wstring THEORETICAL_SECTIONS = L"theoreticalsection";
    static inline const std::wstring TRANSVERSE_SLOPE = L"transverseslope";

    // Heading
    static inline const std::wstring HEADING_TYPE = L"type";
    // Heading types are lower case, whereas the alignment types below start with a capital.
    static inline const std::wstring HEADING_TYPE_TUBE = L"tube";
    static inline const std::wstring HEADING_TYPE_SHAFT = L"shaft";

    // Horizontal alignment element
    static inline const std::wstring HORAL_TYPE = L"type";
    // Not interchangeable with THPROF_TYPE_STRAIGHT, which is "straight": an exact comparison
    // tells them apart.
    static inline const std::wstring HORAL_TYPE_STRAIGHT = L"Straight";
    static inline const std::wstring HORAL_TYPE_ARC = L"Arc";
    static inline const std::wstring HORAL_TYPE_CLOTHOID = L"Clothoid";
    // The key has no "start" in it, although the member does. Shafts, sections and transverse
    // slopes use "startstationing" instead.
    static inline const std::wstring HORAL_STARTSTATIONING = L"stationing";
    static inline const std::wstring HORAL_STARTEAST = L"starteast";
    static inline const std::wstring HORAL_STARTNORTH = L"startnorth";
    // A horizontal element has a radius at both ends, under two keys; a vertical one has the
    // single key "radius".
    static inline const std::wstring HORAL_STARTRADIUS = L"startradius";
    static inline const std::wstring HORAL_STARTAZIMUTH = L"startazimuth";
    static inline const std::wstring HORAL_ENDRADIUS = L"endradius";
    static inline const std::wstring HORAL_LENGTH = L"length";

    // Vertical alignment element
    static inline const std::wstring VERAL_TYPE = L"type";
    static inline const std::wstring VERAL_TYPE_KINK = L"Kink";
    // Same text as HORAL_TYPE_ARC, but the profile's arc is "arc".
    static inline const std::wstring VERAL_TYPE_ARC = L"Arc";
    static inline const std::wstring VERAL_TYPE_PARABOLA = L"Parabola";
    static inline const std::wstring VERAL_STATIONING = L"stationing";
    static inline const std::wstring VERAL_HEIGHT = L"height";
    static inline const std::wstring VERAL_RADIUS = L"radius";

    // Shaft alignment
    static inline const std::wstring SHAFTAL_STARTSTATIONING = L"startstationing";
    static inline const std::wstring SHAFTAL_STARTEAST = L"starteast";
    static inline const std::wstring SHAFTAL_STARTNORTH = L"startnorth";
    static inline const std::wstring SHAFTAL_STARTHEIGHT = L"startheight";
    // The height has a key for the start and one for the end, while east and north have one for
    // the start alone.
    static inline const std::wstring SHAFTAL_ENDHEIGHT = L"endheight";

    // Construction stage
    static inline const std::wstring CS_PROFILE_TYPE = L"profileType";
    // The values of this group run words together with capitals, and so does its key,
    // "profileType"; the keys of the other groups have no capitals.
    static inline const std::wstring CS_PROFILE_TYPE_VERTICAL = L"AlwaysVertical";
    static inline const std::wstring CS_PROFILE_TYPE_TILTING = L"TiltingWithLongitudinalSlope";

    // Theoretical profile element
    static inline const std::wstring THPROF_TYPE = L"element_type";
    // The keys of a profile element separate their words with underscores, unlike those of the
    // other groups.
    static inline const std::wstring THPROF_STARTX = L"start_horizontal_offset";
    static inline const std::wstring THPROF_STARTY = L"start_vertical_offset";
    static inline const std::wstring THPROF_ENDX = L"end_horizontal_offset";
    static inline const std::wstring THPROF_ENDY = L"end_vertical_offset";
    // There is no key for a start radius: an element has this one radius.
    static inline const std::wstring THPROF_RADIUS = L"end_radius";
    // Lower case here, so the "Arc" of the alignments does not match it.
    static inline const std::wstring THPROF_TYPE_ARC = L"arc";
    static inline const std::wstring THPROF_TYPE_STRAIGHT = L"straight";

    // Theoretical section
    static inline const std::wstring THSEC_TYPE = L"type";
    // Lower case, in contrast to TRSLOPE_TYPE_CONSTANT, which is "Constant".
    static inline const std::wstring THSEC_TYPE_CONSTANT = L"constant";
    static inline const std::wstring THSEC_TYPE_UNDEFINED = L"undefined";
    static inline const std::wstring THSEC_TYPE_INTERPOLATED = L"interpolated";
    static inline const std::wstring THSEC_STARTSTATIONING = L"startstationing";
    static inline const std::wstring THSEC_STARTPROFILE = L"startprofile";
    static inline const std::wstring THSEC_ENDSTATIONING = L"endstationing";
    static inline const std::wstring THSEC_ENDPROFILE = L"endprofile";

    // Transverse slope element
    static inline const std::wstring TRSLOPE_TYPE = L"type";
    static inline const std::wstring TRSLOPE_STARTSTATIONING = L"startstationing";
    static inline const std::wstring TRSLOPE_STARTVALUE = L"startvalue";
    static inline const std::wstring TRSLOPE_ENDSTATIONING = L"endstationing";
    static inline const std::wstring TRSLOPE_ENDVALUE = L"endvalue";
    // The capital sets this apart from the "constant" of a theoretical section.
    static inline const std::wstring TRSLOPE_TYPE_CONSTANT = L"Constant";
    static inline const std::wstring TRSLOPE_TYPE_LINEAR = L"Linear";
};

} // namespace QDXApplicationsData
