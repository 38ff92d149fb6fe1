#pragma once

#include "classic/game1/editor/Editor.h"
#include "game/GameEvent.h"

namespace ks::classic::game1 {

class SavedDizeros;

/// The expansion's editor. Pieces are dragged out of the palette and back into it, and castles have names, under
/// which they are saved and shared.
class EditorKPS1BZ final : public Editor {
public:
    /// Asks the owner to share the code in the parameter `data`, and to answer with `urlToShare`.
    static constexpr game::GameEvent::Type SHARE{"editor_share"};

    EditorKPS1BZ(ContextPtr context, int unlockedProjs) : Editor(std::move(context), unlockedProjs) {}

    void update(uint32_t time, Seconds dt) override;
    /// A bad code shows a message and leaves the castle as it was.
    bool importStr(std::string_view code, bool welcome);
    /// Empty when sharing failed.
    void urlToShare(const std::string& link);

private:
    void setUp() override;
    void tearDown() override;
    bool takesPressAt(Point stagePoint) const override;
    void handleEmptyPress(const PieceType& type, Point stagePoint) override;
    void moveDragged() override;
    void handleRelease() override;
    void handleKeyDown(const KeyboardEvent& event) override;
    void startEditing() override;
    MovieClip& addPiece(const Piece& piece) override;
    void showBackground(int background) override;
    void onPopUpGone() override { enableControls(!isPopUpOpen()); }
    void enableControls(bool enabled) override;
    void refuseImport() override;

    void wirePopUps();
    /// Lifts a piece that reaches further than `allowance` below the floor line onto it.
    void keepAboveFloor(MovieClip& piece, double allowance) const;
    bool isOverBin() const;
    void showMessage(std::string_view title, std::string_view text);
    void showBadCode();
    /// Takes the keyboard from a pop-up's field that has refused a paste, and closes the pop-up.
    void leavePopUp(const char* name);
    void refuseName();
    void showImport();
    void askName(bool forSaving);
    void limitName() const;
    void handleNameGiven();
    void showSaved();
    void editChosen();

    std::shared_ptr<SavedDizeros> saved;
    /// The name was asked for a save, not for a share.
    bool saving = false;
};

} // namespace ks::classic::game1
