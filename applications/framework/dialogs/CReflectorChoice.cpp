/*
 * Lets the surveyor choose between measuring to a prism and measuring without one. Choosing runs
 * the instrument's own list application and observes it; when it reports, the observer is
 * detached, the reflector is read back from the measuring configuration and the handler gets the
 * result. The static helpers work without that round trip: they build and fill the dialog's
 * fields, or write the choice to the instrument.
 */
#include "applications/framework/dialogs/CReflectorChoice.h"

#include "platform/base/Assertion.h"
#include "platform/gui/AppManager.h"
#include "platform/gui/CommandRegistry.h"
#include "platform/instrument/InstrumentCommands.h"
#include "platform/instrument/MeasConfig.h"
#include "platform/instrument/TpsFacade.h"

namespace QDXApplications
{

using QDXApplicationsData::TEdmKind;

namespace
{

TPI::MeasConfigC instrumentConfig()
{
    TPI::MeasConfigC config;
    HALTools::Verify(config.Get(), "oConfig.Get()");
    return config;
}

/// Nothing when it measures without a prism.
std::optional<StringC> readReflectorFromInstrument()
{
    // The configuration reports measuring without a prism as a special reflector name, which must
    // not reach the handler as if it were a prism.
    const StringC name = instrumentConfig().GetReflectorName();
    return name == TPI::kReflectorless ? std::nullopt : std::optional(name);
}

} // namespace

void CReflectorChoice::choose()
{
    ABL::CommandRegistryC::Instance().ExecuteCommand(ABL::kReflectorApplication);
    // Looked up only after the command has run. If there is no such application, nothing is
    // attached and the handler is not called.
    if (GUI::ApplicationC* list = GUI::AppManagerC::Instance().GetApplication(ABL::kReflectorApplication))
        m_listObserver.Attach(list->GetSubject());
}

void CReflectorChoice::onReflectorApplicationEvent()
{
    // Detached before the handler runs, so that a handler that calls choose() again does not lose
    // its new attachment.
    m_listObserver.Detach();
    m_onChosen(readReflectorFromInstrument());
}

std::shared_ptr<ComboboxControl> CReflectorChoice::createTargetControl(GUI::BaseDialogC& dialog, int id, bool always)
{
    const bool offered = always || TpsFacade::GetInstance().HasCapability(TPI::Capability::Reflectorless);
    return createComboboxControl(
        dialog, Text::Target, id,
        {{TEdmKind::Prism, Text::Prism}, {TEdmKind::Reflectorless, Text::Reflectorless, offered}});
}

std::shared_ptr<TextControl> CReflectorChoice::createReflectorControl(GUI::BaseDialogC& dialog, int id)
{
    return createReadOnlyTextControl(dialog, Text::Reflector, id);
}

void CReflectorChoice::showReflector(TextControl& control, Kind kind, const StringC& prism)
{
    if (kind == TEdmKind::Prism)
    {
        control.setText(prism);
        control.setReadOnly();
    }
    else
    {
        control.setText(kNoValue);
        control.setDisabled();
    }
}

void CReflectorChoice::applyMeasConfig(Kind kind, bool withTargetMode)
{
    const bool prism = kind == TEdmKind::Prism;
    // Starts from the current configuration, so that what is not set here is kept; Activate comes
    // last, when all the settings agree.
    TPI::MeasConfigC config = instrumentConfig();
    config.SetBoolOption(false);
    config.SetEdmType(prism ? TPI::EdmType::Prism : TPI::EdmType::Reflectorless);
    config.SetEdmMode(prism ? TPI::EdmMode::Fast : TPI::EdmMode::Standard);
    if (withTargetMode)
        config.SetTargetMode(prism ? TPI::TargetMode::Lock : TPI::TargetMode::Manual);
    config.Activate();
}

} // namespace QDXApplications
