#pragma once

#include "host/window/Theme.h"

#include <QPainter>
#include <QRect>
#include <functional>
#include <vector>

namespace QDX::Host
{

class Host;

/// Something the surveyor does.
using Input = std::function<void(Host&)>;

/// A place on the screen, and what a click there does. A later one lies over an earlier one.
struct Target
{
    QRect area;
    Input input;
};

struct TextStyle
{
    int size = Theme::kNormalText;
    QColor colour = Theme::kText;
    Qt::Alignment alignment = Qt::AlignLeft;
    QFont::Weight weight = QFont::Normal;
};

/// The few strokes that the whole screen is made of. It also collects what can be clicked.
class Canvas
{
public:
    explicit Canvas(QPainter& painter);

    QPainter& painter() { return m_painter; }

    void box(const QRect& area, QColor fill, QColor outline = Qt::transparent);
    /// One line, centred in height. What is too long is set smaller, and only then cut.
    void text(const QRect& area, const QString& text, const TextStyle& style);
    /// Lines that wrap, centred in height.
    void paragraph(const QRect& area, const QString& text, const TextStyle& style);
    static int paragraphHeight(const QString& text, int size, int width);
    /// An arrowhead that points along `direction`, whose length is its size.
    void chevron(QPointF centre, QPointF direction, QColor colour);
    /// At the right edge of `area`, unless all of `total` is shown.
    void scrollBar(const QRect& area, int first, int shown, int total);

    void addTarget(const QRect& area, Input input) { m_targets.push_back({area, std::move(input)}); }
    std::vector<Target> takeTargets() { return std::move(m_targets); }

private:
    QPainter& m_painter;
    std::vector<Target> m_targets;
};

/// `area` less a margin on the left and on the right.
inline QRect inset(const QRect& area, int margin = Theme::kMargin)
{
    return area.adjusted(margin, 0, -margin, 0);
}

/// Cuts a strip off the top of `area`.
inline QRect takeTop(QRect& area, int height)
{
    const QRect strip(area.left(), area.top(), area.width(), height);
    area.setTop(area.top() + height);
    return strip;
}

inline QRect takeLeft(QRect& area, int width)
{
    const QRect strip(area.left(), area.top(), width, area.height());
    area.setLeft(area.left() + width);
    return strip;
}

inline QRect takeRight(QRect& area, int width)
{
    area.setRight(area.right() - width);
    return {area.right() + 1, area.top(), width, area.height()};
}

} // namespace QDX::Host
