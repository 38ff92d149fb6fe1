#pragma once

#include "engine/display3d/AnimationRenderer3D.h"
#include "games/Presentation.h"

namespace ks::games {

class SiegeWeapon;

/// What the renderers of the four engines share: they place their named pictures themselves, and follow the weapon's
/// states. Any picture may be missing.
///
/// A loaded projectile is not in the world yet, so the engine borrows its picture until it is fired.
class SiegeWeaponRenderer : public engine::AnimationRenderer3D, public ProjectileCarrier {
public:
    void activate() override;
    void exitView(engine::View& view) override;
    void render(engine::View& view) override;
    void removeProjectile() override;

    /// The borrowed picture, or null.
    const engine::DisplayObjectPtr& projectile() const { return _projectile; }

protected:
    /// The load is drawn directly beneath the picture of that name.
    explicit SiegeWeaponRenderer(std::string_view cover = {}) : _cover(cover) {}

    void tearDown() override;
    /// The load goes just beneath its cover.
    void stackObject(engine::View& view, DisplayObjectContainer& layer,
                     const engine::DisplayObjectPtr& object) override;
    virtual void onWeaponState() {}
    /// Called whenever another picture, or none, has become the load.
    virtual void onProjectileChange() {}

    SiegeWeapon& weapon() const;
    bool weaponIs(std::string_view state) const;
    /// Until the launch starts.
    bool isAimed() const;

    /// Puts a picture at an offset from the engine's position, and returns it.
    DisplayObject* place(std::string_view name, Point offset);
    void placeCarriage(Point leftWheel, Point rightWheel);
    /// Borrows the picture of the first loaded projectile, if it is not borrowed already.
    void showLoad();

private:
    void handleStateStart();
    void setProjectile(engine::DisplayObjectPtr picture);
    void tuckProjectileIn(engine::View& view);

    std::string_view _cover;
    engine::DisplayObjectPtr _projectile;
};

} // namespace ks::games
