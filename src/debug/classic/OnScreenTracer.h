#pragma once

#include "debug/classic/DebugOutput.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace ks::debug {

/// A text overlay that shows the last lines written to it. Making one makes it the tracer of its `DebugOutput`, in
/// place of any earlier one. Owned by whoever shows it.
class OnScreenTracer : public Sprite {
public:
    struct Options {
        /// Each line from the logger raises it above its siblings.
        bool onTop = false;
        Rgb colour = 0x00FF00;
        bool interactive = false;
        bool background = false;
    };

    OnScreenTracer(DebugOutput& log, Options options) : log(shared(&log)), options(options) {}

    void output(const auto&... values) { append(textsWithBlanks({values...})); }
    void clearOutput() { box->setText(""); }
    const std::string& text() const { return box->text(); }
    void setMaxLines(unsigned lines);

protected:
    void setUp() override;

private:
    void append(const std::string& line);
    void trace(const std::string& line);

    std::shared_ptr<DebugOutput> log;
    Options options;
    std::shared_ptr<TextField> box = make<TextField>();
};

} // namespace ks::debug
