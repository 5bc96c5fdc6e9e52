#pragma once

#include "applications/framework/storage/CDbHelper.h"
#include "data/job/JobDbAccessBase.h"

namespace QDXApplications
{

/// The plug-in's one way into the jobs. Where an operation takes a measuring method, pass the number of the scan type.
class CDbAccess : public QDXApplicationsData::JobDbAccessBase
{
public:
    CDbAccess() : JobDbAccessBase("QDXApplications::CDbAccess") {}

    using JobDbAccessBase::storeRefPointForSimplifiedSetup;

private:
    StringC measMethodString(QDXApplicationsData::TMeasMethod::Type scanType) const override
    {
        return CDbHelper::getMeasMethodString(scanType);
    }
};

} // namespace QDXApplications
