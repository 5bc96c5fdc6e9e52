/*
 * Keeps one id for each row, so that a selected row can be turned back into the file, stage or
 * profile it stands for. A fill method first clears rows and ids together, then adds both in step.
 * The kind of content is remembered too, and a question about another kind gets an empty answer.
 */
#include "applications/framework/projectmanager/CListCtrl.h"

#include "applications/framework/dialogs/CLabelProvider.h"

namespace QDXApplications
{

using namespace QDXApplicationsBusiness;

void CListCtrl::fillProjects(const std::vector<std::wstring>& fileNames, const std::wstring& current)
{
    beginFilling(Content::Projects);
    for (const std::wstring& name : fileNames)
        addEntry(name, name, name == current);
}

void CListCtrl::fillConstructionStages(const Heading::Stages& stages, const std::wstring& currentId)
{
    beginFilling(Content::Stages);
    for (const auto& stage : stages)
        addEntry(CLabelProvider::constructionStageName(*stage), stage->id(), stage->id() == currentId);
}

void CListCtrl::fillTheoreticalProfiles(const ConstructionStage::Profiles& profiles, const std::wstring& currentId,
                                        const std::wstring& stageId)
{
    beginFilling(Content::Profiles);
    addEntry(CLabelProvider::tokenDashedText(Text::AllProfiles), stageId, /*selected=*/false);
    for (const auto& profile : profiles)
        addEntry(profile->name(), profile->id(), profile->id() == currentId);
}

// Comes before the first addEntry of each filling; rows or ids left over would shift the pairing.
void CListCtrl::beginFilling(Content content)
{
    RemoveAllRows();
    m_ids.clear();
    m_content = content;
}

void CListCtrl::addEntry(const StringC& text, const std::wstring& id, bool selected)
{
    const int row = AddRow();
    SetCellText(0, row, text);
    m_ids.push_back(id);
    if (selected)
        SetSelectedRow(row);
}

std::wstring CListCtrl::selectedId(Content content) const
{
    const int row = GetSelectedRow();
    // The bounds matter when no row is selected: a row of -1 gives an empty id, not an access
    // outside m_ids.
    return content == m_content && row >= 0 && row < std::ssize(m_ids) ? m_ids[row] : std::wstring();
}

} // namespace QDXApplications
