#pragma once

#include "business/Export.h"
#include "business/model/HorizontalAlignmentElement.h"
#include "business/model/IAxis.h"
#include "business/model/VerticalAlignmentElement.h"

#include <memory>
#include <optional>
#include <vector>

namespace QDXApplicationsBusiness
{

/// The axis of a tunnel: a line in plan and a gradient.
class QDX_BUSINESS_EXPORT TubeAxis : public IAxis
{
public:
    using HorizontalElements = std::vector<std::shared_ptr<HorizontalAlignmentElement>>;
    using VerticalElements = std::vector<std::shared_ptr<VerticalAlignmentElement>>;

    const HorizontalElements& horizontalAlignment() const { return m_horizontalAlignment; }
    void horizontalAlignment(const HorizontalElements& elements) { m_horizontalAlignment = elements; }

    const VerticalElements& verticalAlignment() const { return m_verticalAlignment; }
    void verticalAlignment(const VerticalElements& elements) { m_verticalAlignment = elements; }

    bool isShaft() const override { return false; }

    /// The plan in order of stationing, whatever order the file lists it in: by the stationing at which each element
    /// starts, and of those that start at one stationing the one that ends first, as the axis keeps their ends; those
    /// alike in both in the order of the file, and an element written twice, the same in every value, once.
    HorizontalElements planInOrder() const;
    /// The gradient so.
    VerticalElements gradientInOrder() const;

    /// Reads each element of the plan as what it draws (see `Reading`), in order of stationing, and leaves out one that
    /// cannot be computed. Throws for an element type outside its enumeration.
    std::shared_ptr<QDX::Calculations::AxisDefinition> axisDefinition() const override;

    /// What is made of an element of the plan that its file writes in other words than what it draws.
    enum class Reading
    {
        /// An arc without a radius, or a transition from straight to straight.
        Straight,
        /// A transition between equal radii.
        Arc,
        /// An element of no length draws nothing; it neither starts the axis nor moves it.
        Nothing,
        /// An element shorter than a micrometre: its two ends lie so near that the rounding of grid coordinates
        /// would decide its direction. It draws nothing, and is passed over wherever it lies, as one of no length. One
        /// that cannot be computed at all is left out instead.
        NoDirection,
        /// It cannot be computed, as a transition between radii of opposite sense, or it has a negative length, or it
        /// is so short that it would end where the element before it ends or short of that, and so turn the axis back.
        LeftOut,
    };

    /// An element of the plan read otherwise than written, or left out.
    struct RereadElement
    {
        std::shared_ptr<HorizontalAlignmentElement> element;
        Reading reading = Reading::LeftOut;
    };

    /// The elements that `axisDefinition` reads otherwise than written or leaves out, in order of stationing.
    std::vector<RereadElement> rereadElements() const;

    /// A joint of the plan that is off: where the plan is not one line. Each element is laid on from where the one
    /// before it ends, not from its own start, so the axis would jump by the size of the break.
    struct Break
    {
        enum class Kind
        {
            /// `element` does not start within a joint's tolerance of where `before` ends, drawn from its own start.
            InPlan,
            /// `element` does not start within a joint's tolerance of the stationing at which `before` ends.
            InStationing,
            NegativeLength,
            /// `element` cannot be computed, and no element on one side of it carries the axis on.
            LeftOutAtAnEnd,
            /// `element` is drawn, but where it ends cannot be found.
            EndNotFound,
            /// No element draws anything.
            DrawsNothing,
        };
        Kind kind = Kind::DrawsNothing;
        std::shared_ptr<HorizontalAlignmentElement> element;
        std::shared_ptr<HorizontalAlignmentElement> before;
        /// The first element left out between the two, across which the axis runs from one to the other.
        std::shared_ptr<HorizontalAlignmentElement> across;
        /// Metres between the end of `before` and the start of `element`.
        double size = 0.0;
    };

    /// The first place, in order of stationing, where the plan breaks: a joint more than `kBrokenJoint` off, or any
    /// other kind of break; none where it is one line. Elements of no length are passed over wherever they lie.
    std::optional<Break> firstBreak() const;

    /// The joints, in order of stationing, that are more than `kSameJoint` off but not broken, up to the first break:
    /// the roundings of a design program, or small damage, that the axis runs across.
    std::vector<Break> looseJoints() const;

    /// Where the gradient gives no height.
    struct GradientFault
    {
        enum class Kind
        {
            /// `element` starts at the stationing of the point before it, and differs from it.
            TwoAtOneStationing,
            /// There are not two stationings to work a height out between.
            GivesNoHeight,
            /// The gradient and the plan share no stretch of stationing.
            BesideThePlan,
        };
        Kind kind = Kind::GivesNoHeight;
        std::shared_ptr<VerticalAlignmentElement> element;
    };

    /// The first fault of the gradient, in order of stationing; none where a height can be worked out wherever the
    /// plan and the gradient both run.
    std::optional<GradientFault> gradientFault() const;

private:
    HorizontalElements m_horizontalAlignment;
    VerticalElements m_verticalAlignment;
};

} // namespace QDXApplicationsBusiness
