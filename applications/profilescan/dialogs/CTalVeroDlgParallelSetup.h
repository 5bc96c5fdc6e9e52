#pragma once

#include "applications/framework/dialogs/CDialogBase.h"
#include "applications/framework/dialogs/Controls.h"
#include "applications/profilescan/model/CTalVeroParallelSetupUser.h"
#include "applications/profilescan/model/ScanType.h"

namespace QDXApplications
{

/// Where the parallels lie: by offsets from the station, by stationings, or by the stationing list within the range
/// that was given last. F1 closes it only for a series that can be measured; the values are stored either way.
class CTalVeroDlgParallelSetup : public CDialogBaseStandard
{
public:
    CTalVeroDlgParallelSetup(CMainModel* model, ScanType scanType);

    void Refresh() override;
    void StoreValues() override;

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnF1() override;

    void createControls();
    void updateControls();
    void onParallelModeChanged(int event);
    void onBridgeGapChanged(int event);
    /// From the two fields that the mode shows.
    void storeRange(ParallelMode mode);
    /// Into the fields of both modes.
    void showRange();

    bool isRangeOnAxis() const;
    bool hasListedParallel() const;

    CTalVeroParallelSetupUser& setup() const;
    /// A horizontal scan in a tube: its profiles are level planes along the tunnel, which have no stationing.
    bool isTubeScan1() const;
    double stationStationing() const;
    /// Between the heading's stationing and what the surveyor reads, which may be tunnel metres.
    double toShown(double stationing) const;
    double fromShown(const DistanceControl& field) const;

    ScanType m_scanType;
    bool m_tiltedTube;

    std::shared_ptr<DistanceControl> m_station;
    std::shared_ptr<ComboboxControl> m_mode;
    std::shared_ptr<DistanceControl> m_relativeBegin;
    std::shared_ptr<DistanceControl> m_relativeEnd;
    std::shared_ptr<DistanceControl> m_absoluteBegin;
    std::shared_ptr<DistanceControl> m_absoluteEnd;
    std::shared_ptr<DistanceControl> m_interval;
    std::shared_ptr<DistanceControl> m_tolerance;
    std::shared_ptr<BooleanControl> m_useMeasCache;
    std::shared_ptr<BooleanControl> m_bridgeGap;
    std::shared_ptr<DistanceControl> m_gapSpacing;
    OBS::ObserverC m_modeObserver{[this](int event, int) { onParallelModeChanged(event); }};
    OBS::ObserverC m_bridgeGapObserver{[this](int event, int) { onBridgeGapChanged(event); }};
};

} // namespace QDXApplications
