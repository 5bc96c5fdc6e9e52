/*
 * Lays out a page of fields and text lines, scrolls it to the focus and paints it. All heights are
 * worked out before anything is drawn, because the scroll depends on where the focused row ends
 * up. A row that is being typed in shows its caret, and one whose choices are open gets a list
 * painted last, over its neighbours. Clicks go to the screen as a field, a key or a value.
 */
#include "host/window/RowPainter.h"

#include "host/window/ListPainter.h"
#include "platform/gui/Screen.h"

#include <QFontMetrics>
#include <algorithm>

using GUI::FieldMode;
using GUI::ScreenC;
using Row = GUI::ScreenState::Row;
using namespace QDX::Host::Theme;

namespace QDX::Host
{
namespace
{

constexpr int kLowestRow = 31;
constexpr int kHighestRow = 50;
constexpr int kRowGap = 2;
constexpr int kValueWidth = 410;
constexpr int kUnitWidth = 44;
constexpr double kChevronSize = 6.0;
constexpr double kValueSizePerRowHeight = 0.56;

struct Sizes
{
    int row = 0;
    int caption = 0;
    int value = 0;
};

// Rows share the height evenly within the limits, and `rowCount` must not be zero. Twelve rows in
// 284 pixels would get 23 each, so they are raised to 31 and the page scrolls. Captions grow with
// the values, but only up to kLargeText.
Sizes sizesFor(int rowCount, int height)
{
    const int row = std::clamp(height / rowCount, kLowestRow, kHighestRow);
    const int value = std::max(kNormalText, static_cast<int>(row * kValueSizePerRowHeight));
    return {row, std::min(value, kLargeText), value};
}

/// A line of text wraps only where there is room to spare; otherwise it is set smaller.
int heightOf(const Row& row, const Sizes& sizes, int width)
{
    if (row.fieldId || sizes.row < kHighestRow)
        return sizes.row;
    return std::max(sizes.row, Canvas::paragraphHeight(toQt(row.text), sizes.caption, width) + kMargin);
}

QRect valueBoxOf(QRect rowArea)
{
    return takeRight(rowArea, kValueWidth).adjusted(0, kRowGap, 0, -kRowGap);
}

void paintEditedText(Canvas& canvas, const QRect& area, const Row& row, int cursor, int size)
{
    QPainter& painter = canvas.painter();
    const QFontMetrics metrics(font(size));
    const QString text = toQt(row.text);
    const int width = metrics.horizontalAdvance(text);
    const int caret = metrics.horizontalAdvance(toQt(row.text.Wide().substr(0, cursor)));
    // Once the caret would pass the right edge, the text slides left just far enough. With 300
    // pixels of room and the caret at 320, it moves by 320 + 2 - 300 = 22, and the two pixels of
    // the caret end at the edge.
    const int left = area.left() - std::max(0, caret + kRowGap - area.width());
    const int top = area.center().y() - metrics.height() / 2;

    painter.save();
    // This clip hides what slides out of the field; restore() brings back the one paintRows has
    // set.
    painter.setClipRect(area);
    if (row.textSelected)
        painter.fillRect(left, top, width, metrics.height(), kFocus);
    painter.fillRect(left + caret, top, kRowGap, metrics.height(), kFocus);
    // The extra width stops Canvas::text from shrinking or cutting the text, which would put it
    // out of step with the caret and selection measured above.
    canvas.text({left, area.top(), width + kMargin, area.height()}, text,
                {size, row.textSelected ? kBackground : kText});
    painter.restore();
}

void paintField(Canvas& canvas, const QRect& area, const Row& row, int id, const Sizes& sizes)
{
    const bool disabled = row.mode == FieldMode::Disabled;
    const bool editable = row.mode == FieldMode::Editable;
    // On a field with choices, `cursor` means that its list is open and which row is selected
    // there, not a place in the text.
    const bool typing = row.cursor && !row.choices;
    const QRect box = valueBoxOf(area);
    const QColor quiet = disabled ? kDisabled : kCaption;

    canvas.text(inset(area.adjusted(0, 0, -kValueWidth, 0)), toQt(row.caption),
                {sizes.caption, row.focused ? kFocus : quiet});
    if (editable)
    {
        canvas.box(box, typing ? kBackground : kPanel, row.focused ? kFocus : kRaised);
        // The whole row takes the click, caption included.
        canvas.addTarget(area, [id](Host&) { ScreenC::ClickField(id); });
    }
    else
    {
        // Without a box, a rule leads the eye from the caption to its value.
        canvas.painter().fillRect(inset(area).adjusted(0, area.height() - 1, 0, 0), kPanel);
    }

    QRect value = inset(box);
    // A field with choices keeps this space even when it is not editable and shows no chevron.
    const QRect tail = row.choices || !row.unit.IsEmpty() ? takeRight(value, kUnitWidth) : QRect();
    if (row.choices && editable)
        canvas.chevron(QRectF(tail).center() + QPointF(kMargin, 0.0), {0.0, kChevronSize}, kCaption);
    canvas.text(tail, toQt(row.unit), {kNormalText, quiet, Qt::AlignRight});

    if (typing)
        return paintEditedText(canvas, value, row, row.cursor.value_or(0), sizes.caption);
    // Numbers stand to the right, so that their decimals line up.
    const Qt::Alignment alignment = row.isNumber ? Qt::AlignRight : Qt::AlignLeft;
    // A number without a unit leaves the unit's space empty, so that it ends where the numbers
    // with units end.
    if (row.isNumber && row.unit.IsEmpty())
        takeRight(value, kUnitWidth);
    if (row.text.IsEmpty())
        canvas.text(value, row.isNumber ? "– – –" : "", {sizes.value, kDisabled, alignment});
    else if (row.isNumber)
        canvas.text(value, toQt(row.text), {sizes.value, disabled ? kDisabled : kText, alignment, QFont::Bold});
    else
        canvas.text(value, toQt(row.text), {sizes.caption, disabled ? kDisabled : kText});
}

/// Over the other fields, as near to its own as `bounds` allow.
void paintOpenChoices(Canvas& canvas, const QRect& bounds, const QRect& rowArea, const Row& row)
{
    if (!row.fieldId || !row.choices || !row.cursor)
        return;
    GUI::ScreenState::List list{{}, {}, *row.cursor};
    std::vector<int> values;
    for (const auto& [value, text] : *row.choices)
    {
        values.push_back(value);
        list.rows.push_back({text});
    }

    constexpr int kFrame = 2 * kRowGap;
    // As many choices as fit whole. In an area 318 pixels high that is (318 - 8) / 40 = 7;
    // paintList shows the rest by pages.
    const int shown = std::min(static_cast<int>(values.size()), (bounds.height() - 2 * kFrame) / kListRow);
    QRect area = valueBoxOf(rowArea);
    area.setHeight(shown * kListRow + 2 * kFrame);
    // The list opens downwards from the top of its own field and is pushed up only if it would
    // pass the lower edge. Its height never exceeds that of `bounds`, so it does not then stick
    // out at the top.
    area.moveBottom(std::min(area.bottom(), bounds.bottom()));

    // Added before the rows of the list and after the fields, so a click beside the list closes it
    // instead of reaching a field underneath.
    canvas.addTarget(bounds, [](Host&) { ScreenC::PressKey(GUI::Key::Esc); });
    canvas.box(area, kRaised, kFocus);
    paintList(canvas, area.marginsRemoved(QMargins() + kFrame), list,
              [&](int index) -> Input
              {
                  // The id and value are copied, because `row` and `values` may be gone when the
                  // click is handled. What is entered is the number of the choice, not its text.
                  return [id = *row.fieldId, value = StringC::Format("%d", values[index])](Host&)
                  { ScreenC::EnterValue(id, value); };
              });
}

} // namespace

void paintRows(Canvas& canvas, const QRect& area, const std::vector<Row>& rows)
{
    if (rows.empty())
        return;
    const Sizes sizes = sizesFor(static_cast<int>(rows.size()), area.height());
    QRect free = inset(area);
    std::vector<QRect> places;
    places.reserve(rows.size());
    // The width has to match that of the paragraph painted below, which is also inset twice;
    // otherwise the measured height would not fit the wrapped lines.
    for (const Row& row : rows)
        places.push_back(takeTop(free, heightOf(row, sizes, inset(inset(area)).width())));

    // The row below the focus stays in sight, to be clicked and to show that there is more.
    const auto focus = std::ranges::find_if(rows, &Row::focused) - rows.begin();
    const bool hasFocus = focus < std::ssize(rows);
    const QRect& lowest = places[hasFocus ? std::min(focus + 1, std::ssize(rows) - 1) : 0];
    // With twelve rows of 31 pixels in an area of 284 and the focus on the tenth, the eleventh
    // ends 341 pixels down, so the page moves up by 57. Without a focus the first row counts, and
    // the page stays at its top.
    const int scroll = std::max(0, lowest.bottom() - area.bottom());

    canvas.painter().save();
    canvas.painter().setClipRect(area);
    for (std::size_t index = 0; index < rows.size(); ++index)
    {
        const Row& row = rows[index];
        const QRect place = places[index].translated(0, -scroll);
        // Skipping a hidden row also keeps its click target off the screen.
        if (!place.intersects(area))
            continue;
        if (row.fieldId)
            paintField(canvas, place, row, *row.fieldId, sizes);
        else if (place.height() > sizes.row || sizes.row == kHighestRow)
            canvas.paragraph(inset(place), toQt(row.text), {sizes.caption});
        else
            canvas.text(inset(place), toQt(row.text), {sizes.caption});
    }
    // Here the bar counts pixels instead of rows; `free` now begins where the last row ends, which
    // gives the full height.
    canvas.scrollBar(area, scroll, area.height(), free.top() - area.top());
    if (hasFocus)
        paintOpenChoices(canvas, area, places[focus].translated(0, -scroll), rows[focus]);
    canvas.painter().restore();
}

} // namespace QDX::Host
