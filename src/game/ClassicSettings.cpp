/*
 * Names the quality that follows the stage's, and lets context menu calls through only where the
 * system is not mobile.
 */
#include "game/ClassicSettings.h"

#include "platform/core/Runtime.h"
#include "utils/StringUtil.h"

namespace ks::game {
namespace {

std::string nameAfter(StageQuality quality) {
    switch (quality) {
    case StageQuality::High: return "medium";
    case StageQuality::Medium: return "low";
    case StageQuality::Low: return "high";
    default: return {};
    }
}

} // namespace

// Only names the next step and leaves the stage as it is: at Medium it gives "low", and gives it
// again until the stage itself has changed.
std::string ClassicSettings::toggleQuality(const Stage* stage) {
    if (!stage)
        return {};
    std::string next = nameAfter(stage->quality());
    if (!recordsQuality)
        return next;
    // A quality outside the three has no next name; the one recorded last then stands and is
    // returned.
    if (!next.empty())
        recordedQuality = next;
    return recordedQuality;
}

bool ClassicSettings::isMobile() {
    const std::string system = utils::StringUtil::toLowerCase(Runtime::current().device.os);
    const auto names = [&](const char* word) { return system.find(word) != std::string::npos; };
    // A system name that holds both "linux" and "android" is not mobile, nor is one that holds
    // none of these words.
    return !(names("windows") || names("mac") || names("linux")) && (names("iphone") || names("android"));
}

void ClassicSettings::initContextMenu(InteractiveObject& target, std::initializer_list<std::string_view> captions) {
    if (!isMobile())
        SettingsBase::initContextMenu(target, captions);
}

void ClassicSettings::addContextMenuItem(InteractiveObject& target, const std::string& caption,
                                         const Callback<>& callback) {
    if (!isMobile())
        SettingsBase::addContextMenuItem(target, caption, callback);
}

} // namespace ks::game
