#pragma once

#include "debug/tracker/FrameCounter.h"
#include "platform/display/Sprite.h"

#include <memory>
#include <string>

namespace ks::inline platform {
class Bitmap;
class TextField;
} // namespace ks::inline platform

namespace ks::debug {

/// Classic game 2's frame-rate overlay: frame rate and memory as text and as a graph, refreshed once a second. A click
/// folds it to a small square.
class DebugSystemUtil : public Sprite {
public:
    static constexpr double TEXT_HEIGHT = 35;

    /// Given a parent it adds itself to it, stays on top and updates every frame. `graphBelowText` is where the graph
    /// goes when hidden text is shown again.
    explicit DebugSystemUtil(DisplayObjectContainer* parent = nullptr, bool startMaximized = true,
                             double graphBelowText = 50);

    void update();

    void minimize();
    void maximize();
    bool maximized() const { return showText() || showGraph(); }
    bool showText() const;
    void setShowText(bool show);
    bool showGraph() const;
    void setShowGraph(bool show);

    int fps() const { return counter.fps(); }
    Millis ms() const { return counter.lastFrameTime(); }
    Seconds dt() const { return ms() / MILLIS_PER_SECOND; }
    Millis elapsed() const { return counter.lastReading(); }
    /// In bytes.
    static double mem();
    std::string fpsStr() const;
    std::string msStr() const;
    static std::string memStr();

    /// The graph's full scale, which grows with the values.
    double fpsMax = 1;
    double memMax = 50000000;

protected:
    void setUp() override;

private:
    void plot(double share, Rgb colour) const;

    std::weak_ptr<DisplayObjectContainer> home;
    bool startMaximized;
    double graphBelowText;
    bool textOn = true;
    bool graphOn = true;
    FrameCounter counter;
    std::shared_ptr<TextField> text;
    std::shared_ptr<Bitmap> graph;
};

} // namespace ks::debug
