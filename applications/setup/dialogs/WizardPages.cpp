/*
 * Implements the pages that lead the surveyor through the setup. A page only shows what it is told
 * and closes with a result code; measuring, calculating and the choice of the next page are left
 * to whoever opened it. The base page takes the heading, the F1 label and the result, and derived
 * pages add their text through show functions, which need calling again whenever the facts change.
 * The last page alone switches between two forms, depending on whether the result was accepted.
 */
#include "applications/setup/dialogs/WizardPages.h"

#include "applications/setup/CSetupModel.h"
#include "applications/setup/dialogs/SetupResult.h"

namespace QDXApplications
{

namespace
{

// With 2 of 5 targets measured the text begins "2 / 5".
StringC countText(int measured, int required)
{
    return sentence({StringC::Format("%d / %d", measured, required), Text::TargetsMeasured});
}

StringC distanceText(double metres)
{
    return GuiPlus::ValueToString(metres, GUI::InputType::Distance, /*withUnit=*/true);
}

StringC accuracyText(const CSetupResectionResult& result)
{
    // Zeros alone would read as a perfect station.
    StringC text = result.isCalculated() ? StringC() : tokenText(Text::NoStationCalculated) + "\n";
    // The four deviations follow even when no station was calculated; the notice then stands on a
    // line above them.
    text += tokenText(Text::DeviationEast) + distanceText(result.positionStdDev.east) + "\n";
    text += tokenText(Text::DeviationNorth) + distanceText(result.positionStdDev.north) + "\n";
    text += tokenText(Text::DeviationHeight) + distanceText(result.positionStdDev.height) + "\n";
    return text + tokenText(Text::DeviationOrientation) +
           GuiPlus::ValueToString(result.orientationStdDev, GUI::InputType::Angle, /*withUnit=*/true);
}

} // namespace

CSetupDlgWizardPage::CSetupDlgWizardPage(CMainModel* model, const Caption& heading, Text next, int result)
    : CDialogBaseStandard(model, Text::SetupWizardTitle), m_result(result)
{
    SetSubTitle(heading);
    offerFunctionKeys({{Key::F1, next}});
}

// Any answer but yes leaves the page open, so the measurements are not given up by a single key
// press.
void CSetupDlgWizardPage::askToDiscard(Message number)
{
    if (askYesNo(number, Text::ConfirmLeaveSetup))
        Close(SetupResult::Discard);
}

// The same text ends the heading and labels F1, so the prompt names the key exactly as it is
// shown.
CSetupDlgWizardPageMeasure::CSetupDlgWizardPageMeasure(CMainModel* model, const Caption& heading)
    : CSetupDlgWizardPage(model, sentence({heading, Text::MeasureTarget}), Text::MeasureTarget,
                          SetupResult::MeasureTarget)
{
}

void CSetupDlgWizardPageMeasure::showCounts(int measured, int required)
{
    m_firstLine.setText(countText(measured, required));
}

CSetupDlgWizardPageMeasureAutomatic::CSetupDlgWizardPageMeasureAutomatic(CMainModel* model)
    : CSetupDlgWizardPage(model, sentence({Text::ToSearchPress, Text::Start}), Text::Start, SetupResult::StartSearch)
{
}

CSetupDlgWizardPageCalculate::CSetupDlgWizardPageCalculate(CMainModel* model, const Caption& heading)
    : CSetupDlgWizardPage(model, heading, Text::Calculate, SetupResult::Calculate)
{
}

void CSetupDlgWizardPageCalculate::showCount(int measured)
{
    m_firstLine.setText(sentence({Text::ToCalculatePress, Text::Calculate}));
    // The count serves as its own requirement, so four targets read "4 / 4" even if the settings
    // ask for another number.
    m_secondLine.setText(countText(measured, measured));
}

CSetupDlgWizardPageVerify::CSetupDlgWizardPageVerify(CMainModel* model, const Caption& heading, Message discardQuestion)
    : CSetupDlgWizardPage(model, heading, Text::Yes, SetupResult::Verified), m_discardQuestion(discardQuestion)
{
    // F6 joins the F1 key that the base constructor has already offered.
    setFunctionKey(Key::F6, Text::No);
}

void CSetupDlgWizardPageVerify::showFact(const Caption& fact, Text prompt)
{
    m_firstLine.setText(fact);
    m_secondLine.setText(sentence({prompt, Text::Yes}));
}

CSetupDlgWizardPageVerifyPosition::CSetupDlgWizardPageVerifyPosition(CMainModel* model, const Caption& heading)
    : CSetupDlgWizardPageVerify(model, heading, Message::LeaveAtPosition)
{
}

void CSetupDlgWizardPageVerifyPosition::showStation(std::optional<double> stationing, bool isTunnelmeter)
{
    // Tests for presence, not for zero: a stationing of 0.0 is a real place on the axis and is
    // shown. Without an axis the surveyor is still asked to go on.
    if (!stationing)
        return showFact(Text::NoAxisToCheck, Text::ToGoOnPress);

    const Text label = isTunnelmeter ? Text::Tunnelmeter : Text::Stationing;
    showFact(sentence({Text::InstrumentStandsAt, label, distanceText(*stationing)}));
}

CSetupDlgWizardPageVerifyPointID::CSetupDlgWizardPageVerifyPointID(CMainModel* model, const Caption& heading)
    : CSetupDlgWizardPageVerify(model, heading, Message::LeaveAtBacksight)
{
}

void CSetupDlgWizardPageVerifyPointID::showBacksight(const StringC& controlPointId)
{
    showFact(sentence({Text::LaserPointsAt, controlPointId}));
}

// Starts in the rejected form, with Confirm as its result; showResult has to be called to bring it
// in line with the actual outcome.
CSetupDlgWizardPageSetPosition::CSetupDlgWizardPageSetPosition(CMainModel* model)
    : CSetupDlgWizardPage(model, Text::ResultRejected, Text::Ok, GUI::Result::Confirm)
{
}

void CSetupDlgWizardPageSetPosition::showResult(bool accepted)
{
    // OnF1 decides by this flag, so it must change together with the F1 label below; otherwise the
    // key would do something other than it says.
    m_accepted = accepted;
    SetSubTitle(tokenText(accepted ? Text::ResultAccepted : Text::ResultRejected));
    m_firstLine.setText(accepted ? sentence({Text::ToSetStationPress, Text::SetStation})
                                 : sentence({Text::ForDeviationsPress, Text::Accuracy}));
    // The third value ties Discard to an accepted result, while Accuracy is offered in both forms.
    offerFunctionKeys({{Key::F1, accepted ? Text::SetStation : Text::Ok},
                       {Key::F5, Text::Accuracy},
                       {Key::F6, Text::Discard, accepted}});
    Refresh();
}

void CSetupDlgWizardPageSetPosition::OnF1()
{
    // Only an accepted result can close with SetStation; a rejected one takes the ordinary F1 path
    // of the base page.
    if (m_accepted)
        Close(SetupResult::SetStation);
    else
        CSetupDlgWizardPage::OnF1();
}

void CSetupDlgWizardPageSetPosition::OnF5()
{
    // Reads the result from the model at the key press, so the figures are those of the latest
    // calculation.
    showInformation(Message::Accuracy, accuracyText(getSetupModel()->getResectionResult()));
}

} // namespace QDXApplications
