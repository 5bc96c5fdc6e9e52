#pragma once

namespace QDXApplications
{

class CMainModel;

/// Moves the next position number past every position of the current job, so that no point id is given twice.
void refreshNextPosNumber(CMainModel& model);

} // namespace QDXApplications
