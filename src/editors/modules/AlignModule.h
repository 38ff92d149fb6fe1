#pragma once

#include "editors/modules/StackedComponent.h"

namespace ks::editors {

/// Buttons that line the selection up and space it out.
class AlignModule : public StackedComponent {
public:
    using StackedComponent::StackedComponent;

protected:
    void addChildren() override;
};

} // namespace ks::editors
