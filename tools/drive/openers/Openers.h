#pragma once

#include <string>
#include <string_view>

namespace ks::shell {
class Main;
}

/// Short cuts into the application, for scripts and for journey tests.
namespace ks::drive {

/// Takes what follows `open` in a script: "menu", "level grassland_0", "clip NAME". docs/driving.md lists them.
void open(std::string_view what);

/// The current runtime's shell, launched and started up if it was not yet.
shell::Main& runningShell();

void openClip(std::string_view arguments);
/// One of each widget of the kit: enabled on the left, disabled on the right.
void openWidgets();

/// Sends the first classic game, which must be showing, to one of its states.
void openGame1State(std::string_view key);
void openGame1LoadingScreen();

/// The edition and state of the classic game on the stage, such as "Keepsmash2 main_map"; empty when none is.
std::string classicState();

} // namespace ks::drive
