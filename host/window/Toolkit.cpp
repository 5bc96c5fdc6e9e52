#include "host/window/Toolkit.h"

#include "host/window/ScreenPainter.h"
#include "host/window/Window.h"
#include "platform/base/Trace.h"

#include <QApplication>
#include <clocale>
#include <iostream>

namespace QDX::Host
{
namespace
{

constexpr const char* kPlatformVariable = "QT_QPA_PLATFORM";

/// Standard error is for the reason of a failure; Qt's remarks go to the trace.
void onQtMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message)
{
    Utilities::TracePrintf("Qt: %s", message.toStdWString());
    if (type == QtFatalMsg)
        std::cerr << message.toStdString() << '\n';
}

/// Qt, for as long as this lives.
class Toolkit
{
public:
    Toolkit()
    {
        // Qt adopts the user's locale, whose decimal comma must not get into logs and lists.
        std::setlocale(LC_NUMERIC, "C");
    }

    ~Toolkit() { qInstallMessageHandler(m_formerHandler); }

private:
    QtMessageHandler m_formerHandler = qInstallMessageHandler(onQtMessage);
    std::string m_name = "qdx-host";
    std::array<char*, 2> m_arguments{m_name.data(), nullptr};
    int m_argumentCount = 1;
    QApplication m_application{m_argumentCount, m_arguments.data()};
};

class OffscreenConsole : public HeadlessConsole
{
public:
    bool saveScreenshot(const GUI::ScreenState& screen, const std::filesystem::path& file) override
    {
        if (!m_toolkit)
        {
            qputenv(kPlatformVariable, "offscreen");
            m_toolkit.emplace();
        }
        return saveAsPng(screen, file);
    }

private:
    std::optional<Toolkit> m_toolkit;
};

/// The toolkit comes first, so that it outlives the window.
class DesktopWindow : private Toolkit, public Window
{
public:
    using Window::Window;
};

} // namespace

bool hasDisplay()
{
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", kPlatformVariable},
                               [](const char* variable) { return !qEnvironmentVariableIsEmpty(variable); });
}

std::unique_ptr<Console> openWindow(Host& host)
{
    return std::make_unique<DesktopWindow>(host);
}

std::unique_ptr<Console> openHeadlessConsole()
{
    return std::make_unique<OffscreenConsole>();
}

} // namespace QDX::Host
