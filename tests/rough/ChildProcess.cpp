/*
 * Starts a program with its standard output tied to a pipe, reads that output line by line, and
 * ends the program with SIGKILL. What is already in the pipe can still be read after kill(), until
 * readLine() returns nothing.
 */
#include "tests/rough/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>
#include <utility>

namespace QDX::Testing
{

ChildProcess::ChildProcess(std::vector<std::string> arguments)
{
    std::vector<char*> words(arguments.size() + 1);
    for (std::size_t index = 0; index < arguments.size(); ++index)
        words[index] = arguments[index].data();

    std::array<int, 2> ends{};
    // The program inherits neither end as such; the copy that adddup2 makes as its standard output
    // loses the flag and stays open.
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    const auto [readEnd, writeEnd] = ends;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, writeEnd, STDOUT_FILENO);
    const int error = posix_spawn(&m_id, words.front(), &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // As long as this process held a write end, the reader would never see the end of the output.
    close(writeEnd);
    if (error != 0)
    {
        close(readEnd);
        throw std::runtime_error("cannot start " + arguments.front());
    }
    m_output = fdopen(readEnd, "r");
}

ChildProcess::~ChildProcess()
{
    kill();
    std::fclose(m_output);
}

std::optional<std::string> ChildProcess::readLine()
{
    std::string line;
    // A last line without its line break, as a kill may leave, is dropped.
    for (int byte = 0; (byte = std::fgetc(m_output)) != '\n'; line += static_cast<char>(byte))
        if (byte == EOF)
            return std::nullopt;
    return line;
}

bool ChildProcess::kill()
{
    // The id is given up first, so a second call, as from the destructor, signals nobody and
    // returns false. A program that ended by itself is still reaped, but its status shows no
    // signal.
    const pid_t id = std::exchange(m_id, 0);
    int status = 0;
    return id != 0 && ::kill(id, SIGKILL) == 0 && waitpid(id, &status, 0) == id && WIFSIGNALED(status) &&
           WTERMSIG(status) == SIGKILL;
}

} // namespace QDX::Testing
