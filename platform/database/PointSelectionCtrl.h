#pragma once

#include "platform/database/DbDatabase.h"
#include "platform/gui/ComboLineCtrl.h"

namespace ABL
{

/// A field that chooses among the points of a job by their ids. Its values count them from 0, oldest first.
class QDX_PLATFORM_EXPORT PointSelectionCtrlC : public GUI::ComboLineCtrlC
{
public:
    PointSelectionCtrlC() : ComboLineCtrlC(GUI::InputType::List) {}

    /// Takes effect at the next Refresh, and chooses the first point.
    void SetDatabase(ODM::DbDatabaseC* database);
    /// Reads the points again. A job that cannot be read offers none, and the status line says so.
    void Refresh();
    /// Empty when there is none to choose.
    ODM::DbTechnicalPointRefC GetSelectedPoint() const;

private:
    ODM::DbDatabaseC* m_database = nullptr;
    std::vector<ODM::DbTechnicalPointFinderC::Listed> m_points;
};

using DataManagementPointCtrlC = PointSelectionCtrlC;

} // namespace ABL
