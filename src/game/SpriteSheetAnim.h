#pragma once

#include "game/SpriteSheet.h"
#include "platform/core/Callback.h"
#include "platform/core/Time.h"

#include <memory>
#include <optional>
#include <vector>

namespace ks::game {

/// Plays the frames of a sheet, counted from 0, by the time that passes between its owner's calls of `draw`.
class SpriteSheetAnim {
public:
    /// Starts playing.
    SpriteSheetAnim(std::shared_ptr<const SpriteSheet> sheet, TileGrid grid, int totalFrames, double fps = 30);

    /// Draws the current frame, and then moves on for the next call.
    void draw(BitmapData& target);

    void play();
    void stop() { stopped = true; }
    bool playing() const { return !stopped; }
    void jumpAndPlay(int target);
    void jumpAndStop(int target);
    int currentFrame() const { return frame; }
    /// Held within the frames.
    void setCurrentFrame(int target);

    /// Marks act when their frame is left, so a stop on frame k comes to rest on the frame after it. Frames that do not
    /// exist are ignored. The mark that acts is the one the frame had when it was reached or jumped to: a mark made on
    /// a frame that had none while the animation stands on it acts from the next visit on.
    void addStopAt(int at);
    void removeStopAt(int at);
    void addCallbackAt(int at, const Callback<>& callback, std::optional<bool> stop = {});
    void removeCallbackAt(int at);

    const std::shared_ptr<const SpriteSheet>& spriteSheet() const { return sheet; }
    int tileWidth() const { return grid.tileWidth; }
    int tileHeight() const { return grid.tileHeight; }
    int totalColumns() const { return grid.columns; }
    int totalFrames() const { return static_cast<int>(marks.size()); }

    /// Afterwards it draws nothing and calls nobody.
    void destroy();

    /// A frame lasts a whole number of milliseconds, so 30 a second are really 30.3. At 0 or less time stands still.
    double fps;
    double speed = 1;
    bool reversed = false;
    /// How and where `draw` puts the frame.
    bool mergeAlpha = false;
    int x = 0;
    int y = 0;

private:
    struct Frame {
        bool stop = false;
        Callback<> callback;
    };

    Frame* markAt(int at) { return at >= 0 && at < totalFrames() ? &marks[at] : nullptr; }
    Millis step() const;
    void takeMark();
    /// Forgets an emptied mark, also as the current one.
    void emptyIfUnused(int at);
    void leaveFrame();

    std::shared_ptr<const SpriteSheet> sheet;
    TileGrid grid;
    std::vector<Frame> marks;
    int frame = 0;
    /// Whether the current frame had a mark when it became current, and that mark is still there.
    bool hasCurrentMark = false;
    Millis elapsed = 0;
    std::optional<Millis> lastTime;
    bool stopped = false;
};

} // namespace ks::game
