/*
 * Composes the whole instrument screen from its state and returns the click targets that belong to
 * the picture. The screen is cut from top to bottom into title, tabs, body, status line and
 * function keys, and each strip is painted by its own function. The body hands over to the painter
 * for a map, a list, a menu or rows, whichever the state calls for. Painting order matters twice:
 * later strokes cover earlier ones, and later targets win the click. The same painting serves a
 * window and a PNG file.
 */
#include "host/window/ScreenPainter.h"

#include "host/Host.h"
#include "host/window/ListPainter.h"
#include "host/window/MapPainter.h"
#include "host/window/RowPainter.h"
#include "platform/gui/Screen.h"

#include <QImage>
#include <QPixmap>
#include <algorithm>

using GUI::ScreenC;
using GUI::ScreenState;
using namespace QDX::Host::Theme;

namespace QDX::Host
{
namespace
{

constexpr int kTitleHeight = 44;
constexpr int kTabsHeight = 34;
constexpr int kSubTitleHeight = 44;
constexpr int kStatusHeight = 28;
constexpr int kKeyHeight = 41;
constexpr int kKeysPerRow = 6;
constexpr int kGap = 4;

// Clicks made here take the same way as the keyboard, through Host::pressKey.
Input keyInput(GUI::Key key)
{
    return [key](Host& host) { host.pressKey(key); };
}

void paintTitle(Canvas& canvas, QRect area, const ScreenState& screen)
{
    constexpr int kBusyWidth = 92;
    constexpr double kBackArrowSize = 8.0;

    canvas.painter().fillRect(area, kPanel);
    // As wide as the title is high, so the arrow has a square to be clicked in.
    const QRect back = takeLeft(area, kTitleHeight);
    canvas.chevron(QRectF(back).center(), {-kBackArrowSize, 0.0}, kCaption);
    canvas.addTarget(back, keyInput(GUI::Key::Esc));

    // Margin and badge are cut off first; the title gets what is left and shrinks to fit it.
    takeRight(area, kMargin);
    if (screen.busy)
    {
        const QRect badge = takeRight(area, kBusyWidth).adjusted(0, 2 * kGap, 0, -2 * kGap);
        canvas.box(badge, kFocus);
        canvas.text(badge, "Busy…", {kSmallText, kBackground, Qt::AlignHCenter, QFont::Bold});
    }
    canvas.text(area, toQt(screen.title), {kLargeText, kText, Qt::AlignLeft, QFont::Bold});
}

// There must be at least one tab, as the width is divided by their number; paintScreen sees to
// that.
void paintTabs(Canvas& canvas, QRect area, const ScreenState& screen)
{
    constexpr int kWidestTab = 200;
    constexpr int kUnderline = 3;

    canvas.painter().fillRect(area, kPanel);
    area = inset(area);
    const int count = static_cast<int>(screen.tabs.size());
    const int width = std::min(kWidestTab, area.width() / count);
    for (int index = 0; index < count; ++index)
    {
        const QRect tab = takeLeft(area, width);
        const bool active = index == screen.activeTab;
        canvas.text(inset(tab).translated(0, -kUnderline), toQt(screen.tabs[index]),
                    {kNormalText, active ? kFocus : kCaption, Qt::AlignHCenter});
        if (active)
            canvas.painter().fillRect(tab.adjusted(0, tab.height() - kUnderline, 0, 0), kFocus);
        canvas.addTarget(tab, [index](Host&) { ScreenC::SelectPage(index); });
    }
}

// The tile is used up from the top: 34 pixels for the digit, 96 for the icon, and the remaining 82
// of 212 for the text.
void paintMenuItem(Canvas& canvas, const QRect& tile, const ScreenState::MenuItem& item, int digit)
{
    constexpr int kIconSize = 96;
    constexpr int kDigitHeight = 34;

    canvas.box(tile, kPanel, item.selected ? kFocus : kPanel);
    QRect inside = inset(tile);
    canvas.text(takeTop(inside, kDigitHeight), QString::number(digit),
                {kSmallText, item.selected ? kFocus : kCaption, Qt::AlignLeft, QFont::Bold});
    QRect icon(0, 0, kIconSize, kIconSize);
    icon.moveCenter(takeTop(inside, kIconSize).center());
    canvas.painter().drawPixmap(icon, QPixmap(QString::fromStdString(item.image.file.string())));
    canvas.paragraph(inside, toQt(item.text), {kNormalText, item.selected ? kFocus : kText, Qt::AlignHCenter});
    canvas.addTarget(tile, [id = item.id](Host&) { ScreenC::ChooseMenuItem(id); });
}

void paintMenu(Canvas& canvas, const QRect& area, const std::vector<ScreenState::MenuItem>& items)
{
    constexpr QSize kLargestTile(230, 212);

    const int count = static_cast<int>(items.size());
    // `items` must not be empty. Three tiles keep their full 230 pixels and stand centred as a
    // strip of 690; with four, each gets a quarter of the width.
    const int width = std::min(kLargestTile.width(), inset(area).width() / count);
    QRect strip(0, 0, count * width, kLargestTile.height());
    strip.moveCenter(area.center());
    for (int index = 0; index < count; ++index)
        paintMenuItem(canvas, inset(takeLeft(strip, width), kMargin / 2), items[index], index + 1);
}

void paintBody(Canvas& canvas, QRect area, const ScreenState& screen)
{
    // Inset twice, like the captions in paintRows and the cells in paintList, so that the
    // sub-title starts in line with them.
    if (!screen.subTitle.IsEmpty())
        canvas.text(inset(inset(takeTop(area, kSubTitleHeight))), toQt(screen.subTitle),
                    {kLargeText, kFocus, Qt::AlignLeft, QFont::Bold});
    // The first that is present wins: a drawing hides a list, a list hides a menu, and rows are
    // painted only when there is none of these.
    if (screen.drawing)
        paintMap(canvas, inset(area, kGap), *screen.drawing);
    else if (screen.list)
        paintList(canvas, inset(area), *screen.list,
                  [](int row) -> Input { return [row](Host&) { ScreenC::SelectListRow(row); }; });
    else if (!screen.menu.empty())
        paintMenu(canvas, area, screen.menu);
    else
        paintRows(canvas, area, screen.rows);
}

std::pair<const char*, QColor> lookOf(GUI::MessageKind kind)
{
    switch (kind)
    {
    case GUI::MessageKind::Error:
        return {"Error", kError};
    case GUI::MessageKind::Warning:
        return {"Warning", kFocus};
    case GUI::MessageKind::Question:
        return {"Question", kFocus};
    case GUI::MessageKind::Information:
        break;
    }
    return {"Information", kInformation};
}

void paintMessage(Canvas& canvas, const QRect& area, const ScreenState::Message& message)
{
    constexpr int kWidth = 620;
    constexpr int kHeadHeight = 48;
    constexpr int kPadding = 24;
    constexpr int kShade = 200;

    canvas.painter().fillRect(area, QColor(0, 0, 0, kShade));
    // The text is measured at 620 - 2 * 24 = 572 pixels, the width it is painted in below. A card
    // that would be higher than the area is cut to it.
    const int textHeight = Canvas::paragraphHeight(toQt(message.text), kLargeText, kWidth - 2 * kPadding);
    QRect card(0, 0, kWidth, std::min(kHeadHeight + textHeight + 2 * kPadding, area.height()));
    card.moveCenter(area.center());

    const auto [heading, colour] = lookOf(message.kind);
    canvas.box(card, kPanel, colour);
    QRect inside = inset(card, kPadding);
    const QRect head = takeTop(inside, kHeadHeight);
    canvas.text(head, heading, {kNormalText, colour, Qt::AlignLeft, QFont::Bold});
    // Zero stands for a message without a number.
    if (message.number != 0)
        canvas.text(head, QString::number(message.number), {kSmallText, kCaption, Qt::AlignRight});
    canvas.painter().fillRect(takeTop(inside, 1), kRaised);
    canvas.paragraph(inside, toQt(message.text), {kLargeText});
}

void paintFunctionKeys(Canvas& canvas, const QRect& area, const ScreenState& screen)
{
    constexpr int kNameSize = 11;
    constexpr int kNameWidth = 24;

    const int width = area.width() / kKeysPerRow;
    for (int index = 0; index < GUI::kFunctionKeyCount; ++index)
    {
        // Keys fill the upper row from the left and then the lower one. F8 has index 7: 7 % 6 = 1
        // and 7 / 6 = 1, so it is the second key of the second row.
        const QRect key(area.left() + index % kKeysPerRow * width + kGap / 2,
                        area.top() + index / kKeysPerRow * kKeyHeight, width - kGap, kKeyHeight - kGap);
        const StringC& caption = screen.functionKeys[index];
        const bool offered = !caption.IsEmpty();
        canvas.box(key, offered ? kRaised : kBackground, offered ? kRaised : kPanel);
        QRect inside = inset(key, kGap);
        canvas.text(takeLeft(inside, kNameWidth), QString("F%1").arg(index + 1),
                    {kNameSize, offered ? kFocus : kDisabled, Qt::AlignHCenter});
        canvas.text(inside, toQt(caption), {kNormalText, kText, Qt::AlignHCenter});
        // A key without a caption is dimmed but still passes its click on, just as the same key on
        // the keyboard does.
        canvas.addTarget(key, keyInput(GUI::FunctionKeyAt(index)));
    }
}

} // namespace

std::vector<Target> paintScreen(QPainter& painter, const ScreenState& screen)
{
    Canvas canvas(painter);
    QRect free({}, kScreenSize);
    painter.fillRect(free, kBackground);

    const QRect title = takeTop(free, kTitleHeight);
    // Without tabs this strip has no height but still marks where the body begins, which the shade
    // behind a message relies on.
    const QRect tabs = takeTop(free, screen.tabs.empty() ? 0 : kTabsHeight);
    // The body takes what the fixed strips leave: 480 - 44 - 28 - 2 * 41 = 326 pixels, or 292 with
    // tabs. Two rows of keys remain in `free` after the status line.
    const QRect body = takeTop(free, free.height() - kStatusHeight - 2 * kKeyHeight);
    const QRect status = takeTop(free, kStatusHeight);

    // The body first: a row that is scrolled half out of sight must not take the clicks of its neighbours.
    paintBody(canvas, body.adjusted(0, 2 * kGap, 0, 0), screen);
    paintTitle(canvas, title, screen);
    if (!screen.tabs.empty())
        paintTabs(canvas, tabs, screen);
    // The shade covers tabs and body only; title, status line and function keys stay bright.
    if (screen.message)
        paintMessage(canvas, QRect(tabs.topLeft(), body.bottomRight()), *screen.message);
    canvas.text(inset(status), toQt(screen.status), {kNormalText - 1, kInformation});
    paintFunctionKeys(canvas, inset(free, kGap), screen);
    return canvas.takeTargets();
}

bool saveAsPng(const ScreenState& screen, const std::filesystem::path& file)
{
    // A new QImage has undefined pixels; paintScreen fills all of it first.
    QImage image(kScreenSize, QImage::Format_RGB32);
    {
        // The painter must be finished before the image is saved, hence the inner block. The
        // targets are of no use here and are dropped.
        QPainter painter(&image);
        paintScreen(painter, screen);
    }
    return image.save(QString::fromStdString(file.string()), "PNG");
}

} // namespace QDX::Host
