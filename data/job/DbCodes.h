/*
 * Holds the texts under which job records are named and their choices are spelled. JobDbAccessBase
 * names new results and the job attachment with them and looks stored ones up by the same
 * constants, while CDbHelper turns enum values into the method and direction texts. A changed text
 * takes effect only for what is stored afterwards: records already in a job keep the old one and
 * are no longer found by name.
 */
#pragma once

/// The names and code texts by which the office knows our records.
namespace QDXApplicationsData
{

// Names the attachment that keeps a job's highest position number. Finding and creating it both go
// through this constant, so a second attachment is made only when none has this name.
inline constexpr const wchar_t* DbCodeJobAttachmentMaxPos = L"QDX_MPNI";

// Measurement number 1 is stored under Point_B, and any other number, such as 2, under Point_C.
inline constexpr const char* DbCodeResultPointB = "TALveroPoint_B";
inline constexpr const char* DbCodeResultPointC = "TALveroPoint_C";
// Used for writing a result and again for searching it when the highest position number is worked
// out.
inline constexpr const char* DbCodeResultPosInfo = "TALveroPosInfo";
inline constexpr const char* DbCodeResultPosXYInfo = "TALveroPosXYInfo";
inline constexpr const char* DbCodeResultMeasInfo = "TALveroMeasInfo";

// Stands for both InstrumentSetup and OwnSetup, so the stored text does not tell these two apart.
inline constexpr const char* DbCodePositioning = "Dudoz_Positioning";
inline constexpr const char* DbCodeNoPositioning = "No_Positioning";

// CDbHelper lists these seven in the order of TMeasMethod, from VerticalProfile = 0 to Surface =
// 6.
inline constexpr const char* DbCodeVerticalProfile = "Vertical_Profile";
inline constexpr const char* DbCodeHorizontalProfile = "Horizontal_Profile";
inline constexpr const char* DbCodeTiltedProfile = "Tilted_Profile";
inline constexpr const char* DbCodeStringProfile = "String_Profile";
inline constexpr const char* DbCodePolarVertical = "Polar_Vertical";
inline constexpr const char* DbCodePolarHorizontal = "Polar_Horizontal";
inline constexpr const char* DbCodeSurface = "Surface";

// With is value 0 and Against value 1 of TSightDir.
inline constexpr const char* DbCodeSightWith = "With";
inline constexpr const char* DbCodeSightAgainst = "Against";

// Reserved for the office; no record uses them.
inline constexpr const wchar_t* DbCodePosNumberGroup = L"QDX_PosNumber_Group";
inline constexpr const char* DbCodeCodeList = "QDX_Codes_(KRB)";

inline constexpr const char* DbCodeMeasPoint = "QDX_MeasPoint";
inline constexpr const char* DbCodeMeasPointDescVersion = "QDX_MP_DescVersion";
inline constexpr const char* DbCodeMeasPointMeasInfoNumber = "QDX_MP_MeasInfoNumber";
inline constexpr const char* DbCodeMeasPointNumber = "QDX_MP_Number";
inline constexpr const char* DbCodeMeasPointComment = "QDX_MP_Comment";
inline constexpr const char* DbCodeMeasPointIsSingle = "QDX_MP_IsSingle";

inline constexpr const char* DbCodeMeasInfo = "QDX_MeasInfo";
inline constexpr const char* DbCodeMeasInfoDescVersion = "QDX_MI_DescVersion";
inline constexpr const char* DbCodeMeasInfoNumber = "QDX_MI_MeasInfoNumber";
inline constexpr const char* DbCodeMeasInfoBaseNumber = "QDX_MI_BaseMeasInfoNumber";
inline constexpr const char* DbCodeMeasInfoPosInfoNumber = "QDX_MI_PosInfoNumber";
inline constexpr const char* DbCodeMeasInfoMethod = "QDX_MI_Method";
inline constexpr const char* DbCodeMeasInfoSurveyor = "QDX_MI_Surveyor";
inline constexpr const char* DbCodeMeasInfoPatternActive = "QDX_MI_PatternActive";
inline constexpr const char* DbCodeMeasInfoComment = "QDX_MI_Comment";

inline constexpr const char* DbCodePosInfo = "QDX_PosInfo";
inline constexpr const char* DbCodePosInfoDescVersion = "QDX_PI_DescVersion";
inline constexpr const char* DbCodePosInfoNumber = "QDX_PI_PosInfoNumber";
inline constexpr const char* DbCodePosInfoMethod = "QDX_PI_Method";
inline constexpr const char* DbCodePosInfoComment = "QDX_PI_Comment";
inline constexpr const char* DbCodeOffice = "QDX_Office";

} // namespace QDXApplicationsData
