#pragma once

#include "host/simulator/Simulator.h"
#include "platform/base/Angles.h"
#include "platform/base/StorageManager.h"
#include "platform/database/DatabaseManager.h"
#include "platform/instrument/TpsFacade.h"
#include "tests/support/Files.h"

#include <optional>

namespace QDX::Testing
{

constexpr double gon(double angle)
{
    return GeoMath::ConvertAngleToRadians(angle);
}

/// The sample tunnel without noise.
inline Host::Site quietTunnel()
{
    static const Host::Site kTunnel = Host::readSite(exampleFile("sites/tunnel"));
    Host::Site site = kTunnel;
    site.noise = {};
    return site;
}

/// The instrument and its jobs on a fresh state, for tests that need no host. Link QDXSimulator.
struct SimulatedInstrument
{
    TemporaryFolder state;
    Common::MountC memory{Common::StorageInternal, state.path()};
    Host::Simulator simulator{quietTunnel()};
    ABL::DatabaseManagerC jobs{state.path() / "jobs", simulator.site().controlPoints};
    /// Emplace it again to switch the instrument off and on.
    std::optional<TpsFacade> instrument{std::in_place, simulator};

    ODM::DbDatabaseC& currentJob() { return *jobs.GetDatabase(ABL::Job::Current); }
};

} // namespace QDX::Testing
