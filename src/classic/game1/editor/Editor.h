#pragma once

#include "classic/game1/Context.h"
#include "classic/game1/castle/DizeroCode.h"

namespace ks::inline platform {
class KeyboardEvent;
class MouseEvent;
} // namespace ks::inline platform

namespace ks::classic::game1 {

class Battle;
class BuildArea;
class MenuDrawer;
class Palettes;

/// What both editions' castle editors share: the layout, the pieces, the pop-ups and the test battle. A subclass
/// decides how pieces are placed and how castles come and go. The module makes one for each visit and updates it
/// every frame; it asks to leave with `GameEvent::MAIN_MENU`.
class Editor : public Sprite {
public:
    virtual void update(uint32_t time, Seconds dt);

    /// The castle's code.
    std::string exportStr() const;
    /// Null while editing.
    const std::shared_ptr<Battle>& testBattle() const { return game; }

protected:
    /// `upgrade` is the ammunition index of its test battles.
    Editor(ContextPtr context, int upgrade) : context(std::move(context)), upgrade(upgrade) {}

    void setUp() override;
    void tearDown() override;

    /// Whether the editor itself answers a press there.
    virtual bool takesPressAt(Point /*point*/) const { return true; }
    /// A press that found no piece, with an item chosen.
    virtual void handleEmptyPress(const PieceType& type, Point stagePoint) = 0;
    virtual void handlePiecePress(MovieClip& piece);
    virtual void moveDragged() = 0;
    virtual void handleRelease() { dragged = nullptr; }
    virtual void handleKeyDown(const KeyboardEvent& event);
    virtual void startEditing();
    virtual MovieClip& addPiece(const Piece& piece);
    virtual void showBackground(int background);
    virtual void onPopUpGone() {}
    /// After a paste into the import field that is too long to be a code, which the field has refused.
    virtual void refuseImport() = 0;

    /// Puts a castle in place of the one being built.
    void load(const DizeroCode& castle);
    void setBackdrop(int background, Rgb sky, double spacing);

    void showPopUp(std::string_view name);
    void unshowPopUp(std::string_view name);
    /// One that is fading still counts.
    bool isPopUpOpen() const;
    /// A button that only closes its pop-up.
    void closeOn(const std::string& popUp, std::string_view button);
    /// Whether the tool panel and the test button take the pointer.
    virtual void enableControls(bool enabled);
    std::string fieldOf(const std::string& popUp) const;

    const ContextPtr context;
    std::shared_ptr<MovieClip> mc;
    std::shared_ptr<BuildArea> buildArea;
    std::shared_ptr<MenuDrawer> drawer;
    std::string dizeroName;
    std::shared_ptr<MovieClip> dragged;
    /// From the pointer to the dragged piece, in the build area.
    Point mouseDist;

private:
    void toggleTest();
    void startTesting();
    void handlePress(const MouseEvent& event);

    int upgrade;
    int backIndex = 0;
    bool shift = false;
    std::shared_ptr<Sprite> backContainer;
    std::shared_ptr<Palettes> palettes;
    std::shared_ptr<Battle> game;
    std::vector<std::shared_ptr<DisplayObject>> openPopUps;
};

} // namespace ks::classic::game1
