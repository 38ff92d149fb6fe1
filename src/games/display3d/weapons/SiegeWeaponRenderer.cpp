/*
 * Places a siege engine's named pictures and manages the picture it borrows from its first loaded
 * projectile. Derived renderers ask for the load, and each change of it passes through one setter
 * that notifies them. A borrowed picture without a parent is slipped under its cover at the next
 * render. When the weapon reaches its launched state the reference is dropped but the picture
 * stays where it is, whereas removing the load also takes the picture out of its parent.
 */
#include "games/display3d/weapons/SiegeWeaponRenderer.h"

#include "engine/events/EngineEvents.h"
#include "engine/views/View.h"
#include "games/dynamics/blocks/Block.h"
#include "games/dynamics/weapons/SiegeWeapon.h"
#include "platform/display/DisplayObjectContainer.h"

namespace ks::games {

void SiegeWeaponRenderer::activate() {
    AnimationRenderer3D::activate();
    weapon().addListener(engine::StateEntityEvent::START_STATE, {this, &SiegeWeaponRenderer::handleStateStart});
}

void SiegeWeaponRenderer::tearDown() {
    // Set directly rather than through setProjectile(), so that derived classes get no
    // onProjectileChange() while being torn down.
    _projectile = nullptr;
    AnimationRenderer3D::tearDown();
}

SiegeWeapon& SiegeWeaponRenderer::weapon() const {
    // The cast is unchecked: this renderer may only be given to a SiegeWeapon, and needs its
    // entity to be set.
    return static_cast<SiegeWeapon&>(*entity);
}

bool SiegeWeaponRenderer::weaponIs(std::string_view state) const {
    return weapon().curState() == state;
}

bool SiegeWeaponRenderer::isAimed() const {
    return weaponIs(SiegeWeapon::RELOADING) || weaponIs(SiegeWeapon::LOADED);
}

void SiegeWeaponRenderer::handleStateStart() {
    // The picture stays in the world, where the projectile's own renderer takes it over.
    if (weaponIs(SiegeWeapon::LAUNCHED))
        setProjectile(nullptr);
    // Comes last, so that on LAUNCHED the derived class already finds projectile() null.
    onWeaponState();
}

DisplayObject* SiegeWeaponRenderer::place(std::string_view name, Point offset) {
    DisplayObject* picture = getDisplayObjectByName(name).get();
    if (picture)
        picture->setPosition(Point{x, y} + offset);
    return picture;
}

void SiegeWeaponRenderer::placeCarriage(Point leftWheel, Point rightWheel) {
    place("left_wheel", leftWheel);
    place("right_wheel", rightWheel);
    place("decorations", {});
}

void SiegeWeaponRenderer::showLoad() {
    const Blocks& load = weapon().loadedProjectiles;
    const auto* lender = load.empty() ? nullptr : load.front()->rendererAs<engine::DisplayObjectRenderer3D>();
    auto picture = lender ? lender->displayObject() : nullptr;
    // Callers ask on every update; without this the picture would be taken out and put back each
    // time.
    if (picture == _projectile)
        return;
    // Swapping one load for another therefore calls onProjectileChange() twice, first with null
    // and then with the new picture.
    removeProjectile();
    setProjectile(std::move(picture));
}

void SiegeWeaponRenderer::removeProjectile() {
    if (_projectile)
        _projectile->removeFromParent();
    setProjectile(nullptr);
}

void SiegeWeaponRenderer::setProjectile(engine::DisplayObjectPtr picture) {
    _projectile = std::move(picture);
    onProjectileChange();
}

void SiegeWeaponRenderer::tuckProjectileIn(engine::View& view) {
    DisplayObjectContainer* world = layerIn(view);
    const auto cover = _projectile ? getDisplayObjectByName(_cover) : nullptr;
    if (!cover || !world || cover->parent() != world)
        return;
    // Taken out before the cover's index is read, as removal can shift it: with the load at 2 and
    // the cover at 5, the cover drops to 4, and inserting at 4 puts the load right below it.
    _projectile->removeFromParent();
    world->addChildAt(_projectile, world->getChildIndex(cover));
}

void SiegeWeaponRenderer::stackObject(engine::View& view, DisplayObjectContainer& layer,
                                      const engine::DisplayObjectPtr& object) {
    // The load is stacked first, and the cover then goes on top of it.
    if (_projectile && !_cover.empty() && object == getDisplayObjectByName(_cover))
        view.stackOnTop(layer, _projectile);
    AnimationRenderer3D::stackObject(view, layer, object);
}

void SiegeWeaponRenderer::exitView(engine::View& view) {
    AnimationRenderer3D::exitView(view);
    // Only detached, not forgotten, so that render() can put it back under its cover later.
    if (_projectile)
        _projectile->removeFromParent();
}

void SiegeWeaponRenderer::render(engine::View& view) {
    // A load that has a parent, such as an animation that carries it as a part, is left there.
    if (_projectile && !_projectile->parent())
        tuckProjectileIn(view);
}

} // namespace ks::games
