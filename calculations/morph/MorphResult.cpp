/*
 * Turns the result of a morph stage into fixed text for the user of the engine. The side matters
 * only to the three results that can concern either profile; the others ignore it. The views refer
 * to string literals, which last as long as the program, so a caller can keep one without copying
 * the text.
 */
#include "calculations/morph/MorphResult.h"

namespace QDX::Calculations::Morph
{

std::wstring_view messageOf(MorphResult result, bool endSide)
{
    // With no default label, a compiler that checks switches over enumerations can point out a new
    // enumerator that has no text yet.
    switch (result)
    {
    case MorphResult::MissingProfiles:
        return L"Missing profiles data.";
    case MorphResult::ResetNeeded:
        return L"Reset morpher please.";
    case MorphResult::ProfileFailed:
        // The flag defaults to false, so a caller that leaves it out gets the text for the start
        // profile.
        return endSide ? L"End profile generation failed." : L"Start profile generation failed.";
    case MorphResult::HalfCircles:
        return L"Half circles not allowed.";
    case MorphResult::ShiftNotFound:
        return L"Shift nor found.";
    case MorphResult::BaseNotFound:
        return L"Base segment not found.";
    case MorphResult::LinesMatchFailed:
        return L"Lines match generation failed.";
    case MorphResult::SegmentsMatchFailed:
        return L"Segments match generation failed.";
    case MorphResult::SideProfileFailed:
        return endSide ? L"End morphed side profile could not be generated."
                       : L"Start morphed side profile could not be generated.";
    case MorphResult::BottomSegmentsFailed:
        return L"Bottom segments generation failed.";
    case MorphResult::BottomStepsFailed:
        return L"Bottom polyline steps calculation failed.";
    case MorphResult::BottomPolylineFailed:
        return L"Bottom polyline generation failed.";
    case MorphResult::SilhouetteFailed:
        return endSide ? L"End silhoutte generation failed." : L"Start silhoutte generation failed.";
    case MorphResult::PolylineFailed:
        return L"Polyline generation failed.";
    case MorphResult::NicheSidePolylineFailed:
        return L"Niche side polyline generation failed.";
    case MorphResult::NicheInteriorPolylineFailed:
        return L"Niche interior polyline generation failed.";
    case MorphResult::SegmentsFailed:
        return L"Segments generation failed.";
    case MorphResult::NicheInteriorSegmentsFailed:
        return L"Niche interior segments generation failed.";
    case MorphResult::TestResultFailed:
        return L"Test result generation failed.";
    case MorphResult::Morphed:
        return L"Profiles morphed.";
    }
    // Every enumerator returns above, so this is reached only by a number cast to the type that
    // matches none of them, such as 50.
    return L"Undefined error.";
}

} // namespace QDX::Calculations::Morph
