#pragma once

#include "platform/core/Value.h"
#include "platform/display/Sprite.h"
#include "platform/library/FrameLabel.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ks::inline platform {

class Library;
class SoundChannel;
struct Timeline;

/// An instance of a library's symbol: a sprite whose children come, go and move with its frames, which count from
/// 1. It plays and loops until stopped, one frame for each frame event, on the stage or off it. A symbol that was
/// declared as a button follows the mouse through its frames by itself.
///
/// A subclass names its symbol to the constructor, and finds its children after calling `MovieClip::setUp()`.
class MovieClip : public Sprite {
public:
    /// Empty, with one frame.
    MovieClip();
    /// Of the main library.
    explicit MovieClip(std::string_view symbol);
    MovieClip(Library& library, std::string_view symbol);
    ~MovieClip() override;

    const std::string& symbol() const;

    /// Short for `child<MovieClip>(path)`, which throws when it is missing.
    std::shared_ptr<MovieClip> clip(std::string_view path) const { return child<MovieClip>(path); }
    /// Sets the text of the field at a path, and throws when there is none.
    void setFieldText(std::string_view path, std::string_view text);

    int currentFrame() const { return frame; }
    int totalFrames() const;
    const std::vector<FrameLabel>& labels() const;
    bool hasLabel(std::string_view label) const { return frameOf(label) != 0; }
    /// The last label at or before the current frame; empty if there is none.
    std::string currentLabel() const;

    bool isPlaying() const { return playing; }
    void play();
    void stop();

    /// A frame outside the clip gives its first or last; an unknown label changes nothing. The frame's children
    /// are there, and its scripts have run, on return.
    void gotoAndStop(int target);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int target);
    void gotoAndPlay(std::string_view label);
    void nextFrame() { gotoAndStop(frame + 1); }
    void prevFrame() { gotoAndStop(frame - 1); }

    /// Stops every clip in a tree, the root included.
    static void stopAll(DisplayObject& root);

    /// Runs whenever this instance enters the frame.
    void addFrameScript(int atFrame, const Callback<>& script);

    /// Scales the sounds on the frames of this clip and of those inside it, also while they play.
    double soundVolume() const { return volume; }
    void setSoundVolume(double newVolume);

    /// A record for whatever the clip's users attach to it. It starts as the symbol's own data.
    Value& data();

protected:
    void setUp() override;
    void tearDown() override;

private:
    struct Script {
        int frame;
        Callback<> callback;
    };

    int frameOf(std::string_view label) const;
    void advance();
    void enter(int target);
    void arrangeChildren();
    int indexAbove(size_t layer) const;
    void runScripts();
    void playSound(std::string_view name);
    double heardVolume() const;
    static void refreshVolumes(DisplayObject& root);
    void cutToMask();
    void followMouse();

    std::shared_ptr<Library> library;
    const Timeline& timeline;
    int frame = 1;
    bool playing = false;

    /// For each layer of the timeline, its child while it is present, and the frame that it is posed for.
    struct Slot {
        std::shared_ptr<DisplayObject> child;
        int posedFrame = 0;
    };
    std::vector<Slot> slots;

    std::vector<Script> scripts;
    std::vector<std::weak_ptr<SoundChannel>> channels;
    double volume = 1;
    Value attached;
};

} // namespace ks::inline platform
