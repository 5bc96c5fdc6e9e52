/*
 * Names the two log files when the model is built, and switches the first by its flag.
 */
#include "applications/setout/CSetoutModel.h"

#include "business/project/ProjectHelper.h"

namespace QDXApplications
{

CSetoutModel::CSetoutModel(const QDXApplicationsBusiness::ProjectHelper* project)
    : m_log(CLogFile::stamped(project->projectDirectory(), "setout.log"))
{
    // Joined without a separator, so the directory has to end in one.
    m_profilesLog.setFileName(StringC(project->projectDirectory()).ToStdString() + "profiles.log");
}

void CSetoutModel::enableLog(bool enable)
{
    if (enable)
        m_log.setFlags(CLogFile::Enabled);
    else
        m_log.setFlags(0, CLogFile::Enabled);
}

} // namespace QDXApplications
