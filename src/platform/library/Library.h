#pragma once

#include "platform/core/Object.h"
#include "platform/display/Texture.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ks::inline platform {

class MovieClip;
class Pack;
class Sound;
struct Timeline;

/// A baked picture, and where its top left corner lies from its origin.
struct Picture {
    Texture texture;
    Point corner;
};

/// The pictures, clips, texts and sounds of one game, by name (see docs/content.md). Nothing is decoded before it
/// is used. Wandrel's is a service of the runtime; each classic edition makes its own; clips share theirs.
///
/// Pictures and clips are together called symbols. Asking for a name that is not there throws an `ArgumentError`.
class Library : public Object {
public:
    using ClipFactory = std::function<std::shared_ptr<MovieClip>()>;
    using FrameScript = std::function<void(MovieClip&)>;

    /// A relative path starts at the program's folder. Throws an `Error` that names a missing or damaged file.
    explicit Library(const std::filesystem::path& packFile = "data/wandrel.pack");
    explicit Library(std::shared_ptr<const Pack> pack);
    ~Library() override;

    /// That of Keepsmash Wandrel and the shell.
    static Library& main();

    /// From now on every library of the run starts to decode a page on a worker thread as soon as one of its pictures
    /// is asked for, rather than when that is first drawn. For a run that will draw.
    static void decodeAhead();

    bool hasSymbol(std::string_view name) const;
    bool hasPicture(std::string_view name) const;
    bool hasText(std::string_view name) const;
    bool hasSound(std::string_view name) const;
    std::vector<std::string> symbolNames() const;
    std::vector<std::string> textNames() const;
    std::vector<std::string> soundNames() const;

    /// A new instance of a symbol, of the class that is bound to it. A picture gives a clip of one frame.
    std::shared_ptr<MovieClip> createClip(std::string_view symbol);

    const Picture& picture(std::string_view name);
    Texture texture(std::string_view name) { return picture(name).texture; }
    /// A bitmap that the caller may change.
    std::shared_ptr<BitmapData> bitmapData(std::string_view name) { return texture(name).toBitmapData(); }
    std::string text(std::string_view name) const;
    std::shared_ptr<Sound> sound(std::string_view name);
    /// Whether `sound()` has read it from the data file, which it does once.
    bool isSoundRead(std::string_view name) const { return sounds.contains(name); }

    /// Frees the pixels of the pictures that were last used more than `callsKept` calls ago. They stay valid, and are
    /// decoded again when they are needed.
    void releaseIdlePictures(int callsKept = 0);

    /// From now on the factory makes the symbol's instances, also those inside other clips.
    void bind(std::string_view symbol, ClipFactory factory);
    template <class Clip>
    void bind(std::string_view symbol) {
        bind(symbol, [] { return make<Clip>(); });
    }
    bool isBound(std::string_view symbol) const { return factories.contains(symbol); }

    /// Runs whenever an instance of the symbol enters the frame; on frame 1, first before it has a parent.
    void addFrameScript(std::string_view symbol, int frame, FrameScript script);

    /// Shared by all instances of the symbol, and valid as long as the library is.
    const Timeline& timeline(std::string_view symbol);

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    struct EarlyPage;

    Timeline& editTimeline(std::string_view symbol);
    std::shared_ptr<BitmapData> page(const std::string& name, int width, int height, double density);

    std::shared_ptr<const Pack> pack;
    ByName<std::shared_ptr<BitmapData>> pages;
    /// Each is taken by its page when that is first needed.
    std::vector<std::shared_ptr<EarlyPage>> earlyPages;
    ByName<Picture> pictures;
    ByName<std::unique_ptr<Timeline>> timelines;
    ByName<std::shared_ptr<Sound>> sounds;
    ByName<ClipFactory> factories;
};

} // namespace ks::inline platform
