#pragma once

#include "applications/resources/Text.h"
#include "business/model/Heading.h"
#include "platform/gui/ListMultiColCtrl.h"

namespace QDXApplications
{

/// A list of project files, construction stages or design profiles that knows what each row stands for.
///
/// Filling it selects the last row whose id is the given one, or none. What is asked for is empty unless a row of
/// that kind is selected.
class CListCtrl : public GUI::ListMultiColCtrlC
{
public:
    void setHeading(const Caption& text) { SetHeading(text); }

    void fillProjects(const std::vector<std::wstring>& fileNames, const std::wstring& current);
    void fillConstructionStages(const QDXApplicationsBusiness::Heading::Stages& stages, const std::wstring& currentId);
    /// The first row stands for the whole stage, with the id `stageId`, and is never selected beforehand.
    void fillTheoreticalProfiles(const QDXApplicationsBusiness::ConstructionStage::Profiles& profiles,
                                 const std::wstring& currentId, const std::wstring& stageId);

    std::wstring selectedProjectFileName() const { return selectedId(Content::Projects); }
    std::wstring selectedConstructionStageId() const { return selectedId(Content::Stages); }
    std::wstring selectedTheoreticalProfileId() const { return selectedId(Content::Profiles); }

private:
    enum class Content
    {
        Projects,
        Stages,
        Profiles
    };

    void beginFilling(Content content);
    void addEntry(const StringC& text, const std::wstring& id, bool selected);
    std::wstring selectedId(Content content) const;

    Content m_content = Content::Projects;
    std::vector<std::wstring> m_ids;
};

} // namespace QDXApplications
