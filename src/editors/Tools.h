#pragma once

#include <string_view>

namespace ks::editors {

constexpr std::string_view SELECTION_TOOL = "selection_tool";
constexpr std::string_view BUILD_TOOL = "build_tool";
constexpr std::string_view CAMERA_TOOL = "camera_tool";
constexpr std::string_view SETTINGS_TOOL = "settings_tool";

// Only in the castle editor.
constexpr std::string_view JOINT_TOOL = "joint_tool";
constexpr std::string_view ENVIRONMENT_TOOL = "environment_tool";

// Only in the map editor.
constexpr std::string_view BACKGROUND_TOOL = "background_tool";

} // namespace ks::editors
