#pragma once

#include "applications/framework/dialogs/Controls.h"
#include "data/SetoutModes.h"

#include <optional>

namespace QDXApplications
{

/// What the dialogs share in which the surveyor chooses between a prism and the bare rock, and picks the prism from
/// the instrument's own list.
class CReflectorChoice
{
public:
    using Kind = QDXApplicationsData::TEdmKind::Type;
    /// Gets the name of the instrument's prism, or nothing if it now measures reflectorless.
    using Handler = std::function<void(const std::optional<StringC>& prism)>;

    explicit CReflectorChoice(Handler onChosen) : m_onChosen(std::move(onChosen)) {}

    /// Opens the instrument's list, if it has one. The handler runs when the list has closed, even by Esc.
    void choose();

    /// Offers reflectorless measuring if the instrument is capable of it, or `always`.
    static std::shared_ptr<ComboboxControl> createTargetControl(GUI::BaseDialogC& dialog, int id, bool always = false);
    static std::shared_ptr<TextControl> createReflectorControl(GUI::BaseDialogC& dialog, int id);
    /// The prism's name, or greyed dashes when no prism is used.
    static void showReflector(TextControl& control, Kind kind, const StringC& prism);

    /// Switches the instrument's distance meter at once. With `withTargetMode` the telescope also locks onto a prism,
    /// and is aimed by hand without one.
    static void applyMeasConfig(Kind kind, bool withTargetMode = false);

private:
    void onReflectorApplicationEvent();

    Handler m_onChosen;
    OBS::ObserverC m_listObserver{[this] { onReflectorApplicationEvent(); }};
};

} // namespace QDXApplications
