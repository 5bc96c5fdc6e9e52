/*
 * Settles position numbers from two sources, the user's choice and the highest number in the job.
 */
#include "applications/profilescan/PositionNumber.h"

#include "applications/framework/CMainModel.h"
#include "applications/framework/storage/CDbAccess.h"
#include "applications/profilescan/CTalVeroModel.h"
#include "platform/gui/Hourglass.h"

#include <algorithm>

namespace QDXApplications
{

/// Leaves room to count on from whatever was typed.
constexpr int kHighestChosenPosNumber = 999'999'999;

void refreshNextPosNumber(CMainModel& model)
{
    const GUI::HourglassC busy;
    CTalVeroModel& scan = *model.getTalVeroModel();
    const int chosen = std::min(scan.getNextPosNumber(), kHighestChosenPosNumber);
    // The greater wins: 50 chosen against 72 in the job gives 73, while 100 chosen stays 100.
    scan.setNextPosNumber(std::max(chosen, model.getDbAccess()->findHighestPosNumber() + 1));
}

void takeNextPosNumber(CMainModel& model)
{
    refreshNextPosNumber(model);
    CTalVeroModel& scan = *model.getTalVeroModel();
    scan.setPosNumber(scan.getNextPosNumber());
    // The number just taken, say 73, leaves 74 for the next position.
    scan.setNextPosNumber(scan.getNextPosNumber() + 1);
}

} // namespace QDXApplications
