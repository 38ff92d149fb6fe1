#pragma once

#include "platform/display/DisplayObject.h"

#include <memory>

namespace ks::classic::game2 {

class GameContext;

/// Lets a picture of the world loom up behind the menu, drift a little way and fade, over and over. The menu owns it.
class DriftingMap : public Object {
public:
    DriftingMap(std::shared_ptr<GameContext> context, std::shared_ptr<DisplayObject> picture);

protected:
    void setUp() override;
    void tearDown() override;

private:
    void drift();
    void fadeOut();

    std::shared_ptr<GameContext> context;
    std::shared_ptr<DisplayObject> picture;
};

} // namespace ks::classic::game2
