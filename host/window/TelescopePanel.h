#pragma once

#include "host/window/Canvas.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLayout;

namespace QDX::Host
{

/// What stands beside the screen: Hz, V and the laser, and the hand that turns the telescope.
class TelescopePanel : public QWidget
{
public:
    TelescopePanel(Host& host, std::function<void(Input)> post);

    void refresh();

private:
    QLayout* makeReadings();
    QLayout* makeDrives();
    QLayout* makeAngleEntry();
    QLayout* makePrismChoice();

    Host& m_host;
    std::function<void(Input)> m_post;
    QLabel* m_hz = nullptr;
    QLabel* m_v = nullptr;
    QLabel* m_laser = nullptr;
    QLabel* m_activity = nullptr;
};

} // namespace QDX::Host
