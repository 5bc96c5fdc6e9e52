// Feeds damaged project files to the reader, and calculates with those it accepts. Run it with scripts/fuzz.

#include "business/project/ProjectHelper.h"
#include "calculations/axis/AxisDefinition.h"
#include "tests/support/SampleProjects.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <random>

// Supplied by libFuzzer when the program is linked; it changes bytes without knowing the format.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace
{

using namespace QDXApplicationsBusiness;
using nlohmann::json;
using QDX::Calculations::AxisPoint;
using QDX::Calculations::ENHPoint;

/// A calculation may fail, but one that succeeds must give numbers.
void requireFinite(std::initializer_list<double> values)
{
    // Rejects infinities and NaN. The abort makes libFuzzer report the input as a crash and keep
    // it.
    if (!std::ranges::all_of(values, [](double value) { return std::isfinite(value); }))
        std::abort();
}

// Takes one point from the axis to the grid and back, to the profile and through an offset. The
// way back runs only if the way there succeeded. The final check also covers the results of calls
// that failed, so these must leave finite numbers behind too.
void calculateAt(const ProjectHelper& project, double stationing)
{
    const auto& tunnelmeter = project.tunnelmeterHelper();
    requireFinite({tunnelmeter.internalStngValue(tunnelmeter.displayStngValue(stationing))});

    const auto& scan = project.talveroCalculatorHelper();
    const AxisPoint point(stationing, 3.0, 4.0);
    ENHPoint grid;
    AxisPointCalculationResults back;
    ProfileCalculationResults onProfile;
    AxisPoint moved;
    if (scan.tryCalculateToAbsolute(point, grid))
        scan.tryCalculateAxisPointFullResults(grid, back);
    scan.tryCalculateToProfile(point, onProfile);
    scan.tryApplyRadialOffset(point, 1.0, moved);
    requireFinite({grid.east, grid.north, grid.height, back.axisPoint.stationing, back.axisPoint.horizontalOffset,
                   back.axisPoint.verticalOffset, back.azimuth, back.longitudinalSlope, back.transverseSlope,
                   onProfile.distance, onProfile.derolment, moved.horizontalOffset, moved.verticalOffset});
}

// Calculates in each construction stage at five places along the axis, both ends included, and in
// the middle of each section.
void calculateWith(const std::shared_ptr<Project>& accepted)
{
    ProjectHelper project;
    project.setCurrentStationingCalculationMode(StationingCalculationMode::Tunnelmeter3d);
    project.setProject(accepted);
    const auto axis = project.currentAxis()->axisDefinition();
    for (const auto& stage : project.constructionStages())
    {
        project.setCurrentConstructionStageById(stage->id());
        for (const double share : {0.0, 0.25, 0.52, 0.6, 1.0})
            calculateAt(project, std::lerp(axis->minimumStng2d(), axis->maximumStng2d(), share));
        // The mutator writes numbers up to 2^1023, and the sum of two of those would overflow;
        // std::midpoint avoids that.
        for (const auto& section : stage->theoreticalSectionsDefinition())
            calculateAt(project, std::midpoint(section->startStationing(), section->endStationing()));
    }
}

/// Random bytes seldom leave a file that still parses, so this changes one number, or one element of a list.
void changeOneValue(json& document, std::minstd_rand& random)
{
    // The count must not be zero, as it is the divisor; the loop below therefore stops at an empty
    // list or object.
    const auto pick = [&](std::size_t count) { return static_cast<std::ptrdiff_t>(random() % count); };
    constexpr int kOneListIn = 12;
    json* value = &document["sites"];
    while (value->is_structured() && !value->empty())
    {
        const auto member = std::next(value->begin(), pick(value->size()));
        // At each list on the way down there is a chance of one in twelve to stop and change the
        // list itself, by erasing the element or by inserting a copy of it. The copy goes before
        // an existing element, never behind the last.
        if (value->is_array() && pick(kOneListIn) == 0)
        {
            const json element = *member;
            if (pick(2) == 0)
                value->erase(member);
            else
                value->insert(value->begin() + pick(value->size()), element);
            return;
        }
        // Names lead nowhere: start again rather than spend a run on one.
        value = member->is_string() && pick(kOneListIn) != 0 ? &document["sites"] : &*member;
    }
    // A plan element written as another type, as a design program may write a straight as an arc.
    const json planTypes[] = {"Straight", "Arc", "Clothoid"};
    // The type may be drawn again unchanged. The value is a string either way, so the function
    // then returns at the check for a number.
    if (std::ranges::find(planTypes, *value) != std::end(planTypes))
        *value = planTypes[pick(std::size(planTypes))];
    if (!value->is_number())
        return;

    // Offers steps from 1 down to 2^-49 and sizes up to 2^1023, the largest power of two in a
    // double. An old value of 100 may so become 0, -100, 112.5 or 100 plus a tiny step. A quotient
    // that overflows is written as null by the JSON library.
    const double old = *value;
    const double small = std::ldexp(1.0, -static_cast<int>(pick(50)));
    const double large = std::ldexp(1.0, static_cast<int>(pick(1024)));
    const double others[] = {0.0,         -old,        old + small, old - small, old * small,
                             old / small, old * 1.125, large,       -large,      1.0 / large};
    *value = others[pick(std::size(others))];
}

} // namespace

// libFuzzer calls this in place of its own mutation. The seed is the only source of chance for a
// change of value, so the same input and seed give the same change.
extern "C" __attribute__((visibility("default"))) std::size_t
LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    constexpr unsigned kOneByteMutationIn = 4;
    std::minstd_rand random(seed);
    json document = json::parse(data, data + size, nullptr, /*allow_exceptions=*/false);
    // One call in four changes plain bytes, and so does each input that does not parse or has no
    // sites; contains() is false for a discarded document.
    if (random() % kOneByteMutationIn == 0 || !document.contains("sites"))
        return LLVMFuzzerMutate(data, size, maxSize);

    changeOneValue(document, random);
    // Copies at most maxSize bytes and returns their number, so a longer document is cut off.
    return document.dump().copy(reinterpret_cast<char*>(data), maxSize);
}

// Writes the input to one file, overwritten at each run, because the reader takes a path. A file
// that is refused ends the run quietly; only accepted projects are calculated.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QDX::Testing::TemporaryFolder folder;
    const auto file = folder.path() / "Fuzzed.kvprx";
    QDX::Testing::writeFile(file, {reinterpret_cast<const char*>(data), size});
    if (const auto project = QDX::Testing::readProject(file))
        calculateWith(project);
    return 0;
}
