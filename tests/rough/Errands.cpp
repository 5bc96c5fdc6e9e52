/*
 * Puts scripts together from short pieces: a setup of the station or the way to a task, then the
 * keys that go deeper. The lines build on one another, so a piece fits only where the one before
 * it ends. Some errands are the beginnings of others, and so stop at different depths of the same
 * path.
 */
#include "tests/rough/Errands.h"

namespace QDX::Testing
{
namespace
{

// Works on its own copy of the first, so the pieces can be used again.
Errand operator+(Errand first, const Errand& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Errand automaticSetup()
{
    return {"choose 3", "choose 1", "set 1 1", "set 4 4", "set 6 0.01", "set 7 0.1",
            "key F1",   "choose 2", "key F1",  "wait",    "key F1"};
}

// Fills field 5 with the given value, then aims at the three prisms in turn, with F1 and a wait
// after each.
Errand manualSetup(const std::string& twoFaces)
{
    Errand errand{"choose 3", "choose 1", "set 1 0", "set 4 3", "set 5 " + twoFaces, "key F1", "choose 2"};
    for (const char* prism : {"aim CP22", "aim CP23", "aim CP24"})
        errand = errand + Errand{prism, "key F1", "wait"};
    return errand;
}

Errand scanning(int method)
{
    return {"choose 1", "choose 1", "set 2 " + std::to_string(method), "key F1", "choose 3", "wait"};
}

Errand settingOut(int jobType)
{
    return {"choose 2", "choose 3", "set 1 " + std::to_string(jobType)};
}

// Three errands for kString and six for each of the other two methods make 15.
std::vector<Errand> scanningErrands()
{
    constexpr int kVertical = 0;
    constexpr int kHorizontal = 1;
    constexpr int kString = 2;
    const Errand coarseProfile{"key F3", "set 1 0", "set 2 40", "set 5 1", "key F1", "wait", "key F1", "wait"};
    // Goes on from coarseProfile. Its F4 is also tried alone below, which leaves the fields set
    // here as they were.
    const Errand parallels{"key F4", "set 2 0", "set 3 1", "set 4 2", "set 7 1", "key F1"};

    std::vector<Errand> errands{scanning(kString) + Errand{"key F1", "wait"}, scanning(kString) + Errand{"key F4"},
                                scanning(kString) + Errand{"key F4", "set 2 1", "key F1", "key F1"}};
    for (const int method : {kVertical, kHorizontal})
        for (const Errand& then : {Errand{"key F1"}, coarseProfile + Errand{"key F4"}, coarseProfile + parallels,
                                   coarseProfile + Errand{"key F12"}, coarseProfile + Errand{"key F4", "set 2 2"},
                                   coarseProfile + parallels + Errand{"wait", "key F5", "key F1"}})
            errands.push_back(scanning(method) + then);
    return errands;
}

std::vector<Errand> settingOutErrands()
{
    constexpr int kJobTypes = 6;
    const Errand run{"key F1", "aim 168 95", "key F1"};
    const Errand series{"key F3", "set 6 1", "set 7 1", "key F1"};

    std::vector<Errand> errands;
    // Two errands for each type, the first of which stops once the type is set.
    for (int type = 0; type < kJobTypes; ++type)
    {
        errands.push_back(settingOut(type));
        // Even types go through series first: type 2 sets field 2, then plays series and run,
        // while type 3 goes straight to run.
        errands.push_back(settingOut(type) + Errand{"set 2 1318"} + (type % 2 == 0 ? series + run : run));
    }
    return errands;
}

} // namespace

// The third of the measuring errands is this one without its last F1, wait and Esc.
Errand stationErrand()
{
    return automaticSetup() + Errand{"key F1", "wait", "key F1", "key F1", "wait", "key Esc"};
}

Errand projectErrand()
{
    return {"choose 1", "choose 4", "select kvprx", "key F1", "key F1", "key Esc"};
}

const std::vector<Errand>& measuringErrands()
{
    // Built at the first call and kept, so the returned reference stays good. It holds 8 + 15 + 12
    // = 35 errands.
    static const std::vector<Errand> errands = []
    {
        std::vector<Errand> all{automaticSetup(),
                                automaticSetup() + Errand{"key F1"},
                                automaticSetup() + Errand{"key F1", "wait", "key F1"},
                                manualSetup("0"),
                                manualSetup("1"),
                                {"key Esc"},
                                {"choose 1", "choose 1", "set 1 0", "key F1", "choose 2"},
                                {"choose 2", "choose 1", "set 1 2", "key F1", "choose 2"}};
        for (const std::vector<Errand>& more : {scanningErrands(), settingOutErrands()})
            all.insert(all.end(), more.begin(), more.end());
        return all;
    }();
    return errands;
}

} // namespace QDX::Testing
