#pragma once

#include "editors/modules/StackedComponent.h"

namespace ks::inline platform {
class InputText;
}

namespace ks::editors {

/// The camera's zoom as a percentage, between two buttons that step it.
class ZoomModule : public StackedComponent {
public:
    using StackedComponent::StackedComponent;

    /// Follows the zoom keys.
    void update() override;

protected:
    void addChildren() override;

private:
    void showZoom();
    void handleTextChange();

    std::shared_ptr<InputText> percentage;
};

} // namespace ks::editors
