/*
 * Blanks every function key, then captions the offered ones and updates the key bar once at the
 * end, so no caption from an earlier call remains.
 */
#include "applications/framework/dialogs/CFunctionKeysI.h"

namespace QDXApplications
{

void CFunctionKeysI::offerFunctionKeys(std::initializer_list<KeyCaption> keys)
{
    initFunctionKeys();
    // An entry whose offered is false keeps its key blank and inactive.
    for (const KeyCaption& entry : keys)
        if (entry.offered)
            setFunctionKey(entry.key, entry.caption);
    updateFunctionKeys();
}

void CFunctionKeysI::initFunctionKeys()
{
    m_hasKeys = true;
    const GUI::FunctionKeyC blank{.text = tokenText(Text::NoCaption), .active = false};
    for (int index = 0; index < GUI::kFunctionKeyCount; ++index)
        m_owner.SetFunctionKey(GUI::FunctionKeyAt(index), blank);
}

void CFunctionKeysI::setFunctionKey(Key key, Text caption)
{
    if (m_hasKeys)
        m_owner.SetFunctionKey(key, {.text = tokenText(caption), .active = true});
}

} // namespace QDXApplications
