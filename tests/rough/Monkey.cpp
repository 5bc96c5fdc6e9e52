/*
 * Makes up the script lines of a random user, one for each call of next(), from a seed and the
 * current screen. Lines waiting in m_plan go first. Once it is empty, the main menu deals a new
 * allowance of whims and perhaps an errand; whims then draw on what the screen offers, and when
 * the allowance is spent wayOut() leads back. All chance comes from m_dice, so the same seed, site
 * and screens give the same lines, and one draw more or less changes all that follow.
 */
#include "tests/rough/Monkey.h"

#include <algorithm>

namespace QDX::Testing
{

using GUI::ScreenState;

namespace
{

constexpr const char* kMainMenu = "QDX Tunnel Surveying";
/// After so many whims at most it makes for the main menu, or it would spend the shift in one corner.
constexpr int kMostWhims = 120;
/// How often an errand waits five seconds for an instrument that may never rest.
constexpr int kPatience = 6;

// Kept as text, so that the parser meets them too: 1,5 has a decimal comma, 3e9 exceeds 32 bits
// and 1e19 a signed 64-bit integer, and 1e155 is a fine double whose square overflows.
constexpr std::array kOddNumbers{"0",      "-0",    "1e-300",  "-1e-300",  "5e-324", "1e-9", "0.0001",
                                 "-0.001", "100",   "200",     "300",      "400",    "-400", "399.99999",
                                 "50",     "-50",   "1000",    "2000",     "1e6",    "3e9",  "-3e9",
                                 "1e19",   "1e155", "1.7e308", "-1.7e308", "1,5"};
constexpr std::array kOddWholeNumbers{"0", "-1", "1", "2", "3", "4", "7", "100", "65536", "2147483647", "-2147483648"};
// Words and forms that a number parser may take or refuse, format directives, a path, SQL, and a
// character that needs two units in UTF-16.
constexpr std::array kOddTexts{"",           "nan",  "inf", "-",     "1e999",   "1.2.3",
                               "0x10",       "%s%n", "{}{", "Süd→𝄞", "../../x", "';DROP TABLE fields;--",
                               "99999999999"};

bool isMainMenu(const ScreenState& screen)
{
    return screen.title == kMainMenu && !screen.menu.empty() && !screen.message;
}

std::string functionKey(int index)
{
    return "key F" + std::to_string(index + 1);
}

} // namespace

// The site is held by reference and must outlive the monkey.
Monkey::Monkey(unsigned seed, const Host::Site& site) : m_dice(seed), m_site(site) {}

void Monkey::send(const Errand& errand)
{
    m_plan.insert(m_plan.end(), errand.begin(), errand.end());
}

std::string Monkey::wayOut(const ScreenState& screen)
{
    // The function keys are looked at only under a message. A question that offers Yes first gets
    // F1; everything else gets Esc.
    return screen.message && screen.functionKeys.front() == "Yes" ? "key F1" : "key Esc";
}

std::string Monkey::next(const ScreenState& screen, bool instrumentBusy)
{
    if (m_plan.empty() && isMainMenu(screen))
    {
        // At least one whim is left here, so the main menu itself is never answered by wayOut().
        // The allowance is dealt anew on every call that finds the main menu and no plan.
        m_whimsLeft = 1 + m_dice.below(kMostWhims);
        if (!m_dice.oneIn(3))
            send(m_dice.oneOf(measuringErrands()));
    }
    if (!m_plan.empty())
        return nextOfErrand(instrumentBusy);
    // Home costs no whim, and Esc would lead no further from here.
    if (screen.title == "Home")
        return m_dice.oneOf({"start", "key F1", "key Esc", "wait 1000"});
    return m_whimsLeft-- > 0 ? whim(screen) : wayOut(screen);
}

std::string Monkey::nextOfErrand(bool instrumentBusy)
{
    const bool waits = m_plan.front() == "wait";
    // The entry stays in the plan while this returns. An idle instrument gets one wait of five
    // seconds, a busy one up to six, 30 seconds in all; m_waited then stands at kPatience and the
    // errand goes on, busy or not.
    if (waits && (m_waited == 0 || instrumentBusy) && m_waited++ < kPatience)
        return "wait 5000";

    m_waited = 0;
    // The entry is copied before pop_front() destroys it. A "wait" ends as one more wait of random
    // length, so the next step comes at varying moments.
    const std::string line = waits ? wait() : m_plan.front();
    m_plan.pop_front();
    return line;
}

std::string Monkey::whim(const ScreenState& screen)
{
    // Of 100 whims about 18 wait, 6 aim, 12 press any key, 28 press an offered one and 36 work on
    // the content. Under a message those 36 go to the offered keys as well.
    const int percent = m_dice.below(100);
    if (percent < 18)
        return wait();
    if (percent < 24)
        return aim();
    if (percent < 36)
        return anyKey();
    return percent < 64 || screen.message ? offeredKey(screen) : workContent(screen);
}

std::string Monkey::offeredKey(const ScreenState& screen)
{
    std::vector<std::string> keys;
    for (int index = 0; index < GUI::kFunctionKeyCount; ++index)
        if (!screen.functionKeys[index].IsEmpty())
            keys.push_back(functionKey(index));
    return keys.empty() ? wait() : m_dice.oneOf(keys);
}

std::string Monkey::anyKey()
{
    if (m_dice.oneIn(2))
        return functionKey(m_dice.below(GUI::kFunctionKeyCount));
    return std::string("key ") + m_dice.oneOf({"Enter", "Enter", "Esc", "Esc", "Up", "Down", "Left", "Right", "Tab",
                                               "0", "1", "2", "3", "4", "9", "-", ".", "ß"});
}

std::string Monkey::wait()
{
    // From within a controller's 10 ms, over the turn and the distance of one point, to beyond a countdown.
    return "wait " + std::to_string(m_dice.oneOf({1, 9, 10, 50, 200, 350, 600, 1000, 2500, 7000}));
}

std::string Monkey::aim()
{
    if (m_dice.oneIn(3))
        return "aim " + m_dice.oneOf(m_site.prisms).id.ToStdString();

    const auto angle = [&]
    {
        return m_dice.oneIn(4) ? std::string(m_dice.oneOf({"0", "100", "200", "300", "400", "-1e-14", "1e15"}))
                               : std::to_string(m_dice.between(0.0, 400.0));
    };
    // Drawn in a statement of its own, because the order of two calls within one expression is not
    // fixed and the same seed could give swapped angles.
    const std::string hz = angle();
    return "aim " + hz + " " + angle();
}

std::string Monkey::workContent(const ScreenState& screen)
{
    if (!screen.menu.empty())
        return "choose " + std::to_string(m_dice.oneOf(screen.menu).id);
    if (screen.list && !screen.list->rows.empty())
        return "select " + m_dice.oneOf(screen.list->rows).front().ToStdString();

    std::vector<Row> fields;
    // Rows without an id must go, since edit() takes the value of fieldId without asking.
    std::ranges::copy_if(screen.rows, std::back_inserter(fields),
                         [](const Row& row) { return row.fieldId && row.mode == GUI::FieldMode::Editable; });
    if (fields.empty() || m_dice.oneIn(5))
        return m_dice.oneOf({"key Tab", "key Tab", "key Up", "key Down", "key Enter"});
    return edit(m_dice.oneOf(fields));
}

std::string Monkey::edit(const Row& field)
{
    const std::string set = "set " + std::to_string(field.fieldId.value()) + " ";
    if (field.choices && !field.choices->empty())
        return set + std::to_string(m_dice.oneOf(*field.choices).first);
    // Only keys can leave an edit open, or put into it what the field will refuse.
    if (m_dice.oneIn(12))
        return typeByKeys(m_dice.oneOf(kOddTexts));
    if (field.isNumber)
        return set + number(field);
    return set + (m_dice.oneIn(8) ? std::string(3000, 'W') : m_dice.oneOf(kOddTexts));
}

std::string Monkey::number(const Row& field)
{
    if (field.unit.IsEmpty())
        return m_dice.oneOf(kOddWholeNumbers);
    if (m_dice.oneIn(3))
        return m_dice.oneOf(kOddNumbers);
    if (field.unit == "gon")
        return std::to_string(m_dice.between(-20.0, 400.0));

    // Nonsense is mostly refused at the door; it takes likely values to get any further.
    constexpr double kStationing = 1322.0;
    const std::string caption = field.caption.ToStdString();
    // Captions are matched by part of a word: "tationing" finds it with a capital or a small S. An
    // interval keeps 0 as its likely value and so gets -4 to 6, while a stationing gets 1318 to
    // 1328.
    const auto names = [&](const char* word) { return caption.find(word) != std::string::npos; };
    double likely = 0.0;
    if (names("East"))
        likely = m_site.position.GetEast();
    else if (names("North"))
        likely = m_site.position.GetNorth();
    else if (names("Height") && !names("interval"))
        likely = m_site.position.GetHeight();
    else if (names("tationing") && !names("interval"))
        likely = kStationing;
    return std::to_string(likely + m_dice.between(-4.0, 6.0));
}

// Returns the Enter that comes first and leaves the characters in m_plan for the next calls. The
// plan is empty whenever a whim is drawn, so they follow at once. No closing Enter is planned, and
// spaces are left out.
std::string Monkey::typeByKeys(const StringC& text)
{
    for (const wchar_t character : text.Wide())
        if (character != L' ')
            m_plan.push_back("key " + StringC(std::wstring(1, character)).ToStdString());
    return "key Enter";
}

} // namespace QDX::Testing
