/*
 * Lists the ids held in the setup's maps, records matches, and places the log in the project
 * directory, so the project pointer must not be null.
 */
#include "applications/setup/CSetupModel.h"

#include "business/project/ProjectHelper.h"

namespace QDXApplications
{

namespace
{

template <typename Value>
std::vector<StringC> idsOf(const std::map<StringC, Value>& entries)
{
    std::vector<StringC> ids;
    ids.reserve(entries.size());
    for (const auto& [id, value] : entries)
        ids.push_back(id);
    return ids;
}

} // namespace

CSetupModel::CSetupModel(const QDXApplicationsBusiness::ProjectHelper* project)
    : m_log(CLogFile::stamped(project->projectDirectory(), "setup.log"))
{
}

std::vector<StringC> CSetupModel::getControlPointIds() const
{
    return idsOf(m_controlPoints);
}

std::vector<StringC> CSetupModel::getMeasurementIds() const
{
    return idsOf(m_measurements);
}

// Keyed by measurement: matching one again replaces its control point, while two measurements may
// share the same control point.
void CSetupModel::setMatchedControlPointId(const StringC& controlPointId, const StringC& measurementId)
{
    m_matches[measurementId] = controlPointId;
}

} // namespace QDXApplications
