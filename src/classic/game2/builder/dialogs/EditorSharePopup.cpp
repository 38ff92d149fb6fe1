/*
 * Collects what is needed to share a castle. The choice of projectiles is written to the castle at
 * every click, while the name, author and throws wait in their controls until `submit` finds
 * nothing to refuse. The editor is held weakly: `toggle` and `submit` check that it still exists,
 * and the helpers they call rely on that check.
 */
#include "classic/game2/builder/dialogs/EditorSharePopup.h"

#include "classic/game2/builder/BuilderEdition.h"
#include "classic/game2/builder/Editor.h"
#include "classic/game2/builder/controls/Controls.h"
#include "classic/game2/enums/ProjectileMaterial.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"

#include <algorithm>
#include <fmt/format.h>

namespace ks::classic::game2 {
namespace {

/// The slider's top position.
constexpr int UNLIMITED = 11;

} // namespace

EditorSharePopup::EditorSharePopup(const GameContext& context, const std::shared_ptr<Editor>& editor)
    : MovieClip(context.library(), "EditorSharePopup"), context(context), editor(editor),
      asksForAuthor(BuilderEdition::of(context).sharesOffline) {}

void EditorSharePopup::init(const std::shared_ptr<BitmapData>& thumbnail, const Callback<>& onSubmit) {
    onSubmitted = onSubmit;
    // The editor has to be alive throughout `init`, as this reference doesn't keep it so.
    const EditedCastle& castle = editor.lock()->castle();
    setFieldText("dizeroName_txt", castle.dizeroName);
    if (asksForAuthor)
        setFieldText("playerName_txt", castle.playerName);
    clip("thumbnail_mc")->addChild(make<Bitmap>(thumbnail));
    child("warning_txt")->setVisible(false);

    const auto& codes = context.rules.projectileMaterial().projectiles;
    // The layout's numbering must follow the order of the rules' table: "p03_btn" toggles
    // `codes[3]`, and "x03_mc" is its cross.
    for (std::size_t i = 0; i < codes.size(); ++i)
        child(fmt::format("p{:02}_btn", i))->addEventListener(MouseEvent::CLICK, {this, [this, code = codes[i]] {
                                                                                      toggle(code);
                                                                                  }});
    showCrosses();

    // The slider runs from 1 to 11 and starts at the top, which means no limit.
    throwsSlider = installSlider(*clip("throws_mc"), {1, UNLIMITED}, UNLIMITED, {this, &EditorSharePopup::showThrows});
    // Called by hand for the first text; later ones come from the slider's callback, which needs
    // `throwsSlider` to be assigned.
    showThrows();
    child("submit_btn")->addEventListener(MouseEvent::CLICK, {this, &EditorSharePopup::submit});
}

void EditorSharePopup::toggle(std::string_view projectile) {
    const auto edit = editor.lock();
    if (!edit)
        return;
    // `erase` returns how many entries it removed. Zero means that the projectile wasn't allowed,
    // so it is added, and a click thus flips the choice either way.
    if (std::erase(edit->castle().projectiles, projectile) == 0)
        edit->castle().projectiles.emplace_back(projectile);
    showCrosses();
}

void EditorSharePopup::showCrosses() {
    const auto& allowed = editor.lock()->castle().projectiles;
    const auto& codes = context.rules.projectileMaterial().projectiles;
    // A cross marks a projectile that is missing from the castle's list.
    for (std::size_t i = 0; i < codes.size(); ++i)
        child(fmt::format("x{:02}_mc", i))->setVisible(std::ranges::find(allowed, codes[i]) == allowed.end());
}

void EditorSharePopup::showThrows() {
    // Made whole first, so that the comparison with `UNLIMITED` is exact.
    const int throws = toInt32(throwsSlider->value());
    setFieldText("throws_txt", throws == UNLIMITED ? "Unlimited Throws" : fmt::format("{} Throws for Gold", throws));
}

const std::string& EditorSharePopup::typed(std::string_view field) const {
    return child<TextField>(field)->text();
}

// Reports the first objection alone, in the order of the checks. The views point to literals, so
// they stay valid after the return.
std::string_view EditorSharePopup::refusal() const {
    if (typed("dizeroName_txt").empty())
        return "Please enter a valid Dizero Name";
    if (asksForAuthor && typed("playerName_txt").empty())
        return "Please enter your name";
    if (editor.lock()->castle().projectiles.empty())
        return "You must select at least one projectile";
    return {};
}

void EditorSharePopup::submit() {
    // Held to the end of the method, so that `castle` stays valid through the callback.
    const auto edit = editor.lock();
    if (!edit)
        return;
    // A refusal leaves before the typed answers touch the castle, and the popup stays open to
    // another try.
    if (const std::string_view warning = refusal(); !warning.empty()) {
        setFieldText("warning_txt", warning);
        child("warning_txt")->setVisible(true);
        return;
    }
    EditedCastle& castle = edit->castle();
    castle.dizeroName = typed("dizeroName_txt");
    if (asksForAuthor)
        castle.playerName = typed("playerName_txt");
    const int throws = toInt32(throwsSlider->value());
    // The slider's 11 is never stored as a number of throws: it becomes `NO_GOLD`, while 1 to 10
    // are kept as they are.
    castle.throws = throws == UNLIMITED ? DizeroCode::NO_GOLD : throws;
    onSubmitted();
}

} // namespace ks::classic::game2
