#pragma once

#include "engine/environment/StorageDevice.h"
#include "platform/store/StoreFile.h"

#include <functional>
#include <memory>
#include <optional>

namespace ks::inline platform {
class Store;
}

namespace ks::engine {

/// Keeps its root in the store of its own name. Every operation ends before it returns.
class LocalStorageDevice : public StorageDevice {
public:
    static constexpr int ERROR_LSO_LOAD_FAILED = 201;
    static constexpr int ERROR_LSO_SAVE_FAILED = 202;
    static constexpr int ERROR_CORRUPT_DATA = 203;
    static constexpr int ERROR_NOT_ENOUGH_LSO_MEMORY = 204;

    /// The module under which the application's own stores are opened.
    static constexpr std::string_view STORE_MODULE = "main";

    /// Whether a decoded root holds values that its owner can read.
    using AcceptsRoot = std::function<bool(const Bundle& root)>;
    /// Whether the owner can read what a decoded root holds under a container's name.
    using ReadsContainer = std::function<bool(const Bundle& root, std::string_view name)>;

    /// A stored copy whose root `accepts` refuses cannot serve, like one that does not decode. Without it, every
    /// root that decodes serves. A container of the copy that serves that `reads` refuses is taken from the other
    /// copy where that one holds it readable, the root is written at once so that the copy that the next opening
    /// reads holds it, and it is told as damage of the store (`takeDamage`); where no copy does,
    /// it is kept as it is, so that every sync writes it back until it is deleted.
    explicit LocalStorageDevice(std::string name, AcceptsRoot accepts = {}, ReadsContainer reads = {})
        : StorageDevice(std::move(name)), acceptsRoot(std::move(accepts)), readsContainer(std::move(reads)) {}

    void load(OnComplete onComplete = {}, OnError onError = {}) override;
    void unload(OnComplete onComplete = {}, OnError onError = {}) override;
    void sync(OnComplete onComplete = {}, OnError onError = {}) override;

    /// What the damage of its store's copies cost, once: `NONE` before the first load and after the first answer.
    StoreDamage takeDamage();

    /// Hears, with the code that a sync would answer, a write of the device's store that the disk refused where no
    /// sync asked for it: a save of another store that found the save folder made again writes this one back too, and
    /// a load that took a container from the other copy writes the root.
    OnError onRefusedWriteBack;

protected:
    /// An error code, or none for success.
    using Failure = std::optional<int>;

    /// Opens the store and makes its entry the root. Without such an entry, `fallback` becomes the root; but where
    /// `everyCopyHoldsIt`, since each write of the store puts it there, a copy without it cannot serve.
    Failure readRoot(std::string_view entry, BundlePtr fallback, bool everyCopyHoldsIt = false);
    Failure writeRoot(std::string_view entry);

private:
    /// Takes into the root, from the other copy of its store, each container that the root holds unread and the
    /// other copy holds readable: a save would otherwise leave only the copy that cannot be read. Whether it took any.
    bool takeReadableContainers(std::string_view entry);

    AcceptsRoot acceptsRoot;
    ReadsContainer readsContainer;
    std::shared_ptr<Store> store;
    /// A container was taken from the other copy, and the player is still to be told.
    bool containersTaken = false;
    std::shared_ptr<const void> refusalsHeard;
};

} // namespace ks::engine
