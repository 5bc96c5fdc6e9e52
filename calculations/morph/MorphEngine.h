#pragma once

#include "calculations/morph/MorphState.h"

#include <initializer_list>
#include <string_view>

namespace QDX::Calculations::Morph
{

enum class MorphStatus
{
    Morphed = 0,
    Failed = 1
};

/// Morphs one closed profile into another over a range of stationing.
///
/// Both are walked anticlockwise round a pole inside them. Wherever either has a vertex, a point is taken on each; that
/// gives two polylines, paired point for point, between which any stationing is interpolated. Nothing is thrown.
class MorphEngine
{
public:
    /// As the divisions of a morph: those that the engine has, at first 360.
    static constexpr int kStoredDivisions = 0;

    /// The first two are sets of StageFlag and of ShiftMode.
    void configure(int stageFlags, int shiftModes, PolylineMode polylineMode);
    void setHalfCirclesAllowed(bool allowed) { m_state.settings.halfCirclesAllowed = allowed; }

    /// Once, until the engine is reset. The divisions are the rays to a full turn.
    MorphStatus morph(double fromStationing, double toStationing, const IVertexChain& start, const IVertexChain& end,
                      int divisions = kStoredDivisions);

    /// Anticlockwise and sound, or null. The engine owns it, until the next call or reset.
    const MorphProfile* profileAt(double stationing);

    /// Forgets the profiles, and all settings but the shift modes.
    void reset();

    /// The text of a result, which becomes the morph message.
    std::wstring_view messageFor(MorphResult result, bool endSide);

    /// How the last morph and the last request for a profile ended.
    std::wstring_view morphMessage() const { return m_state.morphMessage; }
    std::wstring_view profileMessage() const { return m_profileMessage; }

    const MorphState& state() const { return m_state; }

private:
    static constexpr std::wstring_view kMissingData = L"Missing data.";

    bool runStages(const IVertexChain& start, const IVertexChain& end);
    bool loadProfile(int side, const IVertexChain& chain);
    bool pairDirectly();
    bool pairRoundPole();
    bool pairBySteps(PolylineMode mode, bool starShaped);
    bool testResult(std::initializer_list<double> shares);
    void shortenPolylines(std::size_t count);
    const MorphProfile* refuse(std::wstring_view message);

    MorphState m_state;
    double m_fromStationing = 0.0;
    double m_toStationing = 0.0;
    bool m_morphed = false;
    MorphProfile m_result;
    std::wstring_view m_profileMessage = kMissingData;
};

} // namespace QDX::Calculations::Morph
