#pragma once

#include "business/Export.h"
#include "business/model/Site.h"

#include <memory>
#include <string>
#include <vector>

namespace QDXApplicationsBusiness
{

enum class ProjectSource
{
    ProjectFile = 0,
};

/// A tunnel project as its file describes it. Every list in it keeps the order of the file.
class QDX_BUSINESS_EXPORT Project
{
public:
    using Sites = std::vector<std::shared_ptr<Site>>;

    const std::wstring& name() const { return m_name; }
    void name(const std::wstring& name) { m_name = name; }

    /// Without its folder.
    const std::wstring& fileName() const { return m_fileName; }
    void fileName(const std::wstring& fileName) { m_fileName = fileName; }

    /// The folder of the file, without a closing separator.
    const std::wstring& projectPath() const { return m_projectPath; }
    void projectPath(const std::wstring& path) { m_projectPath = path; }

    ProjectSource projectSource() const { return m_projectSource; }
    void projectSource(ProjectSource source) { m_projectSource = source; }

    const Sites& sites() const { return m_sites; }
    void sites(const Sites& sites) { m_sites = sites; }

    /// The heading the surveyor works in: the first of the first site. Throws when there is none, or when it has no
    /// axis or no construction stage.
    std::shared_ptr<Heading> workingHeading() const;

private:
    std::wstring m_name;
    std::wstring m_fileName;
    std::wstring m_projectPath;
    ProjectSource m_projectSource = ProjectSource::ProjectFile;
    Sites m_sites;
};

} // namespace QDXApplicationsBusiness
