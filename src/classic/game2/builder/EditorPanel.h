#pragma once

#include "platform/library/MovieClip.h"

#include <string_view>

namespace ks::classic::game2 {

class Editor;
class EditorBlock;

/// A tool panel of the builder. The screen owns the current one, hands it the input while no popup is open, and
/// destroys it at the latest with itself. It is made afresh at each opening.
class EditorPanel : public MovieClip {
public:
    /// The panel is on the screen by now.
    virtual void init() = 0;

    virtual void handleKeyDown(const KeyboardEvent&) {}
    virtual void handleKeyUp(const KeyboardEvent&) {}
    /// For presses anywhere on the screen, after the object under the pointer has heard them.
    virtual void handleMouseDown() {}
    virtual void handleMouseUp() {}
    /// Takes the place of a release that comes while a popup is open.
    virtual void cancelPress() {}
    /// In every frame of a pan.
    virtual void handleCameraMove() {}
    virtual void handleCameraZoom() {}
    virtual void handleBlockAdded(EditorBlock&) {}
    virtual void handleDizeroCodeImport() {}
    virtual void update() {}

    void wireButton(std::string_view path, std::string_view rollOver, const Callback<>& onClick);

protected:
    EditorPanel(Editor& edit, std::string_view symbol);

    Editor& edit;
};

} // namespace ks::classic::game2
