#include "support/Drawing.h"

#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/StageRenderer.h"
#include "support/DriverClock.h"

#include <cstdlib>

namespace ks::bench {

double millisOf(const std::function<void()>& action) {
    const Millis start = wallClock();
    action();
    return wallClock() - start;
}

void drawStage() {
    // Mesa then takes textures and vertices but draws nothing, which without a GPU it would do on this thread.
    if (!Runtime::current().findService<OffscreenRenderer>())
        setenv("GALLIUM_NOOP", "1", 0);
    timeDriverCalls();
    service<OffscreenRenderer>().renderer().draw(Stage::WIDTH, Stage::HEIGHT);
}

double waitingMillis(const std::function<void()>& load) {
    const double withDriver = millisOf(load);
    // A second renderer finds everything decoded, so its first picture costs what the driver's uploads do.
    OffscreenRenderer second;
    StageRenderer& renderer = second.renderer();
    return withDriver - millisOf([&] { renderer.draw(Stage::WIDTH, Stage::HEIGHT); });
}

} // namespace ks::bench
