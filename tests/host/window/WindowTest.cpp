/*
 * Checks how a map drawing is fitted into a pixel area and how long its scale bar gets, and then
 * works a complete window without a display. The fixture starts an application with a recording
 * controller, and its work method plays a list of steps, one each time a short timer fires, before
 * it closes the window. The steps send Qt events to the widget in the middle of the window, and
 * the test compares the resulting control values and recorded calls.
 */
#include "host/window/Window.h"

#include "host/window/MapPainter.h"
#include "host/window/ScreenPainter.h"
#include "host/window/ScreenWidget.h"
#include "host/window/Toolkit.h"
#include "platform/base/Timer.h"
#include "platform/gui/ComboLineCtrl.h"
#include "platform/gui/Screen.h"
#include "tests/fixture/Probes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

using namespace std::chrono_literals;
using namespace QDX::Host;
using namespace QDX::Testing;

// The marker counts towards the extent, which is 10 wide and 8 high. The scale is the smaller of
// 800 / 10 and 240 / 8, so 30 pixels per unit: the height is filled and the 300 pixels of width
// are centred, from 250 to 550.
TEST(Map, IsFittedAtEqualScaleWithYUp)
{
    GUI::Drawing drawing;
    drawing.strokes.push_back({{{-5.0, -1.0}, {5.0, 3.0}}});
    drawing.markers.push_back({{0.0, 7.0}});

    const QTransform toPixels = fitDrawing(drawing, {0.0, 0.0, 800.0, 240.0});

    EXPECT_EQ(toPixels.map(QPointF(0.0, 7.0)), QPointF(400.0, 0.0));
    EXPECT_EQ(toPixels.map(QPointF(5.0, -1.0)), QPointF(550.0, 240.0));
    // A drawing no larger than a point has no extent to divide by, yet its transform must remain
    // invertible.
    EXPECT_TRUE(fitDrawing({{}, {{}}}, {0.0, 0.0, 800.0, 240.0}).isInvertible());
}

TEST(Map, HasAScaleBarOfRoundLength)
{
    // The length is the largest 1, 2 or 5 times a power of ten that fits the room: 0.19 gives 0.1
    // because 0.2 would be too long.
    for (const auto& [room, length] : {std::pair{0.19, 0.1}, {1.0, 1.0}, {4.9, 2.0}, {99.0, 50.0}})
        EXPECT_DOUBLE_EQ(roundLength(room), length);
}

namespace
{

/// A real window without a display, worked through Qt's own events.
class Desk : public testing::Test
{
protected:
    Desk()
    {
        // Must be set before the toolkit is made, because Qt chooses its platform when the
        // application object is constructed. That is why toolkit and window are optionals filled
        // in here.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        m_toolkit.emplace();
        m_window.emplace(m_host);
        auto application = std::make_unique<GUI::ApplicationC>();
        m_controller = &application->AddController(1, std::make_unique<ControllerProbe>("a", 1));
        GUI::AppManagerC::Instance().RunApplication(std::move(application));
        // Drops the calls recorded during start-up, so that a test sees just those it caused.
        takeCalls();
    }

    // Valid until the window closes; closing destroys the controller.
    GUI::BaseDialogC& dialog() { return *m_controller->dialogs[1]; }
    Window& window() { return m_window.value(); }

    /// Takes one step each time the window has come to rest, and then closes it.
    void work(const std::vector<std::function<void()>>& steps)
    {
        auto next = steps.begin();
        HALTools::TimerC rest;
        const auto takeStep = [&]
        {
            // Makes the window lay out and paint what the last step changed before the next one
            // acts on it.
            window().grab();
            if (next == steps.end())
                window().close();
            else
                (*next++)();
            rest.StartOnce(1ms);
        };
        OBS::ObserverC observer(takeStep);
        observer.Attach(rest.GetSubject());
        rest.StartOnce(1ms);
        m_host.run(window(), [&] { m_host.passTime(); });
    }

    // Mouse positions are relative to this child widget, not to the window. The event is handled
    // before sendEvent returns, so a temporary is enough.
    void send(QEvent&& event) { QApplication::sendEvent(window().childAt(window().rect().center()), &event); }

    auto key(int code, const QString& text = {}, bool held = false)
    {
        // Captures copies, since the step runs later, inside work.
        return [=, this] { send(QKeyEvent(QEvent::KeyPress, code, {}, text, held)); };
    }

    auto compose(const QString& text)
    {
        return [=, this]
        {
            QInputMethodEvent event;
            event.setCommitString(text);
            send(std::move(event));
        };
    }

    auto click(double x, double y)
    {
        return [=, this] { send(QMouseEvent(QEvent::MouseButtonPress, {x, y}, {x, y}, Qt::LeftButton, {}, {})); };
    }

private:
    // The order matters: the host uses the folder's path, and destruction runs backwards, so the
    // window goes before the toolkit and both before the host.
    TemporaryFolder m_state;
    Host m_host{readSite(exampleFile("sites/shaft")), {{}, m_state.path()}, std::nullopt};
    std::optional<Toolkit> m_toolkit;
    std::optional<Window> m_window;
    ControllerProbe* m_controller = nullptr;
};

} // namespace

TEST_F(Desk, IsWorkedByMouseAndKeyboardAndClosesTheApplications)
{
    auto& choice = dialog().AddCtrl(std::make_unique<GUI::ComboLineCtrlC>(GUI::InputType::List)).GetListInput();
    choice.AddItem(0, "No");
    choice.AddItem(7, "Yes");
    auto& name = dialog().AddCtrl(std::make_unique<GUI::ComboLineCtrlC>(GUI::InputType::Text)).GetTextInput();
    // Runs as the last step, while the controls still exist.
    const auto check = [&]
    {
        EXPECT_EQ(choice.GetValue(), 7);
        EXPECT_EQ(name.GetText(), "üé");
    };

    work({click(600, 75), click(600, 120), click(600, 125), key(Qt::Key_Udiaeresis, "ü"), compose("é"), key(Qt::Key_F2),
          key(Qt::Key_F2, {}, true), click(200, 415), check});

    // The F2 press, its held repeat and the click at (200, 415) give two F2 calls between them.
    EXPECT_THAT(takeCalls(),
                testing::ElementsAre("a F2", "a F2", "a1 deactivate", "a deactivate", "a destroyed", "a1 destroyed"));
}
