#pragma once

#include "platform/host/Host.h"
#include "platform/host/sdl/SdlCursors.h"
#include "platform/host/sdl/SdlInput.h"
#include "platform/render/StageRenderer.h"

namespace ks::inline platform {

/// The real window, with its GL context and renderer. `openWindow` gives it to the runtime.
class SdlHost : public Host {
public:
    explicit SdlHost(const std::string& title);

    WindowSize clientSize() const override;
    void resize(WindowSize client) override;
    bool isMaximized() const override;
    void maximize() override;
    void restore() override;
    void setFullScreen(bool on) override;

    std::string clipboard() const override;
    void setClipboard(std::string_view text) override;

    void pumpEvents(Millis patience) override;
    void present() override;
    std::shared_ptr<BitmapData> screenshot() override;
    Millis refreshPeriod() const override;
    std::string driverInfo() const override;

protected:
    bool launchBrowser(const std::string& address) override;

private:
    struct Video {
        Video();
        ~Video();
    };

    void createContext();
    WindowSize pixelSize() const;
    void handle(const SDL_Event& event);
    void onWindowEvent(const SDL_WindowEvent& event);

    // In the order in which they need each other.
    Video video;
    SdlWindow window;
    SdlGlContext context;
    std::unique_ptr<StageRenderer> renderer;
    SdlCursors cursors;
    SdlInput input;
};

} // namespace ks::inline platform
