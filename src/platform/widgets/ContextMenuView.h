#pragma once

#include "platform/display/Sprite.h"

namespace ks::inline platform {

struct ContextMenuItem;

/// An open right-click menu. It covers the stage, which owns it and keeps it above everything else, so that a press
/// beside it closes it and reaches nothing else; and it has the keyboard, so that no key pressed while it is open
/// reaches anything else either. It closes at a choice, at a press elsewhere, at Escape or the back key, and when the
/// object that offered it leaves the stage: its choices are that object's to act on.
class ContextMenuView : public Sprite {
public:
    ContextMenuView(std::shared_ptr<ContextMenu> menu, Point corner, InteractiveObject& offeredBy);

    /// The menu that `offeredBy` gives, opened at a point of the stage.
    static void open(std::shared_ptr<ContextMenu> menu, Point corner, InteractiveObject& offeredBy);

protected:
    void setUp() override;
    void tearDown() override;

private:
    void addRow(Sprite& sheet, const ContextMenuItem& item, const Rectangle& area);
    void onPress(MouseEvent& press);
    /// Keeps an event from the game and the shell under the open menu; false once the menu is off the stage.
    bool keepFromBelow(Event& event) const;
    void onKey(KeyboardEvent& key);
    void onRelease(KeyboardEvent& key);
    void onText(TextEvent& text);
    void onOffererGone();

    std::shared_ptr<ContextMenu> menu;
    Point corner;
    std::weak_ptr<InteractiveObject> offerer;
};

} // namespace ks::inline platform
