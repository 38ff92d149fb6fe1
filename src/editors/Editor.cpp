/*
 * Hands tool names to the state machine and holds back its updates until `init` has run, so a tool
 * asked for earlier starts at the first update after that.
 */
#include "editors/Editor.h"

namespace ks::editors {

void Editor::setUp() {
    Sprite::setUp();
    tools.onChangeState = {this, &Editor::handleToolChange};
}

void Editor::tearDown() {
    tools.destroy();
    initialized = false;
    Sprite::tearDown();
}

void Editor::addTools(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names)
        tools.addState(std::string(name));
}

void Editor::changeTool(std::string_view tool) {
    tools.changeState(std::string(tool));
}

void Editor::update() {
    if (initialized)
        tools.update();
}

} // namespace ks::editors
