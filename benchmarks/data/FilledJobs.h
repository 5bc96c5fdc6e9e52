/*
 * Provides job databases of a chosen size for benchmarks. Points are stored one by one, numbered
 * from a running count, and grouped into profiles. The first request for a size fills an original
 * folder that is kept for the rest of the process; each object then works on its own copy, so what
 * one benchmark adds does not reach the next.
 */
#pragma once

#include "data/job/JobDbAccess.h"
#include "platform/database/DatabaseManager.h"
#include "tests/support/Files.h"

namespace QDXApplicationsData
{

constexpr int kPointsPerProfile = 61;
constexpr int kLargeJob = 100'000;

/// A point with its records, as a scan stores it.
inline void storePoint(JobDbAccess& access, int count)
{
    // Counts 0 to 60 give position 1 with numbers 1 to 61, and count 61 gives position 2 with
    // number 1. The last point of the large job, count 99999, is number 21 of position 1640.
    const int position = count / kPointsPerProfile + 1;
    const int number = count % kPointsPerProfile + 1;
    ODM::DbDatabaseC& job = ABL::RequireCurrentJob();

    ODM::DbTransactionC transaction;
    transaction.Begin();
    const ODM::DbTechnicalPointRefC point = job.CreateTechnicalPoint(StringC::Format("KRB_%d_1_%d", position, number),
                                                                     SDI::PointC({2684566.8, 1171713.4, 621.7}));
    // The application, position and measurement records are written once per profile, with its
    // first point; the other 60 add only their own attributes.
    if (number == 1)
    {
        access.setApplicationInstance(job.CreateApplication("Scan", 0, JobDbAccess::kApplicationId, 0));
        access.storePosInfoAttributes(point, position, TPosMethod::OwnSetup, "", TMeasMethod::VerticalProfile, "",
                                      false);
        access.storeMeasInfoAttributes(point, 1, 1, "", position);
    }
    access.storeTalveroMeasPointAttributes(point, 1, number, "", false, TCorrection::None, 0.0);
    transaction.Commit();
}

/// A copy of the jobs with so many points, which are slow to fill and so are filled only once.
struct FilledJobs : QDX::Testing::TemporaryFolder
{
    explicit FilledJobs(int points)
    {
        // Static, so the originals outlive the single objects and are shared by all of them, keyed
        // by the number of points.
        static std::map<int, TemporaryFolder> originals;
        // Makes a folder only if this size is new; otherwise the earlier one comes back and the
        // filling is skipped.
        const auto [original, isNew] = originals.try_emplace(points);
        if (isNew)
            fill(original->second.path(), points);
        std::filesystem::copy(original->second.path(), path());
    }

    static void fill(const std::filesystem::path& folder, int points)
    {
        // Local to this function, so the manager is gone before the constructor copies the folder.
        const ABL::DatabaseManagerC jobs(folder, {});
        JobDbAccess access;
        ODM::DbTransactionC transaction;
        // One transaction spans the whole filling, around the one that storePoint opens for each
        // point.
        transaction.Begin();
        for (int count = 0; count < points; ++count)
            storePoint(access, count);
        access.findHighestPosNumber();
        transaction.Commit();
    }
};

} // namespace QDXApplicationsData
