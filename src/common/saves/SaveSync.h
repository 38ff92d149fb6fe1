#pragma once

#include "platform/core/Object.h"

#include <memory>

namespace ks::inline platform {
class MovieClip;
}

namespace ks::engine {
class StorageDevice;
}

namespace ks::common {

/// The second half of a save: syncs the devices one after the other, under a badge. A service of the runtime.
class SaveSync : public Object {
public:
    /// Does nothing when no device has anything to sync. The badge shows only where the saves are kept: never in a
    /// run whose stores keep to memory.
    void start(bool showIndicator);
    bool isSaving() const { return saving; }
    /// Tells the player why a save failed, by the device's error code; away from Wandrel's own screens the words name
    /// it (`Shell::showsWandrel`).
    static void tellFailure(int code);

private:
    void showBadge();
    void syncSlotDevice(const std::shared_ptr<engine::StorageDevice>& device);
    void handleSaved();
    void handleError(int code);

    std::shared_ptr<MovieClip> savingAnim;
    bool saving = false;
};

} // namespace ks::common
