#pragma once

#include <string>

namespace QDXApplications
{

/// A plain-text log for the surveyor's records. Each line is appended on its own, so a flat battery loses none.
///
/// Texts and the file name are UTF-8; lines end with CR LF.
class CLogFile
{
public:
    enum Flag : unsigned
    {
        Enabled = 1,
        TimePrefix = 2,
        TagPrefix = 4
    };

    CLogFile() = default;
    /// The log of that name in a folder that ends with a separator, with the time and a tag before each line.
    static CLogFile stamped(const std::wstring& folder, const std::string& name);

    void setFlags(unsigned set, unsigned clear = 0) { m_flags = (m_flags | set) & ~clear; }
    /// Whether any flag of the mask is set.
    bool isFlagSet(unsigned mask) const { return (m_flags & mask) != 0; }
    void setFileName(const std::string& path) { m_fileName = path; }
    void setTag(const std::string& tag) { m_tag = tag; }

    /// False, with none of it in the file, when the line does not fit. A disabled log writes nothing and answers true.
    bool writeLine(const std::string& text) const;
    /// A line of asterisks, without time and tag.
    bool writeSeparator() const;

private:
    bool write(const std::string& line) const;

    unsigned m_flags = Enabled;
    std::string m_fileName;
    std::string m_tag;
};

} // namespace QDXApplications
