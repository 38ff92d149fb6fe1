#pragma once

#include "platform/widgets/Box.h"

#include <memory>
#include <string>
#include <vector>

namespace ks::engine {
class LocalStorageDevice;
}

namespace ks::screens {

class SaveSlot;

/// The three save slots of one storage device, owned by the saves dialog.
class SlotColumn : public VBox {
public:
    enum class Place { Local, Online };

    SlotColumn(DisplayObjectContainer* parent, Place place) : VBox(parent), place(place) {}

    /// Loads the device if need be, and then shows what its slots hold. Reading a slot overwrites the game state.
    void load();
    /// Drops every read that is still to come, so that none can replace a slot that the player has opened.
    void stopReading() { reading = false; }

    Callback<> onOpened;
    /// Told true while the question before a deletion is up, and false once it is answered.
    Callback<bool> onAsking;
    /// Told whether the device could be loaded.
    Callback<bool> onLoaded;

protected:
    void addChildren() override;

private:
    std::shared_ptr<engine::LocalStorageDevice> device() const;
    void read();
    void onLoadError(int code);
    void open(int slot);
    void askToDelete(int slot);

    Place place;
    std::vector<std::shared_ptr<SaveSlot>> slots;
    bool reading = true;
};

} // namespace ks::screens
