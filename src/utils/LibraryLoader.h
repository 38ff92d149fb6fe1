#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Runtime.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace ks::inline platform {
class Library;
}

namespace ks::utils {

/// The base of those who can take art or sounds from a further library, loaded at run time. A library is only data.
///
/// A load happens a moment later and ends in `PROGRESS` and `Event::COMPLETE`, or in `IO_ERROR`.
class LibraryLoader : public EventDispatcher {
public:
    struct Progress : Event {
        explicit Progress(std::size_t bytes) : Event(PROGRESS), bytesLoaded(bytes), bytesTotal(bytes) {}
        std::unique_ptr<Event> clone() const override { return cloneOf(*this); }

        std::size_t bytesLoaded;
        std::size_t bytesTotal;
    };

    static constexpr EventType<Progress> PROGRESS{"progress"};
    static constexpr EventType<TextEvent> IO_ERROR{"ioError"};

    void load(const std::filesystem::path& path);
    void loadBytes(std::string bytes);
    /// Forgets the loaded library, or the load in progress.
    void unload();

protected:
    /// By default a load replaces the one before.
    virtual void begin(std::function<std::string()> read);

    /// From the start of a load until it fails or is unloaded.
    bool hasLoader() const;
    Library* loadedLibrary() const { return loaded.get(); }

private:
    void finish(const std::function<std::string()>& read);

    std::shared_ptr<Library> loaded;
    TimerId pending{};
};

} // namespace ks::utils
