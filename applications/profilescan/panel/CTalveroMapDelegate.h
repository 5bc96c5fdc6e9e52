#pragma once

#include "applications/framework/geometry/CTunnelPoint.h"
#include "platform/map/GeospatialViewCtrl.h"

#include <optional>
#include <vector>

namespace QDXApplicationsBusiness
{
class TheoreticalProfile;
}

namespace QDXApplications
{

class CMainModel;
struct CTalveroDirevalResult;

/// Draws the cross-section on a map: the design profile, the measured points, and the point in question.
///
/// The map is in metres from the axis, to the right and up. Each point is turned about the axis by the cross slope at
/// its own stationing, so that the tunnel stands on the screen as it stands in the rock.
class CTalveroMapDelegate
{
public:
    explicit CTalveroMapDelegate(CMainModel* model) : m_model(*model) {}

    /// Empties the view and marks the axis on it. Every drawing needs a view, and that view must still exist.
    void attachView(GSV::GeospatialViewCtrlC* control);
    bool isAttached() const { return m_view != nullptr; }

    /// Whether redraw shows the whole running profile or only its last point. Leaves just the design profile drawn.
    void setShowCachedPoints(bool show);
    /// For a scan: the last measured point with its correction, and the design profile at its stationing.
    void redraw();

    /// For a re-evaluation: the cached points with the first one selected, and the design profile at its stationing.
    void redrawWithSelection();
    void setSelectedIndex(int index) { m_selectedIndex = index; }
    void clearSelectedIndex() { m_selectedIndex = 0; }
    /// Whether drawSelectedPoint marks a crossing of the record, if there is one, in place of a cached point.
    void setUseRecord(bool use) { m_useRecord = use; }
    /// The record is not copied.
    void setRecord(const CTalveroDirevalResult* record) { m_record = record; }
    void clearRecord() { m_record = nullptr; }
    void setShowFirstOfRecord(bool first) { m_showFirstOfRecord = first; }
    /// Moves the marker of the crossing or that of the selected point; the other one stays.
    void drawSelectedPoint();

private:
    using AxisPoint = QDX::Calculations::AxisPoint;
    static constexpr int kNoItem = -1;

    struct Link
    {
        GMP::PointC from;
        GMP::PointC to;
    };

    /// The line through the cached points, as far as it is drawn. Its end tells whether the cache is still the same.
    struct Trace
    {
        std::vector<int> itemIds;
        int endIndex = 0;
        QDX::Calculations::ENHPoint endPoint;
    };

    GSV::DataProviderI& items() const { return *m_view->GetDataProvider(); }
    const CTunnelPoint& currentPoint() const;
    /// Null unless the cache has a point with axis values there.
    const CTunnelPoint* cachedPoint(int index) const;
    std::optional<AxisPoint> cachedPointOnRock(int index) const;
    /// Nothing unless both points have axis values.
    std::optional<Link> linkToNext(int index) const;
    bool showsRecord() const { return m_useRecord && m_record; }
    /// In percent.
    double crossSlopeAt(double stationing) const;
    GMP::PointC toMapPoint(const AxisPoint& point) const;

    void drawProfileAt(const CTunnelPoint& point);
    void drawTheoreticalProfile(const QDXApplicationsBusiness::TheoreticalProfile& profile, double stationing);
    void drawCachedPoints();
    void drawCurrentPoint();

    void addOriginMarker();
    void addMeasuredMarker(GMP::PointC point);
    /// To the trace, with a marker at its start.
    void addLine(const Link& link);
    void addPole(GMP::PointC top, double length);
    void addCircle(GMP::PointC centre, double radius);
    void setSelectedMarker(const AxisPoint& point) { moveMarker(m_selectedMarkerId, point, GSV::Symbol::Ring); }
    void setRecordMarker(const AxisPoint& point) { moveMarker(m_recordMarkerId, point, GSV::Symbol::Diamond); }
    void moveMarker(int& id, const AxisPoint& point, GSV::Symbol symbol);
    void clearItems();
    void clearTrace();

    CMainModel& m_model;
    GSV::GeospatialViewCtrlC* m_view = nullptr;
    const CTalveroDirevalResult* m_record = nullptr;
    bool m_showCachedPoints = false;
    bool m_useRecord = false;
    bool m_showFirstOfRecord = true;
    int m_selectedIndex = 0;
    int m_selectedMarkerId = kNoItem;
    int m_recordMarkerId = kNoItem;
    Trace m_trace;
    std::vector<int> m_itemIds; ///< All else that is drawn, but for the axis.
};

} // namespace QDXApplications
