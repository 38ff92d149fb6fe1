#pragma once

/// The keys of the shell's states.
namespace ks::shell::ScreenKey {

constexpr const char* PRELOADER = "preloader";
constexpr const char* PUBLISHER_INTRO = "tarvex";
constexpr const char* DEVELOPER_LOGO = "pemby";
constexpr const char* MENU = "menu";
constexpr const char* GAME = "game";
constexpr const char* END = "end";
constexpr const char* CUTSCENE = "cutscene";
constexpr const char* KINGDOM = "kingdom";
constexpr const char* MAP = "map";
constexpr const char* EDITOR = "editor";
/// Has no state, so the shell stands idle while a classic game runs.
constexpr const char* CLASSIC_GAME = "vintara";
/// Registered only by `ScreenFlow::addUnreleasedStates`.
constexpr const char* SHARES = "shares";
constexpr const char* MAP_EDITOR = "map_editor";

} // namespace ks::shell::ScreenKey
