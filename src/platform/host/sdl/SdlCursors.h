#pragma once

#include "platform/display/InteractiveObject.h"
#include "platform/host/sdl/Sdl.h"

#include <map>

namespace ks::inline platform {

class BitmapData;

/// Shows the cursor that `Cursors` and the object under the pointer ask for. SDL's cursors are still pictures, so an
/// animated one is a cursor for each frame. Owned by the `SdlHost`.
class SdlCursors {
public:
    void update();

private:
    SDL_Cursor* systemCursor(SystemCursor kind);
    SDL_Cursor* pictureCursor(const std::shared_ptr<BitmapData>& frame, Point hotSpot);

    std::map<SystemCursor, SdlCursor> system;
    std::map<std::shared_ptr<BitmapData>, SdlCursor> pictures;
};

} // namespace ks::inline platform
