/*
 * Writes a screen state as text from the title down to the function keys, with a small writer for
 * each part; apart from the title, a part without content leaves no line. The expect command of
 * scripts searches this very text, so a changed lead, bracket or mark also changes what scripts
 * find.
 */
#include "host/ScreenText.h"

#include <sstream>

namespace QDX::Host
{
namespace
{

using GUI::ScreenState;

// Both marks are two characters wide, so selected and other lines stay aligned.
const char* mark(bool selected)
{
    return selected ? "> " : "  ";
}

void writeCells(std::ostream& out, const char* lead, const std::vector<StringC>& cells)
{
    if (cells.empty())
        return;
    out << lead;
    for (std::size_t index = 0; index < cells.size(); ++index)
        out << (index > 0 ? " | " : "") << cells[index];
    out << '\n';
}

void writeTabs(std::ostream& out, const ScreenState& screen)
{
    // Works on a copy, as the brackets are put into the tab's own text. If there are tabs,
    // activeTab must be a valid index.
    std::vector<StringC> tabs = screen.tabs;
    if (!tabs.empty())
        tabs[screen.activeTab] = "[" + tabs[screen.activeTab] + "]";
    writeCells(out, "Tabs: ", tabs);
}

void writeOpenChoices(std::ostream& out, const ScreenState::Row& row)
{
    int index = 0;
    // The cursor counts entries in their order and is not compared with their values: a cursor of
    // 1 marks the second entry, whatever its value.
    for (const auto& [value, text] : *row.choices)
        out << "    " << mark(index++ == row.cursor) << text << '\n';
}

void writeRow(std::ostream& out, const ScreenState::Row& row)
{
    out << mark(row.focused);
    // A row without a field id is plain text and has no caption, unit or mode to show.
    if (!row.fieldId)
    {
        out << row.text << '\n';
        return;
    }
    out << '[' << *row.fieldId << "] " << row.caption << ':';
    // The unit appears only behind a value, and the blank only before a unit, so an empty field
    // ends at its colon.
    if (!row.text.IsEmpty())
        out << ' ' << row.text << (row.unit.IsEmpty() ? "" : " ") << row.unit;
    if (row.mode != GUI::FieldMode::Editable)
        out << (row.mode == GUI::FieldMode::Disabled ? " (disabled)" : " (read-only)");
    out << (row.cursor ? " (editing)\n" : "\n");
    // A cursor means that the field is being edited, and only then are its choices listed.
    if (row.choices && row.cursor)
        writeOpenChoices(out, row);
}

void writeList(std::ostream& out, const ScreenState::List& list)
{
    writeCells(out, "List: ", list.headings);
    int index = 0;
    for (const std::vector<StringC>& cells : list.rows)
        writeCells(out, mark(index++ == list.selectedRow), cells);
}

void writeMessage(std::ostream& out, const ScreenState::Message& message)
{
    out << "Message";
    // A number of 0 is left out, which gives "Message: text" instead of "Message 0: text".
    if (message.number != 0)
        out << ' ' << message.number;
    out << ": " << message.text << '\n';
}

void writeKeys(std::ostream& out, const ScreenState& screen)
{
    std::vector<StringC> keys;
    // Empty keys are skipped but still counted, so a label at index 3 reads "F4" even if those
    // before it are empty.
    for (int index = 0; index < GUI::kFunctionKeyCount; ++index)
        if (!screen.functionKeys[index].IsEmpty())
            keys.push_back(StringC::Format("F%d %s", index + 1, screen.functionKeys[index]));
    writeCells(out, "Keys: ", keys);
}

} // namespace

std::string toText(const ScreenState& screen)
{
    std::ostringstream out;
    out << "== " << screen.title << " ==\n";
    writeTabs(out, screen);
    if (!screen.subTitle.IsEmpty())
        out << screen.subTitle << '\n';
    for (const ScreenState::Row& row : screen.rows)
        writeRow(out, row);
    if (screen.list)
        writeList(out, *screen.list);
    for (const ScreenState::MenuItem& item : screen.menu)
        out << mark(item.selected) << '[' << item.id << "] " << item.text << '\n';
    if (screen.drawing)
        out << "Map: " << screen.drawing->strokes.size() << " lines, " << screen.drawing->markers.size() << " points\n";
    if (screen.message)
        writeMessage(out, *screen.message);
    if (!screen.status.IsEmpty())
        out << "Status: " << screen.status << '\n';
    writeKeys(out, screen);
    return out.str();
}

} // namespace QDX::Host
