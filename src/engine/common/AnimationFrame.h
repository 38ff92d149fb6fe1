#pragma once

#include "engine/common/Xml.h"

#include <vector>

namespace ks::engine {

/// The pose of one named part in one frame, relative to the figure's origin.
struct AnimationPart {
    /// Reads the attributes of a `part` element over the present values.
    void fromXML(pugi::xml_node element);

    std::string name;
    double x = 0;
    double y = 0;
    /// In degrees.
    double rotation = 0;
    double scaleX = 1;
    double scaleY = 1;
    double alpha = 1;
    bool visible = true;
};

/// The poses of one frame, each name once. Animations made from one file share these records.
struct AnimationFrame {
    /// Appends the `part` children of a `frame` element. Of two with one name, the first counts.
    void fromXML(pugi::xml_node element);

    const AnimationPart* getPart(std::string_view name) const;
    std::vector<std::string> getPartNames() const;

    std::vector<AnimationPart> parts;
};

using AnimationFramePtr = std::shared_ptr<const AnimationFrame>;

/// One frame for each `frame` child of the element.
std::vector<AnimationFramePtr> readAnimationFrames(pugi::xml_node element);

} // namespace ks::engine
