#pragma once

#include "platform/core/Time.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ks::inline platform {

class BitmapData;

struct WindowSize {
    int width = 0;
    int height = 0;

    bool operator==(const WindowSize&) const = default;
};

/// The window and the system around it; a service of the `Runtime`. This class is the host without a window,
/// which tests and tools get: it only remembers what it was asked. The real one overrides it.
class Host {
public:
    /// What a title bar adds to the window's height.
    static constexpr int FRAME_HEIGHT = 28;

    Host();
    virtual ~Host();

    static Host& current();

    /// The area that is drawn in.
    virtual WindowSize clientSize() const { return size; }
    WindowSize outerSize() const;
    virtual void resize(WindowSize client);

    virtual bool isMaximized() const { return maximized; }
    virtual void maximize() { maximized = true; }
    virtual void restore() { maximized = false; }
    /// Called by the stage, which holds the display state.
    virtual void setFullScreen(bool /*on*/) {}

    /// Ends the frame loop.
    void quit() { quitting = true; }
    bool isQuitting() const { return quitting; }

    virtual std::string clipboard() const { return copied; }
    virtual void setClipboard(std::string_view text) { copied = text; }

    /// Opens a web or mail address in the user's own program. Anything else, the empty text included, opens
    /// nothing and gives false.
    bool openUrl(std::string_view address);
    const std::vector<std::string>& openedUrls() const { return opened; }

    /// The process's resident memory, in bytes.
    static size_t memoryInUse();

    /// Hands waiting input to `StageInput`, first sleeping for up to `patience` if there is none.
    virtual void pumpEvents(Millis /*patience*/) {}
    /// Draws the stage and shows the picture.
    virtual void present() {}
    /// The stage as the window would show it now, a pixel to a unit of the bitmap. Throws `Error` without OpenGL.
    virtual std::shared_ptr<BitmapData> screenshot();
    virtual Millis refreshPeriod() const { return MILLIS_PER_SECOND / 60; }
    /// What the graphics driver says of itself; empty without a GL context.
    virtual std::string driverInfo() const { return {}; }

protected:
    virtual bool launchBrowser(const std::string& /*address*/) { return true; }

private:
    WindowSize size;
    bool maximized = false;
    bool quitting = false;
    std::string copied;
    std::vector<std::string> opened;
};

/// Whether an address starts with "http://" or "https://" and holds no control characters.
bool isWebAddress(std::string_view address);

} // namespace ks::inline platform
