#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/InputEvents.h"

namespace ks::inline platform {

class ContextMenu;

/// The pointer that the system shows when the game has chosen no cursor of its own.
enum class SystemCursor { Arrow, Hand, Text };

/// A display object that can be the target of the pointer and hold the keyboard focus.
/// Other display objects count as part of their parent.
class InteractiveObject : public DisplayObject {
public:
    /// When off, the pointer passes through the object's own content to whatever lies beneath.
    bool mouseEnabled() const { return takesMouse; }
    void setMouseEnabled(bool enabled) { takesMouse = enabled; }

    /// Opened by a right click on the object or a descendant.
    const std::shared_ptr<ContextMenu>& contextMenu() const { return menu; }
    void setContextMenu(std::shared_ptr<ContextMenu> contextMenu) { menu = std::move(contextMenu); }

    /// The target of the pointer at a point of the object's own coordinates, if it is in this subtree.
    virtual InteractiveObject* pick(Point point);

    /// The pointer to show over the object. None leaves it to the parent.
    virtual std::optional<SystemCursor> cursor() const { return std::nullopt; }
    /// Whether a press gives the object the keyboard focus.
    virtual bool takesFocus() const { return false; }
    /// Whether the object wants typed text while it has the focus. A phone then shows its keyboard.
    virtual bool takesText() const { return false; }
    /// Receives typed text that no listener of `TextEvent::TEXT_INPUT` refused.
    virtual void acceptText(std::string_view /*text*/) {}

    InteractiveObject* asInteractive() override { return this; }

private:
    std::shared_ptr<ContextMenu> menu;
    bool takesMouse = true;
};

} // namespace ks::inline platform
