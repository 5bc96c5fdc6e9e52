#pragma once

#include "platform/base/StringC.h"
#include "platform/gui/Ctrl.h"

#include <vector>

namespace GUI
{

/// Rows of text cells, of which the surveyor selects one. Rows and columns count from 0; a column exists once it has
/// a heading or a cell.
class QDX_PLATFORM_EXPORT ListMultiColCtrlC : public CtrlC
{
public:
    static constexpr int kNoRow = -1;

    void SetHeading(StringC text, int column = 0);

    /// Appends an empty row and gives its number.
    int AddRow();
    /// Throws std::out_of_range for a row that does not exist.
    void SetCellText(int column, int row, StringC text);
    /// Also clears the selection.
    void RemoveAllRows();
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }

    /// A row that does not exist selects none.
    void SetSelectedRow(int row);
    int GetSelectedRow() const { return m_selectedRow; }

private:
    void Describe(ScreenState& screen) const override;
    bool CanTakeFocus() const override { return true; }
    bool HandleKey(Key key) override;

    std::vector<StringC> m_headings;
    std::vector<std::vector<StringC>> m_rows;
    int m_selectedRow = kNoRow;
};

} // namespace GUI
