/*
 * Shows the latest screen state in a window and turns keys, typed text, clicks and wheel turns
 * into inputs for the host. It never calls the host itself: every input goes out through the
 * function given to the constructor. Painting also renews the click targets, so a click is judged
 * by the picture last painted.
 */
#include "host/window/ScreenWidget.h"

#include "host/Host.h"
#include "host/window/ScreenPainter.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>

using GUI::Key;

namespace QDX::Host
{
namespace
{

std::optional<Key> controlKeyOf(int qtKey)
{
    static const std::map<int, Key> kKeys{{Qt::Key_Return, Key::Enter},
                                          {Qt::Key_Enter, Key::Enter},
                                          {Qt::Key_Escape, Key::Esc},
                                          {Qt::Key_Tab, Key::Tab},
                                          {Qt::Key_Backspace, Key::Backspace},
                                          {Qt::Key_Left, Key::Left},
                                          {Qt::Key_Right, Key::Right},
                                          {Qt::Key_Up, Key::Up},
                                          {Qt::Key_Down, Key::Down}};
    // Relies on Qt numbering F1 to F12 in sequence. A key that is not found here is treated as
    // text by the caller.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return GUI::FunctionKeyAt(qtKey - Qt::Key_F1);
    const auto key = kKeys.find(qtKey);
    return key == kKeys.end() ? std::nullopt : std::optional(key->second);
}

} // namespace

ScreenWidget::ScreenWidget(std::function<void(Input)> post) : m_post(std::move(post))
{
    // The size is fixed so that mouse positions and the targets of paintScreen share the same
    // pixels.
    setFixedSize(kScreenSize);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
}

void ScreenWidget::setState(GUI::ScreenState state)
{
    m_state = std::move(state);
    // Only asks for a repaint; until it comes, the old targets stay in force along with the old
    // picture.
    update();
}

void ScreenWidget::press(Key key)
{
    m_post([key](Host& host) { host.pressKey(key); });
}

void ScreenWidget::type(const QString& text)
{
    // Going through UTF-32 makes one key of a character that takes two QChars. Control characters
    // are dropped.
    for (const char32_t character : text.toStdU32String())
        if (QChar::isPrint(character))
            press(Key{static_cast<int>(character)});
}

void ScreenWidget::keyPressEvent(QKeyEvent* event)
{
    if (const std::optional<Key> key = controlKeyOf(event->key()))
    {
        // A finger that rests on F1 must not confirm one page after another.
        const bool isCommand = GUI::IsFunctionKey(*key) || key == Key::Enter || key == Key::Esc;
        if (!isCommand || !event->isAutoRepeat())
            press(*key);
        return;
    }
    type(event->text());
}

void ScreenWidget::inputMethodEvent(QInputMethodEvent* event)
{
    type(event->commitString());
}

void ScreenWidget::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    m_targets = paintScreen(painter, m_state);
}

void ScreenWidget::mousePressEvent(QMouseEvent* event)
{
    // Searched from the back, because a later target lies over an earlier one.
    const auto target =
        std::find_if(m_targets.rbegin(), m_targets.rend(),
                     [&](const Target& candidate) { return candidate.area.contains(event->position().toPoint()); });
    if (event->button() == Qt::LeftButton && target != m_targets.rend())
        m_post(target->input);
}

void ScreenWidget::wheelEvent(QWheelEvent* event)
{
    constexpr int kNotch = QWheelEvent::DefaultDeltasPerStep;
    // Fine-grained wheels send less than a notch at a time, so the rest is carried over: three
    // turns of 50 make 150, which gives one Up and leaves 30.
    for (m_wheelTurn += event->angleDelta().y(); m_wheelTurn >= kNotch; m_wheelTurn -= kNotch)
        press(Key::Up);
    for (; m_wheelTurn <= -kNotch; m_wheelTurn += kNotch)
        press(Key::Down);
}

} // namespace QDX::Host
