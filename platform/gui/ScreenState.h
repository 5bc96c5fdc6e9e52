#pragma once

#include "platform/gui/Drawing.h"
#include "platform/gui/FunctionKeys.h"
#include "platform/gui/Image.h"
#include "platform/gui/MessageDialog.h"
#include "platform/gui/Value.h"

#include <map>
#include <optional>
#include <vector>

namespace GUI
{

/// Everything the screen shows at one moment, as plain values: what the window draws and a script prints.
struct ScreenState
{
    /// A field, or without an id a line of text.
    struct Row
    {
        std::optional<int> fieldId;
        StringC caption;
        StringC text;
        StringC unit;
        FieldMode mode = FieldMode::ReadOnly;
        bool isNumber = false;
        bool focused = false;
        /// The entries of a choice field, by value.
        std::optional<std::map<int, StringC>> choices;
        /// While it is edited: the place of the caret in the text, or that of the marked entry among the choices.
        std::optional<int> cursor;
        /// The next character will replace the whole text.
        bool textSelected = false;
    };

    struct List
    {
        std::vector<StringC> headings;
        std::vector<std::vector<StringC>> rows;
        int selectedRow = -1;
    };

    struct MenuItem
    {
        int id = 0;
        StringC text;
        ImageC image;
        bool selected = false;
    };

    struct Message
    {
        MessageKind kind = MessageKind::Information;
        int number = 0;
        StringC text;
    };

    StringC title;
    StringC subTitle;
    std::vector<StringC> tabs;
    int activeTab = 0;

    std::vector<Row> rows;
    std::optional<List> list;
    std::vector<MenuItem> menu;
    std::optional<Drawing> drawing;

    std::optional<Message> message;
    StringC status;
    bool busy = false;
    /// Those without a caption are not offered.
    std::array<StringC, kFunctionKeyCount> functionKeys;
};

} // namespace GUI
