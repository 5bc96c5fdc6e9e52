#pragma once

#include "platform/base/StringC.h"

#include <map>

namespace HALTools
{

/// Gives the text store an application's table of texts by token, in place of any it had.
QDX_PLATFORM_EXPORT void RegisterTexts(int applicationId, std::map<int, StringC> texts);

/// The text of a token. A token that the table lacks reports an assertion and reads "#" and its number.
QDX_PLATFORM_EXPORT StringC LoadText(int applicationId, int token);

} // namespace HALTools
