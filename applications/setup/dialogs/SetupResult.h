#pragma once

/// What the dialogs of the station setup close with, beside GUI::Result.
namespace QDXApplications::SetupResult
{
enum : int
{
    Configure = 5009,
    Begin = 5010,
    MeasureTarget = 5011,
    Calculate = 5012,
    Verified = 5013,
    SetStation = 5014,
    Discard = 5015,
    TargetDone = 5016, ///< stored, refused or not measured
    StartSearch = 5017,
    SearchDone = 5018,
    SearchFailed = 5019
};
} // namespace QDXApplications::SetupResult
