/*
 * Moves the measuring settings between m_config and the controls: OnActivate copies them from the
 * model, Refresh shows them and StoreValues collects them. A changed target and a reflector picked
 * with F3 take the same way, first into m_config, then to the instrument, then back to the screen.
 * The observer of the target control is attached in OnActivate and detached in OnDeactivate.
 */
#include "applications/setout/dialogs/CSetoutDlgJobConfiguration.h"

#include "applications/setout/CSetoutModel.h"

namespace QDXApplications
{

using QDXApplicationsData::TEdmKind;
using QDXApplicationsData::TOperationMode;

namespace
{

namespace Field
{
enum : int
{
    MeasKind = 1,
    Reflector = 2,
    PrismHeight = 3,
    Tolerance = 4,
    Iterations = 5,
    OperationMode = 6,
    WaitTime = 7
};
} // namespace Field

} // namespace

// The title shows kNoValue until OnActivate puts in the name of the job type, which can differ
// from one showing to the next.
CSetoutDlgJobConfiguration::CSetoutDlgJobConfiguration(CMainModel* model)
    : CDialogBaseStandard(model, sentence({Text::JobSettingsTitle, kNoValue}))
{
    createControls();
    offerFunctionKeys({{Key::F1, Text::Ok}, {Key::F3, Text::ChooseReflector}});
}

void CSetoutDlgJobConfiguration::createControls()
{
    m_measKind = CReflectorChoice::createTargetControl(*this, Field::MeasKind);
    m_reflector = CReflectorChoice::createReflectorControl(*this, Field::Reflector);
    m_prismHeight = createDistanceControl(*this, Text::PrismHeight, Field::PrismHeight);
    m_tolerance = createToleranceControl(*this, Text::Tolerance, Field::Tolerance);
    m_iterations = createIntegerControl(*this, Text::Iterations, Field::Iterations);
    m_operationMode =
        createComboboxControl(*this, Text::OperationMode, Field::OperationMode,
                              {{TOperationMode::Manual, Text::Manual}, {TOperationMode::Automatic, Text::Automatic}});
    m_waitTime = createIntegerControl(*this, Text::WaitTime, Field::WaitTime);
}

void CSetoutDlgJobConfiguration::updateTitle()
{
    const StandaloneJobType type = getSetoutModel()->getStandaloneJobType();
    SetTitle(sentence({Text::JobSettingsTitle, getLabelProvider()->standaloneJobTypeName(type)}));
}

void CSetoutDlgJobConfiguration::OnActivate()
{
    // Has to come before any Refresh, which reads m_config and not the model. It also drops what
    // an earlier showing left there without F1.
    m_config = getSetoutModel()->getJobConfig();
    updateTitle();
    m_measKind->attachChangeObserver(m_measKindObserver);
    CDialogBaseStandard::OnActivate();
}

void CSetoutDlgJobConfiguration::OnDeactivate()
{
    m_measKindObserver.Detach();
    CDialogBaseStandard::OnDeactivate();
}

void CSetoutDlgJobConfiguration::Refresh()
{
    m_measKind->setValue(m_config.getMeasKind());
    CReflectorChoice::showReflector(*m_reflector, m_config.getMeasKind(), m_config.getConfigCPReflector());
    // Also while it is greyed: what it holds is stored.
    m_prismHeight->setValue(m_config.getPrismHeight());
    m_prismHeight->setApplies(m_config.getMeasKind() == TEdmKind::Prism);
    m_tolerance->setValue(m_config.getTolerance());
    m_iterations->setValue(m_config.getNumberOfIterations());
    m_operationMode->setValue(m_config.getOperationMode());
    m_waitTime->setValue(m_config.getWaitTime());
    CDialogBaseStandard::Refresh();
}

// The reflector is not collected: its control only shows text, and m_config gets the name in
// onConfigApplicationEnded.
void CSetoutDlgJobConfiguration::StoreValues()
{
    CDialogBaseStandard::StoreValues();
    m_config.setMeasKind(m_measKind->value<TEdmKind::Type>());
    m_config.setPrismHeight(m_prismHeight->value());
    m_config.setTolerance(m_tolerance->value());
    m_config.setNumberOfIterations(m_iterations->value());
    m_config.setOperationMode(m_operationMode->value<TOperationMode::Type>());
    m_config.setWaitTime(m_waitTime->value());
}

void CSetoutDlgJobConfiguration::OnF1()
{
    StoreValues();
    // The only step here that changes the model. On Confirm the controller then writes the
    // persistent data.
    getSetoutModel()->getJobConfig() = m_config;
    Close(GUI::Result::Confirm);
}

void CSetoutDlgJobConfiguration::OnF3()
{
    // The Refresh after the choice fills the controls from m_config. Without this step a tolerance
    // just typed would jump back to its former value.
    StoreValues();
    m_reflectorChoice.choose();
}

void CSetoutDlgJobConfiguration::onMeasKindChanged()
{
    // The new target has to be in m_config before the other two steps, since both read it there. A
    // Refresh in first place would set the control back to the old target.
    StoreValues();
    applyMeasConfig();
    Refresh();
}

// Without a prism the target becomes reflectorless, whatever it was, and the reflector named
// before stays in m_config. With a prism the reflector changes and the target kind is left as it
// is.
void CSetoutDlgJobConfiguration::onConfigApplicationEnded(const std::optional<StringC>& prism)
{
    if (prism)
        m_config.setConfigCPReflector(*prism);
    else
        m_config.setMeasKind(TEdmKind::Reflectorless);
    applyMeasConfig();
    Refresh();
}

void CSetoutDlgJobConfiguration::applyMeasConfig()
{
    CReflectorChoice::applyMeasConfig(m_config.getMeasKind(), /*withTargetMode=*/true);
}

} // namespace QDXApplications
