/*
 * Ties symbols of the main library to the code behind them, a class for some and a small function
 * on frame 1 for others. All of it is registered in one pass, and nothing is remembered here: the
 * library's own bindings tell whether the pass was made.
 */
#include "ui/clips/ShellClipScripts.h"

#include "platform/core/Runtime.h"
#include "platform/library/Library.h"
#include "ui/clips/CloseBtn.h"
#include "ui/clips/InterfaceHider.h"
#include "ui/clips/SlicedClip.h"
#include "utils/StringUtil.h"

namespace ks::ui {
namespace {

constexpr std::string_view SLICED_SYMBOLS[] = {
    "DialogBack200x200",     "DialogBack300x200",     "DialogBack400x100",  "DialogBack400x200",
    "DialogBack400x400",     "DialogBack600x300",     "DialogBack600x400",  "DialogBack650x450",
    "BlueDialogBack500x300", "BlueDialogBack600x400", "ToolTipBackGraphic", "CharacterSpeechBubbleGraphic",
    "HudNumberBubbleBack"};

void hide(MovieClip& clip) {
    clip.setVisible(false);
}

void ignoreMouse(MovieClip& clip) {
    clip.setMouseEnabled(false);
    clip.setMouseChildren(false);
}

// The space between the two names keeps the end of one and the start of the other from forming a
// match. On other devices the clip's frame is left alone.
void chooseTutorialWording(MovieClip& clip) {
    constexpr int TOUCH_FRAME = 2;
    const DeviceProfile& device = Runtime::current().device;
    const std::string os = utils::StringUtil::toLowerCase(device.os + " " + device.manufacturer);
    if (os.find("iphone") != std::string::npos || os.find("android") != std::string::npos)
        clip.gotoAndStop(TOUCH_FRAME);
}

} // namespace

void bindClipScripts() {
    Library& library = Library::main();
    // This binding is the first one made below, so it stands for the whole set.
    if (library.isBound("CloseBtn"))
        return;
    library.bind<CloseBtn>("CloseBtn");
    library.bind<InterfaceHider>(InterfaceHider::SYMBOL);
    for (const auto symbol : SLICED_SYMBOLS)
        library.bind(symbol, [symbol] { return make<SlicedClip>(symbol); });
    library.addFrameScript("DadivurAvodozBtn", 1, hide);
    library.addFrameScript("youWin_scrollSide_314", 1, ignoreMouse);
    library.addFrameScript("tutorialText1_196", 1, chooseTutorialWording);
}

} // namespace ks::ui
