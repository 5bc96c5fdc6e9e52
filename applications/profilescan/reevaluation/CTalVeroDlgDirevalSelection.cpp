/*
 * Fills two lists, the finished profiles and the construction stages, and preselects the current
 * ones. The chosen values live in m_profileIndex and m_stageId: Refresh writes them to the
 * controls and StoreValues reads them back. Only F1 passes them on to the project and the model.
 */
#include "applications/profilescan/reevaluation/CTalVeroDlgDirevalSelection.h"

#include "applications/profilescan/CTalVeroModel.h"

#include <algorithm>

namespace QDXApplications
{

namespace
{

namespace Field
{
enum : int
{
    Profile = 1,
    Stage = 2
};
} // namespace Field

constexpr int kNoStage = -1;

} // namespace

CTalVeroDlgDirevalSelection::CTalVeroDlgDirevalSelection(CMainModel* model)
    : CDialogBaseStandard(model, Text::ReevaluationTitle),
      m_profile(createComboboxControl(*this, Text::MeasuredProfile, Field::Profile)),
      m_stage(createComboboxControl(*this, Text::ConstructionStage, Field::Stage))
{
    offerFunctionKeys({{Key::F1, Text::Ok}});
}

void CTalVeroDlgDirevalSelection::OnActivate()
{
    // The first profile, until one has been chosen.
    m_profileIndex = std::max(getTalVeroModel()->getProfileCache().currentIndex(), 0);
    m_stageId = getProjectHelper()->currentConstructionStage()->id();
    fillLists();
    CDialogBaseStandard::OnActivate();
}

void CTalVeroDlgDirevalSelection::fillLists()
{
    const CProfileCache& profiles = getTalVeroModel()->getProfileCache();
    m_profile->removeAllItems();
    for (int index = 0; index < profiles.count(); ++index)
        m_profile->addItem(index, profiles.get(index)->getName());

    // A stage's value in the list is its position in m_stageIds, so both must be cleared and
    // filled together.
    m_stageIds.clear();
    m_stage->removeAllItems();
    for (const auto& stage : getProjectHelper()->constructionStages())
    {
        m_stage->addItem(m_stageIds.size(), CLabelProvider::constructionStageName(*stage));
        m_stageIds.push_back(stage->id());
    }
}

void CTalVeroDlgDirevalSelection::Refresh()
{
    m_profile->setValue(m_profileIndex);
    // A stage made of one design profile is not in the list.
    const auto listed = std::ranges::find(m_stageIds, m_stageId);
    // With three stages listed and the second one current, this gives 1; a stage that is not
    // listed gives -1.
    m_stage->setValue(listed == m_stageIds.end() ? kNoStage : listed - m_stageIds.begin());
    CDialogBaseStandard::Refresh();
}

void CTalVeroDlgDirevalSelection::StoreValues()
{
    CDialogBaseStandard::StoreValues();
    m_profileIndex = m_profile->value();
    // With kNoStage m_stageId keeps its value, so confirming without picking a stage leaves an
    // unlisted current stage in force.
    if (const int stage = m_stage->value(); stage >= 0 && stage < std::ssize(m_stageIds))
        m_stageId = m_stageIds[stage];
}

void CTalVeroDlgDirevalSelection::OnF1()
{
    // Reads the controls first, as the lines below use only the members.
    StoreValues();
    getProjectHelper()->setCurrentConstructionStageById(m_stageId);
    getMainModel()->updateLabelContext();
    getTalVeroModel()->getProfileCache().setCurrentIndex(m_profileIndex);
    Close(GUI::Result::Confirm);
}

} // namespace QDXApplications
