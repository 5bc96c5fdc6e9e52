#pragma once

#include "applications/resources/Text.h"
#include "platform/gui/FunctionKeys.h"

namespace QDXApplications
{

using GUI::Key;

/// Captions the function keys of a controller, a dialog or a message box. A key without a caption is not delivered.
class CFunctionKeysI
{
public:
    struct KeyCaption
    {
        Key key;
        Text caption;
        bool offered = true;
    };

    explicit CFunctionKeysI(GUI::FunctionKeyEventI& owner) : m_owner(owner) {}
    virtual ~CFunctionKeysI() = default;

    /// Offers these keys and no others: `offerFunctionKeys({{Key::F1, Text::Ok}, {Key::F5, Text::Aim, hasPoint}})`.
    void offerFunctionKeys(std::initializer_list<KeyCaption> keys);

    /// Clears all twelve keys. A dialog thereby takes them over from its controller.
    void initFunctionKeys();
    /// Does nothing before initFunctionKeys.
    void setFunctionKey(Key key, Text caption);
    static void updateFunctionKeys() { GUI::FunctionKeyEventI::UpdateFunctionKeyBar(); }

private:
    GUI::FunctionKeyEventI& m_owner;
    bool m_hasKeys = false;
};

} // namespace QDXApplications
