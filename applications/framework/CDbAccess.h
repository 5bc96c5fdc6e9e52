#pragma once

#include "data/job/DbHelper.h"
#include "data/job/JobDbAccessBase.h"

namespace QDXApplications
{

/// The code texts of the plug-in's records. Its measuring methods are the three scan types, which the data library
/// numbers otherwise from 2 on.
class CDbHelper : public QDXApplicationsData::CDbHelper
{
public:
    static StringC getMeasMethodString(QDXApplicationsData::TMeasMethod::Type scanType);
};

/// The plug-in's one way into the jobs. Where an operation takes a measuring method, pass the number of the scan type.
class CDbAccess : public QDXApplicationsData::JobDbAccessBase
{
public:
    CDbAccess() : JobDbAccessBase("QDXApplications::CDbAccess") {}

    using JobDbAccessBase::storeRefPointForSimplifiedSetup;

private:
    StringC measMethodString(QDXApplicationsData::TMeasMethod::Type scanType) const override;
};

} // namespace QDXApplications
