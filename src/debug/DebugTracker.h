#pragma once

#include "debug/tracker/FrameCounter.h"
#include "debug/tracker/WatchedProperty.h"

#include <functional>
#include <memory>
#include <vector>

namespace ks::inline platform {
class KeyboardEvent;
class Sprite;
} // namespace ks::inline platform

namespace ks::debug {

/// A panel in the stage's top left corner that lists and charts watched values, the frame rate and the memory first.
/// Owned by `Debug`, and shown only in developer mode, where a click or Ctrl+Shift+D unfolds it. Built without a stage
/// it is inert.
class DebugTracker : public Object, public Watchable {
public:
    explicit DebugTracker(Stage* stage = nullptr, bool developerMode = true)
        : stage(stage), developer(stage && developerMode) {}

    /// Throws `ArgumentError` when the object has no such property.
    void track(const std::shared_ptr<const Watchable>& object, std::string name, TrackOptions options = {});
    /// The tracker's own rows stay.
    void stopTracking(const Watchable& object, std::string_view name);
    void stopAllTracking();

    void minimize();
    void maximize();
    bool maximized() const { return stage && developer && unfolded; }
    bool developerMode() const { return developer; }
    void setDeveloperMode(bool on);

    int fps() const { return counter.fps(); }
    /// In megabytes.
    static double mem();

    std::optional<Value> property(std::string_view name) const override;
    std::string toString() const override { return "DebugTracker"; }

protected:
    void setUp() override;

private:
    void toggle();
    void onKeyUp(const KeyboardEvent& event);
    void update();
    void layOut();
    void drawBackground(double width, double height) const;

    /// Null when inert; the stage lasts as long as the run.
    Stage* stage;
    bool developer;
    bool unfolded = false;
    bool needsLayout = false;
    bool needsRedraw = false;
    FrameCounter counter;
    std::shared_ptr<Sprite> container;
    std::vector<WatchedProperty> watched;
};

} // namespace ks::debug
