#pragma once

#include "engine/dynamics/Entity.h"

#include <string_view>

namespace ks::editors {

class SceneEditor;

/// The piece that follows the pointer until a click places a copy of it. It is a real entity of the scene, drawn above
/// all others, but never saved. A member of its editor.
class Preview {
public:
    explicit Preview(SceneEditor& editor) : editor(editor) {}

    /// Null for none.
    engine::Entity* target() const { return previewTarget.get(); }

    /// The new one takes the pose of the old.
    void setPreviewEntity(std::string_view classname, std::string_view targetname);
    void removePreviewEntity();

    void followPointer();
    void place();

    // For as long as the scene must not hold it.
    void takeOut();
    void putBack();

private:
    SceneEditor& editor;
    engine::EntityPtr previewTarget;
};

} // namespace ks::editors
