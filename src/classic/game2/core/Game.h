#pragma once

#include "classic/game2/core/Level.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ks::classic::game2 {

class GameHud;
enum class GameQuality;

/// One castle: from the campaign, from the builder or from another player. It is won when all its people are dead,
/// and cannot be lost.
class Game : public Level {
public:
    struct Options {
        /// The HUD then offers a way back instead of the map, and `newProjectileIndex` is ignored.
        bool notCampaign = false;
        /// A projectile that was just unlocked comes up loaded.
        int newProjectileIndex = -1;
        bool upgradedTrebuchet = false;
    };

    explicit Game(std::shared_ptr<GameContext> context) : Level(std::move(context), {}) {}

    /// Once. What the code lacks or gets wrong is left out, or taken from a new castle.
    void init(std::string_view name, std::string_view code) { init(name, code, Options()); }
    void init(std::string_view name, std::string_view code, const Options& options);
    void setPlayerLink(std::string_view link);

    void nextTrebuchetState() override;
    /// Only heeded while the trebuchet is loaded.
    void setLoadedProjectile(int index) override;
    /// What the HUD's detonate button does. `shown` is the projectile that the HUD shows as loaded.
    void detonate(std::string_view shown);

    void addProjectile(const std::shared_ptr<Projectile>& projectile) override;
    void addEffect(std::string_view symbol, physics::Vector2D position, double scale = 1,
                   CameraSprite* layer = nullptr) override;
    void personAfflicted(Element element) override;

    int shots = 0;
    int totalPeople = 0;

protected:
    void tearDown() override;
    void populate() override;
    void onStarting(unsigned delayFrames, unsigned openingFrames) override;
    bool beginFrame() override;
    void updatePlaying() override;
    void endFrame() override;
    bool claimsPress(Point point) override;
    void onArrowKey(int keyCode) override;
    void onBlockRemoved(const GameBlock& block) override;

private:
    /// People struck by each element since the last release.
    struct ShotTally {
        unsigned enemiesBurntInOneShot = 0, enemiesElectrocutedInOneShot = 0, enemiesFrozenInOneShot = 0;
    };

    void selectProjectile(const Options& options);
    std::string_view selectedProjectile() const;
    void initHud(bool notCampaign);

    void panCameraToTrebuchet(unsigned frames, unsigned delayFrames = 0);
    void panCameraToDizero(unsigned frames);
    void release();
    void reload();
    bool offersDetonation() const;
    void startEnd();
    void reportWin() const;

    std::shared_ptr<GameHud> hud;
    std::shared_ptr<MovieClip> weather;
    /// The quality that the scenery was last arranged for.
    std::optional<GameQuality> oldQ;
    bool isVolcanicLevel = false;
    bool thrownOnlyLogs = true;
    std::string_view lastThrown;
    ShotTally tally;
};

} // namespace ks::classic::game2
