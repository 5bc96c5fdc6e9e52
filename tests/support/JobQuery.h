#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace QDX::Testing
{

/// Asks a job as the office would, with the sqlite3 program: a line for each row, its columns joined by '|'.
/// Throws when the query fails.
std::vector<std::string> queryJob(const std::filesystem::path& job, const std::string& sql);

} // namespace QDX::Testing
