#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenTrack.h"

#include <memory>
#include <vector>

namespace ks::inline platform {

/// What a new tween does to the target's older ones.
enum class Overwrite {
    Shared, ///< when its delay is over, it takes over the properties that both move
    All,    ///< ends them at once, waiting ones too
    None,
};

struct TweenOptions {
    static constexpr int ENDLESS = -1;

    double delay = 0;
    /// None means the tweener's default.
    Ease::Curve ease = nullptr;
    /// Duration and delay count frames rather than seconds.
    bool useFrames = false;
    /// Further runs after the first; with `yoyo` every other one goes backwards.
    int repeat = 0;
    bool yoyo = false;
    Overwrite overwrite = Overwrite::Shared;
    Callback<> onStart;
    Callback<> onUpdate;
    Callback<> onComplete;
};

/// Names a tween's target, known by a shared or by a plain pointer.
template <class T>
struct TargetRef {
    TargetRef(T* object) : object(object) {}
    template <class Derived>
    TargetRef(const std::shared_ptr<Derived>& object) : object(object.get()) {}

    T* object;
};

/// Moves numbers over time, once a frame, and lands them exactly:
///
///     Tweener::main().to(panel, 0.25, {.y = 40, .alpha = 1}, {.ease = Ease::backOut, .onComplete = {this,
///     &Hud::shown}});
///
/// Start values are read when the delay is over. A tween holds its target weakly, and ends without completing
/// when that is destroyed. The shell and Wandrel use `main()`; each classic edition owns a tweener of its own.
class Tweener : public Object {
public:
    explicit Tweener(Ease::Curve defaultEase = Ease::quadOut);
    ~Tweener() override;

    static Tweener& main();

    void to(TargetRef<DisplayObject> target, double duration, const TweenValues& values, TweenOptions options = {});
    /// Sets the values now, and moves back from them to the present ones.
    void from(TargetRef<DisplayObject> target, double duration, const TweenValues& values, TweenOptions options = {});
    /// Moves any numbers of any object: `animate(this, 2, {TweenTrack::of("zoom", zoom, 0.5)})`.
    void animate(TargetRef<Object> target, double duration, std::vector<TweenTrack> tracks, TweenOptions options = {});

    /// A tween that is still waiting counts.
    bool isTweening(TargetRef<const Object> target) const;
    /// The values stay where they are, and no callback is called.
    void killTweensOf(TargetRef<const Object> target);
    void killAll();

    void setDefaultEase(Ease::Curve ease) { defaultEase = ease; }

protected:
    void setUp() override;
    void tearDown() override;

private:
    struct Tween;

    void onFrame();
    void advance(Tween& tween);
    void start(Tween& tween);
    void takeOver(const Tween& tween);

    Ease::Curve defaultEase;
    std::vector<std::shared_ptr<Tween>> tweens;
};

} // namespace ks::inline platform
