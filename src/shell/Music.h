#pragma once

#include <string>
#include <string_view>

/// The tunes that run on across screens. Each fades in and out over half a second.
namespace ks::shell::Music {

constexpr std::string_view MENU = "MainMenuMusic";
constexpr std::string_view MAP = "MapMusic";

std::string ofCutscene(std::string_view cutscene);

/// Both leave a tune alone that is playing already.
void loop(std::string_view tune);
void playOnce(std::string_view tune);
void fadeOut(std::string_view tune);

} // namespace ks::shell::Music
