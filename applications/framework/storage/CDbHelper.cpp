/*
 * Translates the plug-in's scan type before asking the data library for its text: 2 becomes
 * StringProfile, smaller values pass unchanged, larger ones give an empty text.
 */
#include "applications/framework/storage/CDbHelper.h"

namespace QDXApplications
{

using QDXApplicationsData::TMeasMethod;

StringC CDbHelper::getMeasMethodString(TMeasMethod::Type scanType)
{
    constexpr int kStringScan = 2;
    if (scanType > kStringScan)
        return {};
    return QDXApplicationsData::CDbHelper::getMeasMethodString(scanType == kStringScan ? TMeasMethod::StringProfile
                                                                                       : scanType);
}

} // namespace QDXApplications
