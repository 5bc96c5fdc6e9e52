#pragma once

#include "host/window/Canvas.h"
#include "platform/gui/Drawing.h"

#include <QTransform>

namespace QDX::Host
{

/// From metres to pixels: the same scale both ways, y up, with all of the drawing centred in `area`.
QTransform fitDrawing(const GUI::Drawing& drawing, const QRectF& area);

/// The longest of 1, 2 and 5 times a power of ten that is no longer than `metres`.
double roundLength(double metres);

void paintMap(Canvas& canvas, const QRect& area, const GUI::Drawing& drawing);

} // namespace QDX::Host
