#pragma once

#include "engine/dynamics/WeakRef.h"
#include "platform/widgets/Component.h"

#include <string_view>

namespace ks::editors {

class SceneEditor;

/// A piece of an editor's interface, owned by its parent. It passes each of the editor's notifications on to those of
/// its children that are editor components too; one that lies inside a plain widget hears nothing.
class EditorComponent : public Component {
public:
    explicit EditorComponent(SceneEditor& editor, DisplayObjectContainer* parent = nullptr, double x = 0, double y = 0);

    virtual void onLogin();
    virtual void onLogout();
    virtual void onToolChange(std::string_view tool);
    virtual void onMouseDownEvent();
    virtual void onMouseUpEvent();
    virtual void onKeyDownEvent(int keyCode);
    virtual void onKeyUpEvent(int keyCode);
    virtual void onDeleteEntities();
    virtual void onDuplicateEntities();
    virtual void onSelectEntities();
    /// Once a frame, unless a dialog box is up.
    virtual void update();

protected:
    void tearDown() override;

    /// Controls that follow the scene look at it only every few frames.
    bool isRefreshFrame() const;

    engine::WeakRef<SceneEditor> editor;

private:
    template <class... Args>
    void passOn(void (EditorComponent::*notification)(Args...), Args... args);
};

} // namespace ks::editors
