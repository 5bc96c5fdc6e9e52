#pragma once

#include "host/simulator/Site.h"
#include "platform/gui/ScreenState.h"
#include "tests/rough/Dice.h"
#include "tests/rough/Errands.h"

#include <deque>

namespace QDX::Testing
{

/// Makes up the inputs of someone who reads the screen, has heard how the work is done, and cares for none of it.
class Monkey
{
public:
    Monkey(unsigned seed, const Host::Site& site);

    /// The next line of its script. The screen may refuse it.
    std::string next(const GUI::ScreenState& screen, bool instrumentBusy);
    /// Takes an errand on, after those it has.
    void send(const Errand& errand);
    /// A key that leads towards the home screen.
    static std::string wayOut(const GUI::ScreenState& screen);

private:
    using Row = GUI::ScreenState::Row;

    std::string nextOfErrand(bool instrumentBusy);
    std::string whim(const GUI::ScreenState& screen);
    std::string offeredKey(const GUI::ScreenState& screen);
    std::string anyKey();
    std::string wait();
    std::string aim();
    std::string workContent(const GUI::ScreenState& screen);
    std::string edit(const Row& field);
    std::string number(const Row& field);
    std::string typeByKeys(const StringC& text);

    Dice m_dice;
    const Host::Site& m_site;
    std::deque<std::string> m_plan;
    int m_waited = 0;
    int m_whimsLeft = 0;
};

} // namespace QDX::Testing
