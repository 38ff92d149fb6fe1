/*
 * Turns the `frame` and `part` elements of an animation into pose records. `readAnimationFrames`
 * builds the frames, each of which fills its parts from its own children. Frames are handed out as
 * pointers to const, so their holders can share them without changing them.
 */
#include "engine/common/AnimationFrame.h"

#include "platform/core/Numbers.h"

#include <algorithm>
#include <pugixml.hpp>

namespace ks::engine {

void AnimationPart::fromXML(pugi::xml_node element) {
    // Pairs each numeric attribute with the member it fills, so a further one needs only a row
    // here.
    constexpr std::pair<const char*, double AnimationPart::*> NUMBERS[] = {
        {"x", &AnimationPart::x},           {"y", &AnimationPart::y},           {"rotation", &AnimationPart::rotation},
        {"scaleX", &AnimationPart::scaleX}, {"scaleY", &AnimationPart::scaleY}, {"alpha", &AnimationPart::alpha}};
    name = element.attribute("name").value();
    for (const auto& [key, field] : NUMBERS)
        if (const auto attribute = element.attribute(key))
            this->*field = parseLeadingNumber(attribute.value());
    // Only the exact text "false" hides a part; an absent attribute reads as empty and counts as
    // visible.
    visible = std::string_view(element.attribute("visible").value()) != "false";
}

void AnimationFrame::fromXML(pugi::xml_node element) {
    for (const auto child : element.children("part")) {
        AnimationPart part;
        part.fromXML(child);
        // Parts are found by name, so unnamed ones are dropped. The lookup also sees parts left by
        // an earlier call.
        if (!part.name.empty() && !getPart(part.name))
            parts.push_back(std::move(part));
    }
}

const AnimationPart* AnimationFrame::getPart(std::string_view name) const {
    const auto found = std::ranges::find(parts, name, &AnimationPart::name);
    // Points into `parts`, so it can dangle once a part is added.
    return found == parts.end() ? nullptr : &*found;
}

std::vector<std::string> AnimationFrame::getPartNames() const {
    std::vector<std::string> names;
    for (const AnimationPart& part : parts)
        names.push_back(part.name);
    return names;
}

std::vector<AnimationFramePtr> readAnimationFrames(pugi::xml_node element) {
    std::vector<AnimationFramePtr> frames;
    // Document order becomes frame order, and a `frame` without parts still takes up an index.
    for (const auto child : element.children("frame")) {
        auto frame = std::make_shared<AnimationFrame>();
        frame->fromXML(child);
        frames.push_back(std::move(frame));
    }
    return frames;
}

} // namespace ks::engine
