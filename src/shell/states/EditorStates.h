#pragma once

#include "shell/states/ScreenState.h"

namespace ks::editors {
class Editor;
}

namespace ks::shell {

/// What the two editors' states share: a small font for the widgets, and the control bar out of the HUD's way.
class EditorState : public ScreenState {
public:
    using ScreenState::ScreenState;

    void start() override;
    void update() override;
    void complete() override;

protected:
    std::shared_ptr<editors::Editor> editor;
};

/// The castle editor, which a test play leaves and comes back to.
class LevelEditorState : public EditorState {
public:
    using EditorState::EditorState;

    void start() override;

private:
    void testPlay(GameEvent& event);
};

class MapEditorState : public EditorState {
public:
    using EditorState::EditorState;

    void start() override;
};

} // namespace ks::shell
