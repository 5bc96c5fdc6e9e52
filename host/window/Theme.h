#pragma once

#include "platform/base/StringC.h"

#include <QColor>
#include <QFont>
#include <QString>

/// Light on dark, so that the screen does not blind eyes that are used to the tunnel. Amber means "here you are".
namespace QDX::Host::Theme
{

constexpr QColor kBackground(0x0e, 0x13, 0x19);
constexpr QColor kPanel(0x1b, 0x24, 0x2e);
constexpr QColor kRaised(0x2a, 0x37, 0x45);
/// Round the screen, and the buttons there.
constexpr QColor kHousing(0x2b, 0x31, 0x38);
constexpr QColor kButton(0x45, 0x50, 0x5c);
constexpr QColor kText(0xe8, 0xee, 0xf4);
constexpr QColor kCaption(0xaf, 0xbe, 0xcc);
constexpr QColor kDisabled(0x5f, 0x6e, 0x7d);
constexpr QColor kFocus(0xff, 0xb6, 0x27);
constexpr QColor kError(0xff, 0x63, 0x5a);
constexpr QColor kInformation(0x6c, 0xc4, 0xff);

constexpr int kCornerRadius = 6;
constexpr int kMargin = 12;

/// Sizes in pixels.
constexpr int kSmallText = 14;
constexpr int kNormalText = 18;
constexpr int kLargeText = 21;

inline QFont font(int pixels, QFont::Weight weight = QFont::Normal)
{
    QFont result("DejaVu Sans");
    result.setPixelSize(pixels);
    result.setWeight(weight);
    return result;
}

} // namespace QDX::Host::Theme

namespace QDX::Host
{

inline QString toQt(const StringC& text)
{
    return QString::fromStdWString(text.Wide());
}

} // namespace QDX::Host
