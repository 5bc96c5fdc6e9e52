/*
 * Chooses the rows of the three measuring pages, the common part and the refreshing being left to
 * CSetoutDlgJobBase. The first page goes by the job type and shows differences, the second shows
 * axis or grid values, and the third shows the grid point whatever the type. The rows are fixed in
 * OnInit, so a job of another type needs new pages.
 */
#include "applications/setout/panel/JobPages.h"

#include "applications/setout/measuring/CSOMeasJob.h"

#include <stdexcept>

namespace QDXApplications
{

namespace
{

namespace DeviationsField
{
// Identifiers start at 2 because the base class gives 1 to the prism height. They must differ
// within a page, but the three pages reuse the same numbers.
enum : int
{
    StationingDifference = 2,
    Offset1Difference = 3,
    Offset2Difference = 4,
    EastDifference = 5,
    NorthDifference = 6,
    HeightDifference = 7,
    Stationing = 8,
    Offset1 = 9,
    Offset2 = 10,
    Height = 11
};
} // namespace DeviationsField

namespace MeasuredField
{
enum : int
{
    Stationing = 2,
    Offset1 = 3,
    Offset2 = 4,
    East = 5,
    North = 6,
    Height = 7
};
} // namespace MeasuredField

namespace GridField
{
enum : int
{
    East = 2,
    North = 3,
    Height = 4
};
} // namespace GridField

} // namespace

void CSetoutDlgJob1::OnInit()
{
    // The base comes first, so that the design line, the status line and the prism height stand
    // above the rows added next.
    CSetoutDlgJobBase::OnInit();
    showControlsByJobType();
}

void CSetoutDlgJob1::showControlsByJobType()
{
    namespace Field = DeviationsField;
    // Each case but the last adds differences for the two values the job prescribes, then one
    // measured value that it leaves open. With stationing and offset 2 given, for instance, offset
    // 1 is free and is shown as measured.
    switch (job().getStandaloneJobType())
    {
    case StandaloneJobType::StationingAndOffset2:
        addDifference(Coordinate::Stationing, Field::StationingDifference);
        addDifference(Coordinate::AxisOffset2, Field::Offset2Difference);
        return addMeasured(Coordinate::AxisOffset1, Field::Offset1);
    case StandaloneJobType::StationingAndHeight:
        addDifference(Coordinate::Stationing, Field::StationingDifference);
        addDifference(Coordinate::Height, Field::HeightDifference);
        return addMeasured(Coordinate::AxisOffset1, Field::Offset1);
    case StandaloneJobType::StationingAndOffset1:
        addDifference(Coordinate::Stationing, Field::StationingDifference);
        addDifference(Coordinate::AxisOffset1, Field::Offset1Difference);
        return addMeasured(Coordinate::AxisOffset2, Field::Offset2);
    case StandaloneJobType::AxisOffsets:
        addDifference(Coordinate::AxisOffset1, Field::Offset1Difference);
        addDifference(Coordinate::AxisOffset2, Field::Offset2Difference);
        return addMeasured(Coordinate::Stationing, Field::Stationing);
    case StandaloneJobType::EastAndNorth:
        addDifference(Coordinate::East, Field::EastDifference);
        addDifference(Coordinate::North, Field::NorthDifference);
        return addMeasured(Coordinate::Height, Field::Height);
    case StandaloneJobType::LineOffsets:
        // No rows of its own: the page keeps the design line, with both line offsets, and the
        // status.
        return;
    }
    // The cases all return, so this is reached only by a value that is no enumerator.
    throw std::runtime_error("invalid job type");
}

void CSetoutDlgJob2::OnInit()
{
    CSetoutDlgJobBase::OnInit();
    // A job by east and north is judged in the grid, so its page shows grid values; the other
    // types, line offsets included, get stationing and both offsets.
    if (job().getStandaloneJobType() == StandaloneJobType::EastAndNorth)
    {
        addMeasured(Coordinate::East, MeasuredField::East);
        addMeasured(Coordinate::North, MeasuredField::North);
        addMeasured(Coordinate::Height, MeasuredField::Height);
    }
    else
    {
        addMeasured(Coordinate::Stationing, MeasuredField::Stationing);
        addMeasured(Coordinate::AxisOffset1, MeasuredField::Offset1);
        addMeasured(Coordinate::AxisOffset2, MeasuredField::Offset2);
    }
}

void CSetoutDlgJob3::OnInit()
{
    CSetoutDlgJobBase::OnInit();
    addMeasured(Coordinate::East, GridField::East);
    addMeasured(Coordinate::North, GridField::North);
    addMeasured(Coordinate::Height, GridField::Height);
}

} // namespace QDXApplications
