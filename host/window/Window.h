#pragma once

#include "host/Console.h"
#include "host/window/Canvas.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QWidget>
#include <deque>

namespace QDX::Host
{

class ScreenWidget;
class TelescopePanel;

/// The instrument on the desk: its screen and its telescope, in real time. Closing it stops the loop.
///
/// Qt's events only queue inputs; passTime carries them out. So Qt is never entered twice, however many message
/// boxes are open.
class Window : public QWidget, public Console
{
public:
    /// Needs a Toolkit that outlives it.
    explicit Window(Host& host);

    void passTime(std::optional<Time> until) override;
    void redraw() override;
    bool saveScreenshot(const GUI::ScreenState& screen, const std::filesystem::path& file) override;

private:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    void post(Input input);
    void awaitInput(std::optional<Time> until);
    Time realTime() const;

    Host& m_host;
    ScreenWidget* m_screen;
    TelescopePanel* m_telescope;
    std::deque<Input> m_inputs;
    QEventLoop m_waiting;
    Time m_timeAtOpening = HALTools::LoopC::Instance().Now();
    QElapsedTimer m_sinceOpening;
    QElapsedTimer m_sinceShown;
};

} // namespace QDX::Host
