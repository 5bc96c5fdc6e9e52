#pragma once

namespace QDXApplications
{

class CMainModel;

/// Moves the next position number past every position of the current job, so that no point id is given twice.
void refreshNextPosNumber(CMainModel& model);
/// Gives that number to the present position. The job has the last word: the settings may be older than it, after a
/// flat battery or on a full memory.
void takeNextPosNumber(CMainModel& model);

} // namespace QDXApplications
