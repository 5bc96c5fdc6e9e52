/*
 * Paints one page of a table and makes each row on it clickable. The heading, if there is one, is
 * cut off the top of the area first, and what remains decides how many rows make a page. Headings
 * and rows share one column width, so they stand under each other.
 */
#include "host/window/ListPainter.h"

#include <algorithm>
#include <numeric>

using namespace QDX::Host::Theme;

namespace QDX::Host
{
namespace
{

constexpr int kListHeading = 30;
constexpr int kGapBelowHeading = 2;

void paintCells(Canvas& canvas, QRect area, const std::vector<StringC>& cells, int columnCount, const TextStyle& style)
{
    const int width = area.width() / columnCount;
    for (const StringC& cell : cells)
        canvas.text(inset(takeLeft(area, width)), toQt(cell), style);
}

} // namespace

void paintList(Canvas& canvas, QRect area, const GUI::ScreenState::List& list,
               const std::function<Input(int row)>& inputFor)
{
    const int total = static_cast<int>(list.rows.size());
    const auto widen = [](int count, const auto& cells) { return std::max(count, static_cast<int>(cells.size())); };
    // The widest of the headings and rows sets the count. It starts from 1, so paintCells never
    // divides by zero; shorter rows leave their last columns blank.
    const int columnCount = std::accumulate(list.rows.begin(), list.rows.end(), widen(1, list.headings), widen);
    if (!list.headings.empty())
    {
        paintCells(canvas, takeTop(area, kListHeading), list.headings, columnCount,
                   {kSmallText, kCaption, Qt::AlignLeft, QFont::Bold});
        canvas.painter().fillRect(takeTop(area, 1), kRaised);
        takeTop(area, kGapBelowHeading);
    }

    // By whole pages: a row must not move from under the pointer when it is clicked.
    const int shown = area.height() / kListRow;
    // Whole division finds the page: with 5 rows to a page, row 7 gives 7 / 5 * 5 = 5. A negative
    // selection counts as row 0. `shown` is a divisor, so the area must have room for at least one
    // row.
    const int first = std::max(list.selectedRow, 0) / shown * shown;
    canvas.scrollBar(area, first, shown, total);
    if (shown < total)
        takeRight(area, kMargin);
    for (int index = first; index < std::min(first + shown, total); ++index)
    {
        const QRect place = takeTop(area, kListRow);
        const bool selected = index == list.selectedRow;
        if (selected)
            canvas.box(place, kFocus);
        paintCells(canvas, place, list.rows[index], columnCount, {kLargeText, selected ? kBackground : kText});
        canvas.addTarget(place, inputFor(index));
    }
}

} // namespace QDX::Host
