#pragma once

#include "classic/game1/Context.h"
#include "classic/physics/space/Space.h"

namespace ks::classic::game1 {

/// A progress bar, and a pen of stones that explosions toss about meanwhile. Once loading is done it offers a play
/// button, whose click it passes on as `Event::COMPLETE`. Owned by the expansion's root.
class LoadingScreen : public MovieClip {
public:
    static constexpr Rectangle PEN{233, 185, 300, 250};

    explicit LoadingScreen(ContextPtr context);

    /// From 0 to 1.
    void progress(double share);
    /// Does nothing outside the pen.
    void createExplosion(Point centre);

protected:
    void setUp() override;

private:
    struct Stone {
        std::shared_ptr<physics::RigidBody> body;
        std::shared_ptr<MovieClip> clip;
    };

    void addStones();
    void createRandomExplosion();
    void onFrame();

    ContextPtr context;
    std::shared_ptr<physics::Space> space;
    std::vector<Stone> stones;
    std::vector<std::shared_ptr<MovieClip>> rings;
    std::shared_ptr<MovieClip> playBtn;
};

} // namespace ks::classic::game1
