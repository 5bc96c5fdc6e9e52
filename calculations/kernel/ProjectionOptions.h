#pragma once

namespace QDX
{

/// How the offsets of an axis conversion are measured.
struct CProjectionOptions
{
    /// Applies to the vertical section only.
    enum class VerticalMode
    {
        SquareToGradient = 0,
        Plumb = 1
    };

    /// Which transverse slope turns the offsets.
    enum class TransverseSlopeMode
    {
        OfAlignment = 0,
        None = 1,
        Given = 2
    };

    VerticalMode verticalMode = VerticalMode::Plumb;
    TransverseSlopeMode transverseSlopeMode = TransverseSlopeMode::None;
    double value = 0.0; ///< The given transverse slope, in percent.
};

} // namespace QDX
