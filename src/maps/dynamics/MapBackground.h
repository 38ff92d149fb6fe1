#pragma once

#include "maps/dynamics/MapEntity.h"
#include "platform/core/Geometry.h"

namespace ks::maps {

/// The ground of an area. Its picture may be several columns wide, of which `bounds` shows one at a time.
class MapBackground : public MapEntity {
public:
    static void defineClass();

    void activate() override;

    int curColumn() const { return _curColumn; }
    /// Jumps there. A column that does not exist is ignored.
    void setCurColumn(int column);
    bool canPanRight() const { return _curColumn < columns - 1; }
    bool canPanLeft() const { return _curColumn > 0; }
    // With no column on that side, these do nothing and do not call back.
    void panRight(Seconds duration = 1, const Callback<>& onComplete = {});
    void panLeft(Seconds duration = 1, const Callback<>& onComplete = {});

    /// What the camera shows, in world units.
    Rectangle bounds{0, 0, 100, 100};
    int columns = 1;

protected:
    void tearDown() override;

private:
    void panTo(int column, Seconds duration, const Callback<>& onComplete);

    int _curColumn = 0;
};

} // namespace ks::maps
