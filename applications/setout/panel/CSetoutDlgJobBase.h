#pragma once

#include "applications/framework/dialogs/CDialogBase.h"
#include "applications/framework/dialogs/Controls.h"

#include <optional>

namespace QDXApplications
{

class CSOMeasJob;

/// A page of the measuring panel: the design values, how far the job has come, the prism height if a prism is used,
/// and below them the page's own choice of values.
class CSetoutDlgJobBase : public CDialogBaseStandard
{
public:
    CSetoutDlgJobBase(CMainModel* model, const CSOMeasJob& job);

    void Refresh() override;

protected:
    enum class Coordinate
    {
        Stationing,
        AxisOffset1,
        AxisOffset2,
        East,
        North,
        Height
    };

    void OnInit() override;

    const CSOMeasJob& job() const { return m_job; }
    // Each adds a field below the others, which stays empty while the job does not know the value.
    void addMeasured(Coordinate coordinate, int id);
    void addDifference(Coordinate coordinate, int id);

private:
    struct Value
    {
        Coordinate coordinate;
        bool isDifference;
        std::shared_ptr<DistanceControl> control;
    };

    void refreshTexts();
    void refreshValues();
    StringC designText() const;
    StringC statusText() const;
    StringC captionOf(Coordinate coordinate) const;
    std::optional<double> measured(Coordinate coordinate) const;
    std::optional<double> difference(Coordinate coordinate) const;

    const CSOMeasJob& m_job;
    std::shared_ptr<TextLine> m_designLine;
    std::shared_ptr<TextLine> m_statusLine;
    std::shared_ptr<DistanceControl> m_prismHeight;
    std::vector<Value> m_values;
};

} // namespace QDXApplications
