/*
 * Turns a baked record, or the name of a single picture, into a Timeline, with each layer's record
 * handed on to TimelineLayer.
 */
#include "platform/library/Timeline.h"

namespace ks::inline platform {

Timeline Timeline::parse(std::string_view symbol, const Value& source) {
    Timeline timeline{.symbol = std::string(symbol),
                      .frames = source["frames"].intOr(1),
                      .isButton = source["button"].toBool(),
                      .data = source["data"]};
    if (source.has("mask"))
        timeline.mask = rectangleOf(source["mask"]);
    for (const Value& label : source["labels"].items())
        timeline.labels.push_back({label[0].toText(), label[1].intOr(1)});
    for (const Value& layer : source["layers"].items())
        timeline.layers.emplace_back(layer);

    // The first key that is found decides: frame 12 with a target of 3 is a jump, with a sound it
    // plays that sound, and with neither it is a stop.
    for (const Value& action : source["actions"].items()) {
        const int frame = action["frame"].intOr(1);
        if (action.has("target"))
            timeline.jumps.push_back({frame, action["target"].intOr(1)});
        else if (action.has("sound"))
            timeline.sounds.push_back({frame, action["sound"].toText()});
        else
            timeline.stops.push_back(frame);
    }
    return timeline;
}

Timeline Timeline::ofPicture(std::string_view picture) {
    Timeline timeline{.symbol = std::string(picture)};
    // The layer has no spans and no tracks, so the picture stands still in every frame.
    timeline.layers.emplace_back(Value::record({{"picture", picture}}));
    return timeline;
}

} // namespace ks::inline platform
