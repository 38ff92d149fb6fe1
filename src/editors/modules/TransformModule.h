#pragma once

#include "editors/modules/StackedComponent.h"

namespace ks::inline platform {
class NumericStepper;
}

namespace ks::engine {
class Entity;
}

namespace ks::editors {

/// The position, size and angle of the band, the preview, the selection or the pointer; on a map, the scale too.
/// A change moves and turns the preview or a single selected entity, without snapping and without a snapshot.
class TransformModule : public StackedComponent {
public:
    using StackedComponent::StackedComponent;

    void updateInputs();

    void onSelectEntities() override;
    void onDeleteEntities() override;
    void onToolChange(std::string_view tool) override;
    void onMouseUpEvent() override;
    void update() override;

protected:
    void addChildren() override;

private:
    void showPosition(Point position);
    void showSize(const Rectangle& box);
    void showEntity(const engine::Entity& entity);
    void apply();

    std::shared_ptr<NumericStepper> xInput;
    std::shared_ptr<NumericStepper> yInput;
    std::shared_ptr<NumericStepper> widthInput;
    std::shared_ptr<NumericStepper> heightInput;
    std::shared_ptr<NumericStepper> angleInput;
    // Null in the castle editor.
    std::shared_ptr<NumericStepper> scaleXInput;
    std::shared_ptr<NumericStepper> scaleYInput;
};

} // namespace ks::editors
