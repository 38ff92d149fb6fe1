#include "shell/states/EditorStates.h"

#include "editors/Layout.h"
#include "editors/castle/LevelEditor.h"
#include "editors/map/MapEditor.h"
#include "platform/widgets/Style.h"
#include "shell/Main.h"

namespace ks::shell {

namespace {

constexpr const char* EDITOR_FONT = "Verdana";
constexpr double EDITOR_FONT_SIZE = 10;

void setFont(std::string name, double size) {
    Style::current().fontName = std::move(name);
    Style::current().fontSize = size;
}

} // namespace

void EditorState::start() {
    setFont(EDITOR_FONT, EDITOR_FONT_SIZE);
    // Upright, the bar would cover the tools or the view. It lies in the bottom bar as the bar's own right box would,
    // short of the side panel, where nothing else is and no dialog box reaches.
    shell.layGlobalControl(
        Point{editors::VIEW_AREA.right() - editors::SPACING, Stage::HEIGHT - editors::BAR_HEIGHT / 2});
}

void EditorState::update() {
    editor->update();
}

void EditorState::complete() {
    editor = nullptr;
    ScreenState::complete();
    shell.layGlobalControl(std::nullopt);
    const Style usual;
    setFont(usual.fontName, usual.fontSize);
}

void LevelEditorState::start() {
    EditorState::start();
    const auto castle = show(make<editors::LevelEditor>());
    editor = castle;
    castle->initFromBundle(flow.editorBundle);
    flow.forgetCastles();

    on(GameEvent::PLAY, {this, &LevelEditorState::testPlay});
    changeOn(GameEvent::EXIT, ScreenKey::MAP);
    restartOn(GameEvent::NEW);
}

void LevelEditorState::testPlay(GameEvent& event) {
    if (const auto* castle = event.payloadAs<engine::BundlePtr>()) {
        flow.editorBundle = *castle;
        flow.changeTo(ScreenKey::GAME);
    }
}

void MapEditorState::start() {
    EditorState::start();
    editor = show(make<editors::MapEditor>());
    editor->init();
    changeOn(GameEvent::EXIT, ScreenKey::MENU);
    restartOn(GameEvent::NEW);
}

} // namespace ks::shell
