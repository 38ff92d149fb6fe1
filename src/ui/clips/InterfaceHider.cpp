#include "ui/clips/InterfaceHider.h"

#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"

namespace ks::ui {
namespace {

struct HudSwitch {
    bool hidden = false;
};

} // namespace

bool& InterfaceHider::UIHIDE() {
    return service<HudSwitch>().hidden;
}

void InterfaceHider::setUp() {
    MovieClip::setUp();
    addEventListener(Event::ADDED_TO_STAGE, {this, &InterfaceHider::onAddedToStage});
}

void InterfaceHider::onAddedToStage() {
    setVisible(false);
    stage()->addEventListener(KeyboardEvent::KEY_DOWN, {this, &InterfaceHider::onKeyDown});
}

void InterfaceHider::onKeyDown(const KeyboardEvent& event) {
    // The listener is on the stage, so keys can arrive while the marker has no parent.
    if (!parent())
        return;
    if (event.keyCode == 'U') {
        UIHIDE() = true;
        // A second U finds the scale at 0 and leaves the stored one alone.
        if (parent()->scaleY() > 0) {
            _oldScale = parent()->scaleY();
            parent()->setScaleY(0);
        }
    } else if (event.keyCode == 'I' && _oldScale) {
        parent()->setScaleY(*_oldScale);
    }
}

} // namespace ks::ui
