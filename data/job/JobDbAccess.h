/*
 * Binds the shared job access to the data library's own trace name and method texts, and opens the
 * protected setup-point store to callers under another name.
 */
#pragma once

#include "data/job/DbHelper.h"
#include "data/job/JobDbAccessBase.h"

namespace QDXApplicationsData
{

/// The data library's access to the job database.
class JobDbAccess : public JobDbAccessBase
{
public:
    // A string literal lives as long as the program, as the base class requires of this pointer.
    JobDbAccess() : JobDbAccessBase("QDXApplications::JobDbHelper") {}

    bool storeTechnicalPointPointForSimplifiedSetup(double east, double north, double height, const StringC& pointId,
                                                    bool isSetup)
    {
        return storeRefPointForSimplifiedSetup(east, north, height, pointId, isSetup);
    }

private:
    // Called back by storePosInfoAttributes while its transaction is open.
    StringC measMethodString(TMeasMethod::Type method) const override { return CDbHelper::getMeasMethodString(method); }
};

} // namespace QDXApplicationsData
