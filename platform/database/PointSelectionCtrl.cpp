/*
 * Fills a list field with a job's points and maps the chosen value back to a point, the value
 * being the index into m_points.
 */
#include "platform/database/PointSelectionCtrl.h"

#include "platform/base/StatusLine.h"

namespace ABL
{

void PointSelectionCtrlC::SetDatabase(ODM::DbDatabaseC* database)
{
    m_database = database;
    GetListInput().SetValue(0);
}

void PointSelectionCtrlC::Refresh()
{
    m_points.clear();
    GetListInput().RemoveAllItems();
    try
    {
        if (m_database)
            m_points = ODM::DbTechnicalPointFinderC(*m_database).List();
    }
    catch (const ODM::DbErrorC& error)
    {
        HALTools::StatusLineC::Instance().Show(StringC::Format("The job cannot be read: %s", error.what()));
    }

    int value = 0;
    for (const auto& point : m_points)
        GetListInput().AddItem(value++, point.id);
}

ODM::DbTechnicalPointRefC PointSelectionCtrlC::GetSelectedPoint() const
{
    // A negative value turns into a huge index here, so the one comparison rejects it as well as
    // an empty list.
    const auto index = static_cast<std::size_t>(GetListInput().GetValue());
    return index < m_points.size() ? m_points[index].point : ODM::DbTechnicalPointRefC();
}

} // namespace ABL
