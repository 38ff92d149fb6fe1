#pragma once

#include "platform/library/MovieClip.h"

namespace ks::game {

/// An animated logo that plays once and then calls back whoever showed it, who also owns it.
class LogoClip : public MovieClip {
public:
    enum class Manner {
        /// Plays when it reaches the stage. Taken off, it falls silent and forgets its callback.
        SelfStarting,
        /// Classic game 1's expansion: waits for `start`, shows a hand, and runs the stage at its own frame rate.
        Started,
    };

    LogoClip(Library& library, std::string_view symbol, int stillFrame, Manner manner, double frameRate = 45)
        : MovieClip(library, symbol), stillFrame(stillFrame), manner(manner), frameRate(frameRate) {}

    /// The callback runs on the last frame, and may remove the logo.
    void init(const Callback<>& callback = {}) { onFinished = callback; }
    virtual void initAsStatic() { gotoAndStop(stillFrame); }
    void start();

protected:
    void setUp() override;

private:
    void onAddedToStage();
    void onRemovedFromStage();
    void onFrame();

    int stillFrame;
    Manner manner;
    double frameRate;
    Callback<> onFinished;
    double earlierFrameRate = 0;
};

} // namespace ks::game
