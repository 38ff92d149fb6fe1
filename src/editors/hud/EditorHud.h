#pragma once

#include "editors/EditorComponent.h"

namespace ks::inline platform {
class Graphics;
}

namespace ks::editors {

class EditorHudBottom;
class EditorHudSide;
class EditorHudTop;

/// The frame of three bars around an editor's view, and the root of its components. Each frame it also marks the
/// selection in the view and chooses the cursor. The editor owns it.
class EditorHud : public EditorComponent {
public:
    using EditorComponent::EditorComponent;

    void setEnabled(bool enabled) override;
    /// After the view has rendered, which clears the overlay.
    void update() override;

protected:
    void addChildren() override;
    void tearDown() override;

    virtual std::shared_ptr<EditorHudTop> createTop() = 0;
    virtual std::shared_ptr<EditorHudSide> createSide() = 0;
    /// The drawing over the scene, in world coordinates.
    virtual Graphics& overlay() const = 0;
    /// The box around a selection that is not empty.
    virtual Rectangle measureSelection() const;

private:
    std::string_view chooseCursor() const;

    std::shared_ptr<EditorHudTop> top;
    std::shared_ptr<EditorHudSide> side;
    std::shared_ptr<EditorHudBottom> bottom;
};

} // namespace ks::editors
