/*
 * Lists the reflector names and writes the chosen one into the measurement configuration. Rows are
 * added in the order of m_names, so a row number is also the index of its name: row 3 is
 * "Reflective Tape". Enter and F1 both end in OnF1.
 */
#include "platform/instrument/ReflectorDialog.h"

#include "platform/instrument/TotalStation.h"
#include "platform/instrument/TpsFacade.h"

namespace TPI
{

ReflectorDialog::ReflectorDialog()
    : m_list(SetListCtrl(std::make_unique<GUI::ListMultiColCtrlC>())),
      m_names{kDefaultPrism, "Dudoz Mini Prism", "Dudoz 360 Prism", "Reflective Tape"}
{
    SetTitle("Reflectors");
    SetFunctionKey(GUI::Key::F1, {"OK"});
    if (TpsFacade::GetInstance().HasCapability(Capability::Reflectorless))
        m_names.emplace_back(kReflectorless);

    m_list.SetHeading("Reflector");
    for (const StringC& name : m_names)
    {
        const int row = m_list.AddRow();
        m_list.SetCellText(0, row, name);
        // Row 0 is selected first as a fallback, and stays selected when the configured name is
        // not in the list.
        if (row == 0 || name == TotalStation::Instance().GetConfig().GetReflectorName())
            m_list.SetSelectedRow(row);
    }
}

bool ReflectorDialog::OnKey(GUI::Key key)
{
    if (key != GUI::Key::Enter)
        return true;
    OnF1();
    return false;
}

void ReflectorDialog::OnF1()
{
    // Without a selected row there is no valid index into m_names, so the dialog stays open.
    if (m_list.GetSelectedRow() == GUI::ListMultiColCtrlC::kNoRow)
        return;

    MeasConfigC config = TotalStation::Instance().GetConfig();
    config.SetReflectorName(m_names[m_list.GetSelectedRow()]);
    Close(config.Activate() ? GUI::Result::Confirm : GUI::Result::Abort);
}

} // namespace TPI
