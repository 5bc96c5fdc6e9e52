/*
 * Registers the English texts with the platform while the program is loading, and looks them up by
 * token afterwards. The table is built by expanding the entries of TextTable.inc, and both sides
 * use kApplicationId as the key.
 */
#include "applications/resources/Text.h"

#include "platform/base/Texts.h"

namespace QDXApplications
{

namespace
{

bool registerEnglishTexts()
{
    struct Entry
    {
        int token;
        const char* english;
    };
    static constexpr Entry kTable[] = {
#define QDX_TEXT(name, token, english) {token, english},
#include "applications/resources/TextTable.inc"
#undef QDX_TEXT
    };

    std::map<int, StringC> texts;
    // If a token occurs twice, emplace keeps the first text.
    for (const Entry& entry : kTable)
        texts.emplace(entry.token, entry.english);
    HALTools::RegisterTexts(kApplicationId, std::move(texts));
    return true;
}

// On loading, because the platform names the plug-in's command before it ever starts it.
[[maybe_unused]] const bool textsRegistered = registerEnglishTexts();

} // namespace

StringC tokenText(Text token)
{
    return {kApplicationId, static_cast<int>(token)};
}

std::string tokenTextToStdString(Text token)
{
    return tokenText(token).ToStdString();
}

StringC sentence(std::initializer_list<Caption> parts)
{
    StringC text;
    // The space goes in only once there is text before it, so empty parts at the start leave no
    // leading space.
    for (const Caption& part : parts)
        text += (text.IsEmpty() ? "" : " ") + part;
    return text;
}

} // namespace QDXApplications
