/*
 * Draws a plan in metres, fitted to a rectangle of pixels, with a grid and a scale bar. One
 * transform made from the bounds of the drawing places everything, and its scale also decides the
 * length of the bar and the spacing of the grid. Points are mapped before they are painted, rather
 * than through the QPainter's own transform, so line widths and mark sizes stay in pixels at any
 * scale.
 */
#include "host/window/MapPainter.h"

#include <algorithm>
#include <cmath>

using GUI::Drawing;

namespace QDX::Host
{
namespace
{

constexpr QColor kPaper(0xd9, 0xdf, 0xe3);
constexpr QColor kGrid(0xc5, 0xcd, 0xd3);
constexpr QColor kGrey(0x6b, 0x75, 0x7e);
constexpr QColor kOrange(0xe8, 0x6a, 0x00);
constexpr QColor kBlue(0x0b, 0x57, 0xc2);
constexpr QColor kRed(0xd0, 0x1c, 0x1c);

/// A lone point is shown with this much round it, in metres.
constexpr double kSmallestExtent = 2.0;
constexpr int kPadding = 16;
constexpr double kLongestScaleBar = 110.0;
constexpr double kDotRadius = 2.75;
constexpr double kMarkRadius = 8.0;
constexpr double kBoldLine = 2.25;
constexpr double kThinLine = 1.25;

QPointF toQt(Drawing::Point point)
{
    return {point.x, point.y};
}

QPolygonF toQt(const Drawing::Stroke& stroke)
{
    QPolygonF points;
    for (const Drawing::Point point : stroke.points)
        points << toQt(point);
    return points;
}

// Grey lines are thin; any colour other than grey and orange comes out as a bold black line.
QPen penFor(GUI::Colour colour)
{
    if (colour == GUI::Colour::Grey)
        return {kGrey, kThinLine};
    return {colour == GUI::Colour::Orange ? kOrange : QColor(Qt::black), kBoldLine, Qt::SolidLine, Qt::RoundCap};
}

// Ring and diamond are hollow and use the red pen set before the switch. Dot and cross replace it,
// so a new symbol that sets no pen will be red.
void paintMarker(QPainter& painter, QPointF at, GUI::Symbol symbol)
{
    const QPointF right(kMarkRadius, 0.0);
    const QPointF down(0.0, kMarkRadius);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kRed, kBoldLine));
    switch (symbol)
    {
    case GUI::Symbol::Diamond:
        painter.drawPolygon(QPolygonF({at - right, at - down, at + right, at + down}));
        break;
    case GUI::Symbol::Ring:
        painter.drawEllipse(at, kMarkRadius, kMarkRadius);
        break;
    case GUI::Symbol::Dot:
        painter.setPen(Qt::NoPen);
        painter.setBrush(kBlue);
        painter.drawEllipse(at, kDotRadius, kDotRadius);
        break;
    case GUI::Symbol::Cross:
        painter.setPen(QPen(Qt::black, kThinLine));
        painter.drawLines({QLineF(at - right, at + right), QLineF(at - down, at + down)});
        break;
    }
}

/// Squares of the scale bar's length, through the origin.
void paintGrid(QPainter& painter, const QRectF& area, QPointF origin, double spacing)
{
    const auto forEachLine = [&](double through, double from, double to, const auto& draw)
    {
        // The first line at or after `from` that is a whole number of spacings away from
        // `through`, which may lie outside the area. std::fmod keeps the sign of its first
        // argument, hence the second round: for 30 seen from 100 with spacing 50, -70 gives -20,
        // then 30, so the first line is at 130.
        const double first = from + std::fmod(std::fmod(through - from, spacing) + spacing, spacing);
        for (int line = 0; first + line * spacing < to; ++line)
            draw(first + line * spacing);
    };
    painter.setPen(QPen(kGrid, 1.0));
    forEachLine(origin.x(), area.left(), area.right(),
                [&](double x) { painter.drawLine(QLineF(x, area.top(), x, area.bottom())); });
    forEachLine(origin.y(), area.top(), area.bottom(),
                [&](double y) { painter.drawLine(QLineF(area.left(), y, area.right(), y)); });
}

void paintScaleBar(Canvas& canvas, const QRect& area, double metres, double pixels)
{
    const QPointF start(area.left() + kPadding, area.bottom() - kPadding);
    const QPointF end = start + QPointF(pixels, 0.0);
    const QPointF tick(0.0, -kMarkRadius);
    canvas.painter().setPen(QPen(Qt::black, kBoldLine, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    canvas.painter().drawPolyline(QPolygonF({start + tick, start, end, end + tick}));
    // The label's rectangle reaches from 24 pixels above the bar to 4 above it, between the two
    // ticks.
    canvas.text(QRectF(start + tick - QPointF(0.0, kPadding), end + tick / 2.0).toRect(),
                QString::number(metres) + " m", {Theme::kSmallText, Qt::black, Qt::AlignHCenter, QFont::Bold});
}

} // namespace

QTransform fitDrawing(const Drawing& drawing, const QRectF& area)
{
    QPolygonF points;
    for (const Drawing::Stroke& stroke : drawing.strokes)
        points << toQt(stroke);
    for (const Drawing::Marker& marker : drawing.markers)
        points << toQt(marker.point);

    // The smallest extent keeps a single point, or a line straight along an axis, from dividing by
    // zero. A drawing of 10 by 5 metres in 400 by 300 pixels gets min(40, 60) = 40 pixels to the
    // metre.
    const QRectF bounds = points.boundingRect();
    const double scale = std::min(area.width() / std::max(bounds.width(), kSmallestExtent),
                                  area.height() / std::max(bounds.height(), kSmallestExtent));
    // The last call acts on a point first: the middle of the drawing moves to the origin, is
    // scaled with y turned upwards, and then moves to the middle of the area.
    return QTransform()
        .translate(area.center().x(), area.center().y())
        .scale(scale, -scale)
        .translate(-bounds.center().x(), -bounds.center().y());
}

double roundLength(double metres)
{
    // `metres` must be above zero for the logarithm. For 37 the power is 10; 50 is too long and 20
    // fits, so the result is 20. For 15 neither fits and the power itself, 10, is given.
    const double power = std::pow(10.0, std::floor(std::log10(metres)));
    for (const double factor : {5.0, 2.0})
        if (factor * power <= metres)
            return factor * power;
    return power;
}

void paintMap(Canvas& canvas, const QRect& area, const Drawing& drawing)
{
    QPainter& painter = canvas.painter();
    const QTransform toPixels = fitDrawing(drawing, area.marginsRemoved(QMargins() + kPadding));
    // m11 is the number of pixels to a metre. At 40 the bar may be 2.75 metres long, which rounds
    // down to 2 metres, or 80 pixels.
    const double barMetres = roundLength(kLongestScaleBar / toPixels.m11());
    const double barPixels = barMetres * toPixels.m11();

    canvas.box(area, kPaper);
    // An unset QPointF is (0, 0), so this is where the origin of the drawing falls. Paper and grid
    // go first, since all that follows must lie over them.
    paintGrid(painter, area, toPixels.map(QPointF()), barPixels);
    for (const Drawing::Stroke& stroke : drawing.strokes)
    {
        painter.setPen(penFor(stroke.colour));
        painter.drawPolyline(toPixels.map(toQt(stroke)));
    }
    for (const Drawing::Marker& marker : drawing.markers)
        paintMarker(painter, toPixels.map(toQt(marker.point)), marker.symbol);
    paintScaleBar(canvas, area, barMetres, barPixels);
}

} // namespace QDX::Host
