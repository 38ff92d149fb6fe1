#pragma once

#include "platform/core/Geometry.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ks::inline platform {

class BitmapData;

struct CursorPictures {
    std::vector<std::shared_ptr<BitmapData>> frames;
    double frameRate = 0;
    Point hotSpot;
};

/// The game's own mouse cursors and which of them is chosen; a service of the `Runtime`. The host shows it.
class Cursors {
public:
    /// The system's cursor for whatever is under the pointer: arrow, hand or text.
    static constexpr std::string_view AUTO = "auto";

    static Cursors& current();

    void add(std::string name, CursorPictures pictures);
    bool has(std::string_view name) const { return registered.contains(name); }

    /// A name that was never added shows the system's cursor, as on a device that has none of its own.
    void select(std::string_view name) { chosen = name; }
    const std::string& selected() const { return chosen; }

    void setVisible(bool visible) { shown = visible; }
    bool visible() const { return shown; }

    /// The chosen cursor, or none for the system's.
    const CursorPictures* pictures() const;
    /// The frame of the chosen cursor that is due now, or none.
    std::shared_ptr<BitmapData> currentFrame() const;

private:
    std::map<std::string, CursorPictures, std::less<>> registered;
    std::string chosen{AUTO};
    bool shown = true;
};

} // namespace ks::inline platform
