/*
 * Carries notifications down the tree of editor components: each default handler does nothing but
 * repeat the call on its direct children, and theirs do the same. An override that does not call
 * the base version therefore cuts off everything below it.
 */
#include "editors/EditorComponent.h"

#include "editors/scene/SceneEditor.h"

namespace ks::editors {

namespace {
constexpr unsigned FRAMES_PER_REFRESH = 5;
}

EditorComponent::EditorComponent(SceneEditor& editor, DisplayObjectContainer* parent, double x, double y)
    : Component(parent, x, y), editor(&editor) {}

/// By index, because children come and go during a notification.
template <class... Args>
void EditorComponent::passOn(void (EditorComponent::*notification)(Args...), Args... args) {
    for (int index = 0; index < numChildren(); ++index)
        if (auto* component = dynamic_cast<EditorComponent*>(children()[index].get()))
            (component->*notification)(args...);
}

void EditorComponent::onLogin() {
    passOn(&EditorComponent::onLogin);
}

void EditorComponent::onLogout() {
    passOn(&EditorComponent::onLogout);
}

void EditorComponent::onToolChange(std::string_view tool) {
    passOn(&EditorComponent::onToolChange, tool);
}

void EditorComponent::onMouseDownEvent() {
    passOn(&EditorComponent::onMouseDownEvent);
}

void EditorComponent::onMouseUpEvent() {
    passOn(&EditorComponent::onMouseUpEvent);
}

void EditorComponent::onKeyDownEvent(int keyCode) {
    passOn(&EditorComponent::onKeyDownEvent, keyCode);
}

void EditorComponent::onKeyUpEvent(int keyCode) {
    passOn(&EditorComponent::onKeyUpEvent, keyCode);
}

void EditorComponent::onDeleteEntities() {
    passOn(&EditorComponent::onDeleteEntities);
}

void EditorComponent::onDuplicateEntities() {
    passOn(&EditorComponent::onDuplicateEntities);
}

void EditorComponent::onSelectEntities() {
    passOn(&EditorComponent::onSelectEntities);
}

void EditorComponent::update() {
    passOn(&EditorComponent::update);
}

// True on frames 0, 5, 10 and so on. The count is the kernel's, so components of one editor
// refresh in the same frame. It needs `editor`, which `tearDown` clears.
bool EditorComponent::isRefreshFrame() const {
    return editor->kernel->frame() % FRAMES_PER_REFRESH == 0;
}

void EditorComponent::tearDown() {
    // Takes off the first child until none is left. The returned pointer keeps a component alive
    // while it is destroyed; plain widgets are just removed.
    while (numChildren() > 0)
        if (const auto component = std::dynamic_pointer_cast<EditorComponent>(removeChildAt(0)))
            component->destroy();
    editor = nullptr;
    Component::tearDown();
}

} // namespace ks::editors
