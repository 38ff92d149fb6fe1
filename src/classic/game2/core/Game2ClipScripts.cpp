/*
 * Gives three library clips their behaviour: a marker that toggles its layout, a hint that changes
 * its wording on phones, and a flicker that loops unevenly. `install` binds the marker to a class
 * of its own and hangs frame scripts on the other two.
 */
#include "classic/game2/core/Game2ClipScripts.h"

#include "math/MathEx.h"
#include "platform/core/Runtime.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Stage.h"
#include "platform/library/Library.h"
#include "platform/library/MovieClip.h"
#include "utils/StringUtil.h"

namespace ks::classic::game2 {
namespace {

constexpr std::string_view MARKER = "REMOVEUI_90";
constexpr int TOUCH_WORDING_FRAME = 2;
constexpr int LAST_FLICKER_FRAME = 4;

/// Unseen itself, it lets the U key hide and show the layout that carries it.
class REMOVEUI_90 : public MovieClip {
public:
    explicit REMOVEUI_90(Library& library) : MovieClip(library, MARKER) {}

protected:
    void setUp() override {
        MovieClip::setUp();
        addEventListener(Event::ADDED_TO_STAGE, {this, &REMOVEUI_90::onAddedToStage});
    }

private:
    void onAddedToStage() {
        setVisible(false);
        stage()->addEventListener(KeyboardEvent::KEY_DOWN, {this, &REMOVEUI_90::onKeyDown});
    }

    void onKeyDown(const KeyboardEvent& event) {
        // Acts on the parent, since the marker itself stays hidden. Without a parent the key does
        // nothing.
        if (event.keyCode == 'U' && parent())
            parent()->setVisible(!parent()->visible());
    }
};

// Searches system and maker as one lower-case text, so either word counts wherever it stands in
// either of them.
bool isPhone() {
    const DeviceProfile& device = Runtime::current().device;
    const std::string description = utils::StringUtil::toLowerCase(device.os + " " + device.manufacturer);
    return description.find("iphone") != std::string::npos || description.find("android") != std::string::npos;
}

} // namespace

void Game2ClipScripts::install(Library& library) {
    library.bind(MARKER, [&library] { return make<REMOVEUI_90>(library); });
    library.addFrameScript("ParachuteTextContainer_91", 1, [](MovieClip& hint) {
        if (isPhone())
            hint.gotoAndStop(TOUCH_WORDING_FRAME);
    });
    // On frame 4 a coin toss sends the clip back to frame 1 or 2, so a round lasts four frames or
    // three.
    library.addFrameScript("portal_flicker_311", LAST_FLICKER_FRAME,
                           [](MovieClip& flicker) { flicker.gotoAndPlay(math::MathEx::randBoolean() ? 1 : 2); });
}

} // namespace ks::classic::game2
