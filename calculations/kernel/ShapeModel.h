#pragma once

#include "calculations/kernel/HeightShape.h"
#include "calculations/kernel/ProjectionOptions.h"
#include "calculations/kernel/ShapeList.h"
#include "calculations/kernel/SlopeShape.h"
#include "calculations/kernel/TunnelmeterTable.h"

namespace QDX
{

class CShapeChain;

/// The geometry of one axis or one theoretical profile.
///
/// Call `update` after adding elements. Offsets are positive to the right and upwards. No operation succeeds with a
/// value that is not finite; after a failure its outputs mean nothing. The cursor and the tunnel-metre table change
/// under const operations, so a model serves one thread at a time.
class CShapeModel
{
public:
    enum class Search
    {
        FromCursor = 0, ///< Walks from the last element found, if there is one, to the first that takes the point.
        Full = 1
    };

    CShapeModel();
    ~CShapeModel();

    void reset();
    void clearHorizontal();
    void clearVertical();
    void clearTransverse();

    /// Each returns the index. Nothing is sorted yet.
    std::size_t addHorizontal(std::unique_ptr<CPointShape> vertex);
    std::size_t addVertical(std::unique_ptr<CHeightShape> point);
    std::size_t addTransverse(std::unique_ptr<CSlopeShape> point);

    /// Sorts the three lists by stationing and prepares their elements. Always true.
    bool update();

    std::size_t horizontalCount() const { return m_horizontal.count(); }
    std::size_t verticalCount() const { return m_vertical.count(); }
    std::size_t transverseCount() const { return m_transverse.count(); }

    /// Null when there is no such element.
    const CPointShape* horizontalAt(std::size_t index) const { return m_horizontal.at<CPointShape>(index); }
    const CHeightShape* verticalAt(std::size_t index) const { return m_vertical.at<CHeightShape>(index); }
    const CSlopeShape* transverseAt(std::size_t index) const { return m_transverse.at<CSlopeShape>(index); }

    /// The stationings that both the horizontal and the vertical alignment cover.
    void commonRange(double& minimum, double& maximum) const;

    /// The vertex that ends the segment found by the last projection.
    const CShapeBase* cursor() const { return m_cursor; }
    void setCursor(const CShapeBase* vertex) const { m_cursor = vertex; }

    CShapeChain& profileChain() { return *m_profileChain; }
    const CShapeChain& profileChain() const { return *m_profileChain; }

    /// Builds the table unless it is still that of the present gradient.
    bool buildTunnelmeterTable() const;
    const CTunnelmeterTable& tunnelmeterTable() const { return m_tunnelmeterTable; }

    bool planPointAt(double stationing, CCurvePoint& result) const;

    /// At a kink, the slope is that of the grade before it.
    bool heightAt(double stationing, double& height, CSlopeAngle& slope) const;

    /// 0 where none is defined. Always true.
    bool transverseSlopeAt(double stationing, CSlopeAngle& slope) const;

    /// `tangentEnd` lies on the tangent in space, 100 m ahead in plan.
    bool alignmentPointAt(double stationing, CAlignmentPoint& point, CAlignmentPoint& tangentEnd) const;

    /// Writes the foot into the record's curve point, and then the offset over its x. Outside a corner the foot is the
    /// vertex, and the offset is taken across the segment that starts there. The full search fails when an end of the
    /// alignment is the nearest place and the point lies more than `kEndTolerance` past it.
    bool projectHorizontal(const CPoint2& point, CProjectionResult& record, Search search) const;

    /// In the plane that is plumb, and square to the axis in plan. Where the axis passes over itself, the level
    /// nearest in space is taken.
    bool toAxisVertical(const CPoint3& point, CProjectionResult& record, const CProjectionOptions& options) const;
    /// Also writes the direction, the radius and the slopes it used into the record.
    bool fromAxisVertical(CProjectionResult& record, CPoint3& point, const CProjectionOptions& options) const;

    /// In the plane square to the axis in space. Outside a kink those planes fan out from one stationing.
    bool toAxisPerpendicular(const CPoint3& point, CProjectionResult& record, const CProjectionOptions& options) const;
    bool fromAxisPerpendicular(const CProjectionResult& record, CPoint3& point,
                               const CProjectionOptions& options) const;

private:
    struct PlanFoot
    {
        CCurvePoint curve;
        double offset;
        bool isPastEnd;
    };

    bool gradeAt(double stationing, double& height, double& grade) const;
    double nearestOnGradient(double stationing) const;
    double heightAbove(double stationing, double height) const;
    std::optional<PlanFoot> nearestFoot(const CPoint2& point, std::optional<double> height) const;
    bool walkFromCursor(const CPoint2& point, CProjectionResult& record) const;
    bool mayReachGradient(double stationing, double height) const;
    CSlopeAngle transverseSlopeFor(double stationing, const CProjectionOptions& options) const;

    mutable const CShapeBase* m_cursor = nullptr;
    CShapeList m_horizontal;
    CShapeList m_vertical;
    CShapeList m_transverse;
    std::unique_ptr<CShapeChain> m_profileChain;
    mutable CTunnelmeterTable m_tunnelmeterTable;
};

} // namespace QDX
