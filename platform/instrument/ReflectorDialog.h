#pragma once

#include "platform/gui/TableDialog.h"

namespace TPI
{

/// Chooses the reflector of the measurement configuration.
class ReflectorDialog : public GUI::TableDialogC
{
public:
    ReflectorDialog();

private:
    bool OnKey(GUI::Key key) override;
    void OnF1() override;

    GUI::ListMultiColCtrlC& m_list;
    std::vector<StringC> m_names;
};

} // namespace TPI
