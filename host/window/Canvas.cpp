/*
 * Turns the shapes and texts of the screen into QPainter calls, in the colours and fonts of the
 * theme. One canvas is handed from painter to painter while a screen is drawn; it holds a
 * reference to the QPainter and gathers the click targets as they go. Each stroke sets the pen,
 * brush or font it needs, so it does not depend on what was drawn before it.
 */
#include "host/window/Canvas.h"

#include <QFontMetrics>
#include <algorithm>

namespace QDX::Host
{
namespace
{

constexpr double kLineWidth = 2.0;
constexpr int kSmallestText = 13;
constexpr int kScrollBarWidth = 4;
constexpr int kShortestThumb = 16;

} // namespace

Canvas::Canvas(QPainter& painter) : m_painter(painter)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

void Canvas::box(const QRect& area, QColor fill, QColor outline)
{
    constexpr double kHalfLine = kLineWidth / 2.0;
    // Without a visible outline the pen takes the fill colour, so the box still reaches its full
    // size. A pen is centred on its path; the inset by half a line keeps the stroke inside `area`.
    m_painter.setPen(QPen(outline.alpha() > 0 ? outline : fill, kLineWidth));
    m_painter.setBrush(fill);
    m_painter.drawRoundedRect(QRectF(area).adjusted(kHalfLine, kHalfLine, -kHalfLine, -kHalfLine), Theme::kCornerRadius,
                              Theme::kCornerRadius);
}

void Canvas::text(const QRect& area, const QString& text, const TextStyle& style)
{
    QFont font = Theme::font(style.size, style.weight);
    while (font.pixelSize() > kSmallestText && QFontMetrics(font).horizontalAdvance(text) >= area.width())
        font.setPixelSize(font.pixelSize() - 1);
    m_painter.setFont(font);
    m_painter.setPen(style.colour);
    m_painter.drawText(area, static_cast<int>(style.alignment | Qt::AlignVCenter) | Qt::TextSingleLine,
                       QFontMetrics(font).elidedText(text, Qt::ElideRight, area.width()));
}

void Canvas::paragraph(const QRect& area, const QString& text, const TextStyle& style)
{
    m_painter.setFont(Theme::font(style.size, style.weight));
    m_painter.setPen(style.colour);
    m_painter.drawText(area, static_cast<int>(style.alignment | Qt::AlignVCenter) | Qt::TextWordWrap, text);
}

int Canvas::paragraphHeight(const QString& text, int size, int width)
{
    return QFontMetrics(Theme::font(size)).boundingRect(QRect(0, 0, width, 0), Qt::TextWordWrap, text).height();
}

void Canvas::chevron(QPointF centre, QPointF direction, QColor colour)
{
    const QPointF across(-direction.y(), direction.x());
    // The tip lies half of `direction` beyond the centre and the ends as far behind it. A
    // direction of (0, 6) gives ends at (±6, -3) and a tip at (0, 3).
    const QPointF base = centre - direction / 2.0;
    m_painter.setPen(QPen(colour, kLineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_painter.drawPolyline(QPolygonF({base - across, base + direction, base + across}));
}

void Canvas::scrollBar(const QRect& area, int first, int shown, int total)
{
    if (shown >= total)
        return;
    const int left = area.right() - 2 * kScrollBarWidth + 1;
    const int length = std::max(kShortestThumb, area.height() * shown / total);
    // The early return keeps the divisor above zero. `first` is capped because a last page may be
    // short: with 12 rows, 5 to a page and `first` at 10, it counts as 7 and the thumb ends at the
    // bottom.
    const int top = area.top() + (area.height() - length) * std::min(first, total - shown) / (total - shown);
    m_painter.fillRect(left, area.top(), kScrollBarWidth, area.height(), Theme::kRaised);
    m_painter.fillRect(left, top, kScrollBarWidth, length, Theme::kCaption);
}

} // namespace QDX::Host
