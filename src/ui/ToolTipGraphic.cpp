/*
 * Attaches the stored graphic when drawn, and sizes the back around it.
 */
#include "ui/ToolTipGraphic.h"

namespace ks::ui {

void ToolTipGraphic::setGraphic(std::shared_ptr<DisplayObject> graphic) {
    // Another container may have taken the old graphic, which is then left there.
    if (_graphic && _graphic != graphic && _graphic->parent() == this)
        removeChild(_graphic);
    _graphic = std::move(graphic);
    invalidate();
}

void ToolTipGraphic::draw() {
    if (_graphic)
        addChild(_graphic);
    surround(_graphic.get());
}

} // namespace ks::ui
