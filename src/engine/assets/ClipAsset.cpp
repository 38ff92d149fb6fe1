/*
 * Lets the base class create the clip, then applies the mouse settings found in the parameters. A
 * setting that is absent leaves the clip's own value, because `on` is used only after a successful
 * read.
 */
#include "engine/assets/ClipAsset.h"

#include "platform/library/MovieClip.h"

namespace ks::engine {

std::shared_ptr<MovieClip> ClipAsset::create() {
    auto clip = DisplayObjectAsset::create();
    if (!clip || !params())
        return clip;
    bool on = false;
    if (params()->read("mouseChildren", on))
        clip->setMouseChildren(on);
    if (params()->read("mouseEnabled", on))
        clip->setMouseEnabled(on);
    if (params()->read("buttonMode", on))
        clip->setButtonMode(on);
    return clip;
}

} // namespace ks::engine
