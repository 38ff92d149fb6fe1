#include "harness/Script.h"
#include "openers/Openers.h"
#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/library/Library.h"
#include "platform/library/MovieClip.h"

namespace ks::drive {
namespace {

/// Both light and dark art show against it.
constexpr Rgb BACKDROP = 0x7F8C99;

/// The packs that opened clips came from.
struct Packs {
    std::vector<std::shared_ptr<Library>> open;
};

} // namespace

void openClip(std::string_view arguments) {
    const std::string name(takeWord(arguments));
    Library& library = arguments.empty()
                           ? Library::main()
                           : *service<Packs>().open.emplace_back(make<Library>(programFolder() / arguments));
    Stage& stage = Stage::current();
    stage.removeChildren();
    stage.setColor(BACKDROP);
    const auto clip = stage.addChild(library.createClip(name));

    // A whole screen is already where it belongs; anything smaller goes in the middle.
    const Rectangle bounds = clip->getBounds(&stage);
    if (bounds.width < Stage::WIDTH)
        clip->setPosition(Point{Stage::WIDTH / 2, Stage::HEIGHT / 2} - bounds.centre());
}

} // namespace ks::drive
