/*
 * Lists program, version, instrument and device as read-only rows. OnInit builds the rows once
 * with their values; only the row of the running application is filled later, by Refresh, through
 * the control kept in m_application.
 */
#include "applications/framework/dialogs/CDlgInfo.h"

#include "applications/framework/Version.h"

namespace QDXApplications
{

namespace
{

Text applicationName(ApplicationMode mode)
{
    switch (mode)
    {
    case ApplicationMode::ProfileScanning:
        return Text::ProfileScanning;
    case ApplicationMode::Setout:
        return Text::SettingOut;
    default:
        return Text::Unknown;
    }
}

// The known kinds return fixed letters that are the same in every language, the rest a
// translatable token; Caption takes either.
Caption deviceName(TPI::DeviceKind kind)
{
    switch (kind)
    {
    case TPI::DeviceKind::CS:
        return "CS";
    case TPI::DeviceKind::TS:
        return "TS";
    case TPI::DeviceKind::GS:
        return "GS";
    case TPI::DeviceKind::GR:
        return "GR";
    default:
        return Text::Unknown;
    }
}

} // namespace

CDlgInfo::CDlgInfo(CMainModel* model, Form form) : CDialogBaseStandard(model, Text::InfoTitle), m_form(form) {}

void CDlgInfo::OnInit()
{
    CDialogBaseStandard::OnInit();
    const CMainModel& model = *getMainModel();
    const SDI::RaradiVizuC sensor = model.getInstrumentData();
    int id = 0;
    // Ids are counted in the order of the calls, so they depend on the rows shown: the instrument
    // number has id 3 in the General form and 4 in the Application form.
    const auto addRow = [&](Text caption, const Caption& value)
    { return createReadOnlyTextControl(*this, caption, ++id, value); };

    addRow(Text::Program, Text::ApplicationTitle);
    addRow(Text::Version, versionText() + " (" + GuiPlus::DateToString(CMainModel::getVersionDate()) + ")");
    if (m_form == Form::Application)
        m_application = addRow(Text::ActiveApplication, {});
    addRow(Text::InstrumentNumber, StringC::Format("%d", model.getInstrumentNumber()));
    addRow(Text::Firmware, StringC::Format("%d.%d", sensor.GetVersionMajor(), sensor.GetVersionMinor()));
    // Only a field controller is a device apart from the instrument.
    if (model.getDeviceKind() == TPI::DeviceKind::CS)
        addRow(Text::SystemNumber, StringC::Format("%d", model.getSystemNumber()));
    addRow(Text::DeviceKind, deviceName(model.getDeviceKind()));
    offerFunctionKeys({{Key::F1, Text::Ok}});
}

void CDlgInfo::Refresh()
{
    // Null in the General form, which has no such row.
    if (m_application)
        m_application->setText(applicationName(getMainModel()->getApplicationMode()));
    CDialogBaseStandard::Refresh();
}

} // namespace QDXApplications
