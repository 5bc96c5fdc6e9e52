#pragma once

#include <string_view>

namespace QDX::Calculations::Morph
{

/// How a stage of the morph ended.
enum class MorphResult
{
    MissingProfiles = 0,
    ResetNeeded = 1,
    ProfileFailed = 2,
    HalfCircles = 3,
    ShiftNotFound = 4,
    BaseNotFound = 5,
    LinesMatchFailed = 6,
    SegmentsMatchFailed = 7,
    SideProfileFailed = 8,
    BottomSegmentsFailed = 9,
    BottomStepsFailed = 10,
    BottomPolylineFailed = 11,
    SilhouetteFailed = 12,
    PolylineFailed = 13,
    NicheSidePolylineFailed = 14,
    NicheInteriorPolylineFailed = 15,
    SegmentsFailed = 16,
    NicheInteriorSegmentsFailed = 17,
    TestResultFailed = 18,
    Morphed = 101
};

/// Some results tell whether the start or the end profile is at fault.
std::wstring_view messageOf(MorphResult result, bool endSide = false);

} // namespace QDX::Calculations::Morph
