#pragma once

#include "data/job/DbHelper.h"

namespace QDXApplications
{

/// The code texts of the plug-in's records. Its measuring methods are the three scan types, which the data library
/// numbers otherwise from 2 on.
class CDbHelper : public QDXApplicationsData::CDbHelper
{
public:
    static StringC getMeasMethodString(QDXApplicationsData::TMeasMethod::Type scanType);
};

} // namespace QDXApplications
