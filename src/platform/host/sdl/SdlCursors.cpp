/*
 * Chooses the pointer's look anew at each update: the due picture of the game's own cursor first,
 * then the system's cursor for the object under the pointer. SDL cursors are made on first use and
 * kept in two maps for as long as the object lives.
 */
#include "platform/host/sdl/SdlCursors.h"

#include "platform/core/Numbers.h"
#include "platform/display/BitmapData.h"
#include "platform/display/StageInput.h"
#include "platform/display/Texture.h"
#include "platform/host/Cursors.h"

namespace ks::inline platform {

void SdlCursors::update() {
    const Cursors& cursors = Cursors::current();
    const std::shared_ptr<BitmapData> frame = cursors.currentFrame();
    // A frame comes only from a cursor that pictures() found, so the hot spot can be read without
    // another check.
    SDL_Cursor* wanted = frame ? pictureCursor(frame, cursors.pictures()->hotSpot) : nullptr;
    if (!wanted)
        wanted = systemCursor(StageInput::current().cursor());
    // When neither kind could be made, the cursor already showing stays.
    if (wanted && wanted != SDL_GetCursor())
        SDL_SetCursor(wanted);
    SDL_ShowCursor(cursors.visible() ? SDL_ENABLE : SDL_DISABLE);
}

SDL_Cursor* SdlCursors::systemCursor(SystemCursor kind) {
    // A failed creation leaves a null entry, so it is not tried again at every update.
    const auto [entry, isNew] = system.try_emplace(kind);
    if (isNew)
        entry->second.reset(SDL_CreateSystemCursor(kind == SystemCursor::Hand   ? SDL_SYSTEM_CURSOR_HAND
                                                   : kind == SystemCursor::Text ? SDL_SYSTEM_CURSOR_IBEAM
                                                                                : SDL_SYSTEM_CURSOR_ARROW));
    return entry->second.get();
}

SDL_Cursor* SdlCursors::pictureCursor(const std::shared_ptr<BitmapData>& frame, Point hotSpot) {
    // The key shares ownership of the frame, so its address cannot be reused by another bitmap.
    // Later changes to the frame's pixels do not reach the cursor made from it.
    const auto [entry, isNew] = pictures.try_emplace(frame);
    if (!isNew || frame->rect().isEmpty())
        return entry->second.get();

    // A cursor has one pixel to the unit. X11 takes its colours premultiplied, as they are here.
    BitmapData picture(frame->width(), frame->height(), true, 0, 1);
    picture.copyPixels(frame, {});
    Pixels& pixels = picture.editPixels();
    // The surface borrows the pixels of the local picture, which is declared first and therefore
    // outlives it.
    const SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.row(0), pixels.width, pixels.height, 32,
                                                                pixels.width * 4, SDL_PIXELFORMAT_ARGB8888));
    // SDL refuses a hot spot outside the picture: in one 32 pixels wide, an x of 40 becomes 31.
    entry->second.reset(SDL_CreateColorCursor(surface.get(), std::clamp(toInt32(hotSpot.x), 0, pixels.width - 1),
                                              std::clamp(toInt32(hotSpot.y), 0, pixels.height - 1)));
    return entry->second.get();
}

} // namespace ks::inline platform
