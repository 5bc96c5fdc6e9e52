/*
 * Runs the loop's clock in real time and feeds it the user's inputs. Widgets hand their inputs to
 * post(), which queues them and ends the wait. Each passTime carries out one queued input or, if
 * there is none, shows the current state and sleeps in m_waiting. During a long callback, redraw()
 * paints without handling events.
 */
#include "host/window/Window.h"

#include "host/Host.h"
#include "host/window/ScreenPainter.h"
#include "host/window/ScreenWidget.h"
#include "host/window/TelescopePanel.h"
#include "platform/gui/Hourglass.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>

using namespace std::chrono_literals;
using HALTools::LoopC;

namespace QDX::Host
{
namespace
{

/// A callback shorter than this is never seen half done.
constexpr Time kPatience = 100ms;
/// Qt counts a timer's milliseconds in an int.
constexpr Time kLongestSleep = 1h;

} // namespace

Window::Window(Host& host)
    : m_host(host),
      m_screen(new ScreenWidget(std::bind_front(&Window::post, this))),
      m_telescope(new TelescopePanel(host, std::bind_front(&Window::post, this)))
{
    setWindowTitle("QDX");
    setPalette(QPalette(Theme::kButton, Theme::kHousing));
    auto* row = new QHBoxLayout(this);
    row->setSizeConstraint(QLayout::SetFixedSize);
    row->addWidget(m_screen);
    row->addWidget(m_telescope);
    m_screen->setFocus();
    m_sinceOpening.start();
    m_sinceShown.start();
    show();
}

void Window::passTime(std::optional<Time> until)
{
    if (m_inputs.empty())
        return awaitInput(until);
    const Input input = std::move(m_inputs.front());
    // Removed before it runs, because an input may itself lead back into passTime, which must then
    // find the next one.
    m_inputs.pop_front();
    input(m_host);
}

void Window::awaitInput(std::optional<Time> until)
{
    m_screen->setState(m_host.screen());
    m_telescope->refresh();

    QTimer alarm;
    alarm.setTimerType(Qt::PreciseTimer);
    connect(&alarm, &QTimer::timeout, &m_waiting, &QEventLoop::quit);
    // Without a due time the alarm stays off and only an input or closing ends the sleep. A time
    // already past gives 0 ms; one three hours ahead wakes after one hour, with the clock advanced
    // only that far.
    if (until)
        alarm.start(std::clamp(*until - realTime(), 0ms, kLongestSleep));
    m_waiting.exec();

    LoopC::Instance().AdvanceTo(realTime());
    m_sinceShown.restart();
}

void Window::redraw()
{
    const bool takesLong = m_sinceShown.hasExpired(kPatience.count());
    const bool becomesBusy = GUI::HourglassC::IsShown() && !m_screen->state().busy;
    if (!takesLong && !becomesBusy)
        return;
    // Within the first 100 ms only the hourglass is added to the state already shown, so a
    // half-finished screen stays hidden.
    GUI::ScreenState state = takesLong ? m_host.screen() : m_screen->state();
    state.busy = GUI::HourglassC::IsShown();
    m_screen->setState(std::move(state));
    // Paints at once; update() would wait for an event loop that is not running now.
    m_screen->repaint();
    m_sinceShown.restart();
}

bool Window::saveScreenshot(const GUI::ScreenState& screen, const std::filesystem::path& file)
{
    return saveAsPng(screen, file);
}

void Window::keyPressEvent(QKeyEvent* event)
{
    // "Stop" must work even while an angle is being typed beside the screen.
    if (event->key() >= Qt::Key_F1 && event->key() <= Qt::Key_F12)
        m_screen->keyPressEvent(event);
}

void Window::closeEvent(QCloseEvent* /*event*/)
{
    LoopC::Instance().Stop();
    // Stop() alone would go unnoticed until the sleep ended.
    m_waiting.quit();
}

void Window::post(Input input)
{
    m_inputs.push_back(std::move(input));
    m_screen->setFocus();
    m_waiting.quit();
}

Time Window::realTime() const
{
    // On the loop's scale: opened at 5000 ms, the window reads 7000 ms two seconds later.
    return m_timeAtOpening + Time(m_sinceOpening.elapsed());
}

} // namespace QDX::Host
