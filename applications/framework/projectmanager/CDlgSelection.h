#pragma once

#include "applications/framework/dialogs/CDialogBase.h"

namespace QDXApplications
{

class CListCtrl;

/// Lets the surveyor choose a project file, a construction stage or one design profile. Confirming makes the choice
/// current at once; with no row selected it changes nothing.
class CDlgSelection : public CDialogBaseTable
{
public:
    /// Stages and profiles can be shown only while a project is set.
    enum class Purpose
    {
        ProjectFile = 1,
        ConstructionStage = 2,
        TheoreticalProfile = 3
    };

    /// The result of confirming with the second function key.
    static constexpr int kResultSecondKey = 1023;

    /// Throws std::runtime_error for a purpose outside the enumeration.
    CDlgSelection(CMainModel* model, Purpose purpose);

private:
    void OnActivate() override;
    void OnF1() override { confirm(GUI::Result::Confirm); }
    void OnF2() override { confirm(kResultSecondKey); }

    void fillList();
    void confirm(int result);
    bool loadProject(const std::wstring& fileName);
    void chooseStage(const std::wstring& id);

    Purpose m_purpose;
    CListCtrl& m_list;
};

} // namespace QDXApplications
