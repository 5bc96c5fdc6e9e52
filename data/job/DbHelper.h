#pragma once

#include "data/Export.h"
#include "data/job/RecordEnums.h"
#include "platform/base/StringC.h"

namespace QDXApplicationsData
{

/// The code texts under which the records store a choice. A value without a name gives the empty text.
class QDX_DATA_EXPORT CDbHelper
{
public:
    static StringC getPosMethodString(TPosMethod::Type method);
    static StringC getMeasMethodString(TMeasMethod::Type method);
    static StringC getSightDirString(TSightDir::Type direction);
};

} // namespace QDXApplicationsData
