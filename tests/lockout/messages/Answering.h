#pragma once

#include "harness/Driver.h"
#include "platform/core/Error.h"
#include "platform/display/Stage.h"

#include <string_view>

namespace ks::test {

/// Whether the pointer can reach it, and it shows at full opacity.
inline bool reachable(std::string_view name) {
    const auto object = drive::find(name);
    if (!object)
        return false;
    double opacity = 1;
    for (const DisplayObject* shown = object.get(); shown; shown = shown->parent())
        opacity *= shown->alpha();
    try {
        drive::Spot(object).locate();
    } catch (const Error&) {
        return false;
    }
    return opacity > 0.99;
}

/// Whether the player can answer it: it can be reached, and lies wholly on the stage.
inline bool answerable(std::string_view button) {
    if (!reachable(button))
        return false;
    const Rectangle bounds = drive::find(button)->getBounds(&Stage::current());
    return bounds.x >= 0 && bounds.y >= 0 && bounds.right() <= Stage::WIDTH && bounds.bottom() <= Stage::HEIGHT;
}

} // namespace ks::test
