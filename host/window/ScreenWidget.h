#pragma once

#include "host/window/Canvas.h"
#include "platform/gui/ScreenState.h"

#include <QWidget>

namespace QDX::Host
{

/// Shows a state of the screen, and turns keys, clicks and the wheel into inputs.
class ScreenWidget : public QWidget
{
public:
    explicit ScreenWidget(std::function<void(Input)> post);

    const GUI::ScreenState& state() const { return m_state; }
    void setState(GUI::ScreenState state);

    void keyPressEvent(QKeyEvent* event) override;

private:
    /// An accent and its letter arrive here, as one character.
    void inputMethodEvent(QInputMethodEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    /// Tab leafs through the pages.
    bool focusNextPrevChild(bool /*next*/) override { return false; }

    void press(GUI::Key key);
    void type(const QString& text);

    std::function<void(Input)> m_post;
    GUI::ScreenState m_state;
    std::vector<Target> m_targets;
    int m_wheelTurn = 0;
};

} // namespace QDX::Host
