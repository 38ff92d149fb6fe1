#pragma once

#include "platform/widgets/Box.h"

#include <optional>
#include <string>

namespace ks::inline platform {
class InputText;
class Label;
} // namespace ks::inline platform

namespace ks::editors {

/// The labelled field in which a castle is given its name.
class CastleNameField : public VBox {
public:
    CastleNameField(DisplayObjectContainer* parent, double fieldWidth) : VBox(parent), fieldWidth(fieldWidth) {}

    void setText(std::string_view text);
    /// For an empty field it gives nothing, and asks for a name until the field is clicked.
    std::optional<std::string> requireName();

protected:
    void addChildren() override;

private:
    double fieldWidth;
    std::shared_ptr<InputText> field;
    std::shared_ptr<Label> complaint;
};

} // namespace ks::editors
