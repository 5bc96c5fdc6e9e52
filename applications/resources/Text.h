#pragma once

#include "platform/base/StringC.h"

#include <initializer_list>

namespace QDXApplications
{

/// The number under which the platform knows the plug-in, its texts, its icons and its settings.
constexpr int kApplicationId = 15700;

/// The tokens of the plug-in's texts. TextTable.inc gives their wording.
enum class Text
{
#define QDX_TEXT(name, token, english) name = (token),
#include "applications/resources/TextTable.inc"
#undef QDX_TEXT
};

StringC tokenText(Text token);

/// As UTF-8, for the log files.
std::string tokenTextToStdString(Text token);

/// A parameter that takes a token as readily as a finished text.
class Caption : public StringC
{
public:
    using StringC::StringC;
    Caption(StringC text) : StringC(std::move(text)) {}
    Caption(Text token) : StringC(tokenText(token)) {}
};

/// The parts with a blank between them: `sentence({Text::IfRightPress, Text::Yes})`.
StringC sentence(std::initializer_list<Caption> parts);

} // namespace QDXApplications
