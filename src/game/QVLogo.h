#pragma once

#include "game/LogoClip.h"
#include "platform/library/Library.h"

namespace ks::game {

/// The developer's logo, which every game's library has. It is placed by its centre.
class QVLogo : public LogoClip {
public:
    static constexpr int STILL_FRAME = 65;

    explicit QVLogo(Library& library = Library::main(), Manner manner = Manner::SelfStarting)
        : LogoClip(library, "QVLogo", STILL_FRAME, manner) {}
};

} // namespace ks::game
