#pragma once

#include <filesystem>

namespace QDX::Host
{

/// The library of the field applications. It stays loaded to the end of the process.
class PlugIn
{
public:
    /// Throws std::runtime_error if the file cannot be loaded or lacks the entry point.
    explicit PlugIn(const std::filesystem::path& file);

    /// Starts the application unless it is running: at first through the entry point, later by its command.
    void start();

private:
    using EntryPoint = int (*)(int, int);

    EntryPoint m_entryPoint = nullptr;
    bool m_hasRun = false;
};

} // namespace QDX::Host
