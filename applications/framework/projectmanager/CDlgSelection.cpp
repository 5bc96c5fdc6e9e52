/*
 * One table dialog serves three choices, and the purpose given at construction decides title, rows
 * and the effect of confirming. Each activation fills the list again from the current project, and
 * confirming applies the selected row to the main model before the dialog closes. Stages and
 * profiles share one path, because both are made current by an id.
 */
#include "applications/framework/projectmanager/CDlgSelection.h"

#include "applications/framework/dialogs/CMessageDialog.h"
#include "applications/framework/projectmanager/CListCtrl.h"
#include "business/project/ProjectPersistencyHelper.h"
#include "platform/gui/Hourglass.h"

#include <stdexcept>

namespace QDXApplications
{

using namespace QDXApplicationsBusiness;

namespace
{

Text titleOf(CDlgSelection::Purpose purpose)
{
    switch (purpose)
    {
    case CDlgSelection::Purpose::ProjectFile:
        return Text::ProjectListTitle;
    case CDlgSelection::Purpose::ConstructionStage:
        return Text::StageListTitle;
    case CDlgSelection::Purpose::TheoreticalProfile:
        return Text::ProfileListTitle;
    }
    // Reached only by a value cast into the enumeration. It leaves the constructor, as the title
    // is needed for the base class.
    throw std::runtime_error("undefined dialog purpose");
}

} // namespace

CDlgSelection::CDlgSelection(CMainModel* model, Purpose purpose)
    : CDialogBaseTable(model, titleOf(purpose)), m_purpose(purpose), m_list(SetListCtrl(std::make_unique<CListCtrl>()))
{
    m_list.setHeading(titleOf(purpose));
    offerFunctionKeys({{Key::F1, Text::Ok}});
}

void CDlgSelection::OnActivate()
{
    // Filled on each showing, not once, so the profiles follow the stage that was chosen just
    // before.
    fillList();
    CDialogBaseTable::OnActivate();
}

void CDlgSelection::fillList()
{
    const GUI::HourglassC busy;
    const ProjectHelper& project = *getProjectHelper();
    if (m_purpose == Purpose::ProjectFile)
        return m_list.fillProjects(ProjectPersistencyHelper::loadableProjects(), project.currentProjectFileName());

    // The stage is dereferenced in both branches below, so a project must be set by now. Project
    // files were dealt with above and need none.
    const std::shared_ptr<ConstructionStage> stage = project.currentConstructionStage();
    if (m_purpose == Purpose::ConstructionStage)
        m_list.fillConstructionStages(project.constructionStages(), stage->id());
    else
        m_list.fillTheoreticalProfiles(stage->theoreticalProfiles(), stage->id(), stage->id());
}

void CDlgSelection::confirm(int result)
{
    StoreValues();
    switch (m_purpose)
    {
    case Purpose::ProjectFile:
        // A failed load returns after the message without Close, so the surveyor can pick another
        // file.
        if (!loadProject(m_list.selectedProjectFileName()))
            return showInformation(Message::Project, "loading failed.");
        break;
    case Purpose::ConstructionStage:
        chooseStage(m_list.selectedConstructionStageId());
        break;
    case Purpose::TheoreticalProfile:
        chooseStage(m_list.selectedTheoreticalProfileId());
        break;
    }
    Close(result);
}

bool CDlgSelection::loadProject(const std::wstring& fileName)
{
    // No row selected counts as success: the dialog closes and the current project stays.
    if (fileName.empty())
        return true;

    const GUI::HourglassC busy;
    getMainModel()->setProject(ProjectPersistencyHelper::loadProject(fileName));
    return getProjectHelper()->projectIsSet();
}

void CDlgSelection::chooseStage(const std::wstring& id)
{
    if (id.empty())
        return;

    getProjectHelper()->setCurrentConstructionStageById(id);
    getMainModel()->updateLabelContext();
    getMainModel()->setConstructionStageId(id);
}

} // namespace QDXApplications
