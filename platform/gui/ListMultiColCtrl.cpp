/*
 * Holds the headings and each row as a vector of cells that grows when a column is first written,
 * so rows may differ in length. The selection is either kNoRow or the index of an existing row,
 * and each method that changes it or removes rows keeps it so.
 */
#include "platform/gui/ListMultiColCtrl.h"

#include "platform/gui/ScreenState.h"

#include <algorithm>

namespace GUI
{
namespace
{

void setCell(std::vector<StringC>& cells, int column, StringC text)
{
    // Never shrinks: writing column 3 of a row with one cell makes four cells.
    cells.resize(std::max(static_cast<int>(cells.size()), column + 1));
    cells.at(column) = std::move(text);
}

} // namespace

void ListMultiColCtrlC::SetHeading(StringC text, int column)
{
    setCell(m_headings, column, std::move(text));
}

int ListMultiColCtrlC::AddRow()
{
    m_rows.emplace_back();
    return GetRowCount() - 1;
}

void ListMultiColCtrlC::SetCellText(int column, int row, StringC text)
{
    setCell(m_rows.at(row), column, std::move(text));
}

void ListMultiColCtrlC::RemoveAllRows()
{
    m_rows.clear();
    m_selectedRow = kNoRow;
}

void ListMultiColCtrlC::SetSelectedRow(int row)
{
    m_selectedRow = row >= 0 && row < GetRowCount() ? row : kNoRow;
}

void ListMultiColCtrlC::Describe(ScreenState& screen) const
{
    screen.list = {m_headings, m_rows, m_selectedRow};
}

bool ListMultiColCtrlC::HandleKey(Key key)
{
    if (m_rows.empty() || (key != Key::Up && key != Key::Down))
        return false;
    // Without a selection the sum is 0 for Down and -2 for Up, and the clamp turns both into the
    // first row.
    m_selectedRow = std::clamp(m_selectedRow + (key == Key::Up ? -1 : 1), 0, GetRowCount() - 1);
    return true;
}

} // namespace GUI
