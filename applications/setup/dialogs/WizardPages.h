#pragma once

#include "applications/framework/dialogs/CDialogBase.h"
#include "applications/framework/dialogs/CMessageDialog.h"
#include "applications/framework/dialogs/Controls.h"

#include <optional>

// The pages that lead the surveyor from the first target to the station. Each tells what to do next, and F1 does it.
namespace QDXApplications
{

class CSetupDlgWizardPage : public CDialogBaseStandard
{
protected:
    /// F1 is captioned `next`, and closes the page with `result`.
    CSetupDlgWizardPage(CMainModel* model, const Caption& heading, Text next, int result);

    void OnF1() override { Close(m_result); }
    /// Closes with SetupResult::Discard if the surveyor confirms that.
    void askToDiscard(Message number);

    TextLine m_firstLine{*this};

private:
    int m_result;
};

class CSetupDlgWizardPageMeasure : public CSetupDlgWizardPage
{
public:
    CSetupDlgWizardPageMeasure(CMainModel* model, const Caption& heading);

    void showCounts(int measured, int required);
};

class CSetupDlgWizardPageMeasureAutomatic : public CSetupDlgWizardPage
{
public:
    explicit CSetupDlgWizardPageMeasureAutomatic(CMainModel* model);
};

class CSetupDlgWizardPageCalculate : public CSetupDlgWizardPage
{
public:
    CSetupDlgWizardPageCalculate(CMainModel* model, const Caption& heading);

    void showCount(int measured);

private:
    TextLine m_secondLine{*this};
};

/// States a fact that the surveyor can check on the spot, and takes Yes or No for it.
class CSetupDlgWizardPageVerify : public CSetupDlgWizardPage
{
protected:
    CSetupDlgWizardPageVerify(CMainModel* model, const Caption& heading, Message discardQuestion);

    void showFact(const Caption& fact, Text prompt = Text::IfRightPress);

private:
    void OnF6() override { askToDiscard(m_discardQuestion); }

    TextLine m_secondLine{*this};
    Message m_discardQuestion;
};

class CSetupDlgWizardPageVerifyPosition : public CSetupDlgWizardPageVerify
{
public:
    CSetupDlgWizardPageVerifyPosition(CMainModel* model, const Caption& heading);

    /// The stationing is as the surveyor reads it; there is none off the axis or without a project.
    void showStation(std::optional<double> stationing, bool isTunnelmeter);
};

class CSetupDlgWizardPageVerifyPointID : public CSetupDlgWizardPageVerify
{
public:
    CSetupDlgWizardPageVerifyPointID(CMainModel* model, const Caption& heading);

    void showBacksight(const StringC& controlPointId);
};

class CSetupDlgWizardPageSetPosition : public CSetupDlgWizardPage
{
public:
    explicit CSetupDlgWizardPageSetPosition(CMainModel* model);

    /// Only a station that is accepted can be set; otherwise F1 closes with GUI::Result::Confirm.
    void showResult(bool accepted);

private:
    void OnF1() override;
    void OnF5() override;
    void OnF6() override { askToDiscard(Message::LeaveAtResult); }

    bool m_accepted = false;
};

} // namespace QDXApplications
