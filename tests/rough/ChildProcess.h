#pragma once

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace QDX::Testing
{

/// A program that runs beside the test, which reads what it prints. It does not outlive this object.
class ChildProcess
{
public:
    /// The program's file comes first. Throws when it cannot be started.
    explicit ChildProcess(std::vector<std::string> arguments);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Waits for it. Nothing once the program has ended and all is read.
    std::optional<std::string> readLine();
    /// Gives it no chance to tidy up. False if it had already ended.
    bool kill();

private:
    pid_t m_id = 0;
    std::FILE* m_output = nullptr;
};

} // namespace QDX::Testing
