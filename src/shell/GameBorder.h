#pragma once

#include "platform/library/MovieClip.h"

#include <string>

namespace ks::shell {

/// The posts that fill the stage beside a narrower classic game, and the gate that ends the publisher's intro.
/// It lies on the stage, above the shell.
class GameBorder : public MovieClip {
public:
    static constexpr std::string_view FULL_WIDTH = "SIZE864";

    GameBorder() : MovieClip("GAMEBORDER") {}

    /// Moves to the top and shows `gameBorderFrame`.
    void update() {
        bringToFront();
        gotoAndStop(gameBorderFrame);
    }

    void closeGate() { gotoAndPlay("closeBorder"); }

    std::string gameBorderFrame{FULL_WIDTH};
};

} // namespace ks::shell
