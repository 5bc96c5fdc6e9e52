/*
 * Turns enum values into code texts by using the value as an index into an array built at the
 * call.
 */
#include "data/job/DbHelper.h"

#include "data/job/DbCodes.h"

#include <array>

namespace QDXApplicationsData
{

namespace
{

/// The codes stand in the order of their values.
template <std::size_t Count>
StringC codeText(const std::array<const char*, Count>& codes, int value)
{
    // The cast turns a negative value into a very large one, so a single comparison covers both
    // ends: with seven codes, 6 gives the last text, while 7 and -1 give the empty one.
    return static_cast<std::size_t>(value) < Count ? codes[value] : "";
}

} // namespace

StringC CDbHelper::getPosMethodString(TPosMethod::Type method)
{
    // Values 0 and 2 share a text, hence the repeated first entry.
    return codeText(std::array{DbCodePositioning, DbCodeNoPositioning, DbCodePositioning}, method);
}

StringC CDbHelper::getMeasMethodString(TMeasMethod::Type method)
{
    // A new method needs its text at the index equal to its enum value.
    return codeText(std::array{DbCodeVerticalProfile, DbCodeHorizontalProfile, DbCodeTiltedProfile, DbCodeStringProfile,
                               DbCodePolarVertical, DbCodePolarHorizontal, DbCodeSurface},
                    method);
}

StringC CDbHelper::getSightDirString(TSightDir::Type direction)
{
    return codeText(std::array{DbCodeSightWith, DbCodeSightAgainst}, direction);
}

} // namespace QDXApplicationsData
