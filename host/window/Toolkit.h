#pragma once

#include <QApplication>
#include <array>
#include <string>

namespace QDX::Host
{

/// Qt, for as long as this lives; one at a time. Its remarks go to the trace.
class Toolkit
{
public:
    using NoDisplayHandler = void (*)();

    /// Qt aborts the process when it cannot reach a display. Just before, `onNoDisplay` may end it in a better way.
    explicit Toolkit(NoDisplayHandler onNoDisplay = nullptr);
    ~Toolkit();

private:
    QtMessageHandler m_formerHandler;
    std::string m_name = "qdx-host";
    std::array<char*, 2> m_arguments{m_name.data(), nullptr};
    int m_argumentCount = 1;
    QApplication m_application{m_argumentCount, m_arguments.data()};
};

} // namespace QDX::Host
