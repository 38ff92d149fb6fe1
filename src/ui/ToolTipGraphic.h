/*
 * Shares ownership of one display object, which the constructor and setGraphic() only store; it is
 * attached at the next draw.
 */
#pragma once

#include "ui/ToolTipBase.h"

namespace ks::ui {

/// A tooltip around any display object.
class ToolTipGraphic : public ToolTipBase {
public:
    explicit ToolTipGraphic(DisplayObjectContainer* parent = nullptr, double x = 0, double y = 0,
                            std::shared_ptr<DisplayObject> graphic = nullptr)
        : ToolTipBase(parent, x, y), _graphic(std::move(graphic)) {}

    const std::shared_ptr<DisplayObject>& graphic() const { return _graphic; }
    // Null takes the graphic away, and the back shrinks to its padding.
    void setGraphic(std::shared_ptr<DisplayObject> graphic);
    void draw() override;

private:
    std::shared_ptr<DisplayObject> _graphic;
};

} // namespace ks::ui
