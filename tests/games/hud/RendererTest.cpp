/*
 * Starts levels of the game and checks what the renderers show against the state of the entities
 * they draw. The tests drive the simulation by clicks, waits or direct calls and then read back
 * the display objects: their parent, order, position, visibility, frame or pixels. The fixture
 * adds the level's view, its camera and a count of pictures by renderer type, while colourAt
 * compares two differently cut pictures at one point of the world. Art and prototypes made for a
 * test are registered with the kernel's managers before anything is created from them.
 */
#include "ShownLevel.h"
#include "engine/ErrorText.h"
#include "engine/assets/DisplayObject3DAsset.h"
#include "engine/assets/TextureAsset.h"
#include "engine/display3d/EffectRenderer.h"
#include "engine/dynamics/EntityBundle.h"
#include "engine/managers/AssetManager.h"
#include "engine/managers/PrototypeManager.h"
#include "engine/managers/RenderManager.h"
#include "games/display3d/BlockRenderer.h"
#include "games/display3d/CharacterRenderers.h"
#include "games/display3d/GridRenderer.h"
#include "games/display3d/SceneryRenderers.h"
#include "games/display3d/weapons/WeaponRenderers.h"
#include "games/dynamics/Background.h"
#include "games/dynamics/Environment.h"
#include "games/dynamics/blocks/BlockChest.h"
#include "games/dynamics/blocks/BlockPerson.h"
#include "games/dynamics/projectiles/ProjectileExpanding.h"
#include "games/support/Castles.h"
#include "games/views3d/GameView3D.h"
#include "platform/display/BitmapData.h"
#include "platform/sprites/ImageClip.h"
#include "platform/sprites/Patch.h"
#include "platform/sprites/SpriteLayer.h"
#include "shapes/Polygon.h"

namespace ks::games {

using drive::wait;

namespace {

class Renderers : public ShownLevel {
protected:
    GameView3D& view() const { return dynamic_cast<GameView3D&>(*game->view()); }

    void lookAt(Point world) const { view().boundedCamera().setTo(world.x, world.y, 1); }

    template <class Renderer>
    int countPictures() const {
        // Sums display objects, not renderers, so one renderer with six pictures counts as six.
        // The cast also accepts types derived from Renderer.
        int pictures = 0;
        for (const auto& renderer : game->kernel()->renderManager->renderers())
            if (const auto* wanted = dynamic_cast<Renderer*>(renderer.get()))
                pictures += static_cast<int>(wanted->displayObjects().size());
        return pictures;
    }
};

/// A picture that is made on the spot rather than taken from the game's art.
class PaintedTexture : public engine::TextureAsset {
public:
    PaintedTexture(std::string_view key, std::shared_ptr<BitmapData> bitmap)
        : TextureAsset(key, key), bitmap(std::move(bitmap)) {}

protected:
    // There is nothing to load: the bitmap given to the constructor becomes the texture at once,
    // so the kernel is not needed.
    bool acquire(engine::Kernel&) override {
        texture = Texture(bitmap);
        return true;
    }

private:
    std::shared_ptr<BitmapData> bitmap;
};

/// The colour that the picture of a block, or of a piece, shows at a point of the world.
std::uint32_t colourAt(const DisplayObject& object, Point world) {
    // The object's matrix leads from its own frame to the world, so its inverse brings the world
    // point back, with any turn undone.
    const Point local = object.matrix().inverted().transform(world);
    if (const auto* patch = dynamic_cast<const Patch*>(&object)) {
        const Point pixel = local + patch->pivot();
        // Outside the patch the answer is 0, the same as a fully transparent pixel, which lets a
        // test ask whether a point was cut away.
        return patch->covers(local) ? patch->source()->getPixel32(toInt32(pixel.x), toInt32(pixel.y)) : 0;
    }
    const auto& image = dynamic_cast<const Image&>(object);
    // The texture may be one region of a larger bitmap, so the region's corner is added to reach
    // the right pixel.
    const Point pixel = local + image.pivot() + image.texture().region.topLeft();
    return image.bitmapData()->getPixel32(toInt32(pixel.x), toInt32(pixel.y));
}

} // namespace

TEST_F(Renderers, AThrowThatIsWatchedEndsExactlyAsOneThatIsNot) {
    constexpr Throw THROW{.ammunition = 1, .startStep = 100, .swingSteps = FLAT_THROW};
    constexpr unsigned LAST_STEP = 400;
    // The reference run has no view. It plays the throw and then runs on to the same step at which
    // the watched game is compared; a fingerprint taken at any other step would differ for that
    // reason alone.
    Rehearsal unseen(*test::castleCode("tower"));
    ASSERT_TRUE(unseen.play(THROW));
    unseen.run(LAST_STEP - unseen.step());

    // The second round starts the level again in the same process, so state left behind by the
    // first would show up as a different fingerprint.
    for (int play = 0; play < 2; ++play) {
        start("tower");
        skipLessons();
        ASSERT_TRUE(test::clickThrough(*game, THROW));
        timeUntil([this] { return game->kernel()->loop() == LAST_STEP; });
        EXPECT_EQ(test::fingerprint(*game->kernel()), test::fingerprint(unseen.kernel()));
    }
    EXPECT_TRUE(game->won());
    // Equal fingerprints would prove little if nothing had broken. This count makes sure that the
    // throw left pieces and that some of them carry a patch.
    int pieces = 0;
    for (const auto& block : game->kernel()->entityManager->findAll<Block>())
        pieces += block->generation > 0 && block->rendererAs<BlockRenderer>()->patch;
    EXPECT_GT(pieces, 0);
}

TEST_F(Renderers, APieceCarriesItsOwnPatchOfATurnedBlock) {
    start("bunker");
    constexpr double TURN = 0.7;
    const Point centre{300, -700};
    // Takes a point of the block's unturned frame, measured from its centre, to the world.
    const auto toWorld = [&](Point local) { return centre + local.rotated(TURN); };
    const auto whole = game->kernel()->entityManager->createAt<Block>("stone_40x120", centre.x, centre.y);
    whole->setRotation(TURN);
    whole->renderer()->update(0, 0);

    // Corners in the whole block's unturned frame; `origin` is the broken block's unturned corner.
    const auto cut = [&](const Block& broken, std::vector<Point> corners, Point origin) {
        for (Point& corner : corners)
            corner = toWorld(corner);
        // The outline is in world coordinates and already turned, while the origin passed along
        // with it is not. The piece takes the outline's centre and the block's rotation before it
        // is cropped. A refused crop gives a null piece.
        const shapes::Polygon outline(corners);
        auto piece = game->kernel()->prepare<Block>("Block");
        piece->setTo(outline.getCenter().x, outline.getCenter().y);
        piece->setRotation(TURN);
        auto* renderer = piece->rendererAs<BlockRenderer>();
        if (!renderer->cropRendererFromPolygon(*broken.renderer(), {broken.x, broken.y}, outline, origin))
            return std::shared_ptr<Block>();
        renderer->update(0, 0);
        return piece;
    };
    const Point wholeCorner = centre - Point{20, 60};
    // A sliver half a unit wide is refused, so no piece comes back.
    EXPECT_FALSE(cut(*whole, {{0, 0}, {0.5, 0}, {0, 30}}, wholeCorner));

    const auto piece = cut(*whole, {{-20, -10}, {20.5, -10}, {-20, 10.2}}, wholeCorner);
    const auto* renderer = piece->rendererAs<BlockRenderer>();
    // About the corners' mean, which is the piece's position.
    const Point mean{-6.5, -9.8 / 3};
    // The patch is measured from the piece's position, not from the block's centre. The corners'
    // mean is (-20 + 20.5 - 20) / 3 = -6.5 across, so the left edge lies at -20 + 6.5 = -13.5, and
    // the width stays 20.5 + 20 = 40.5.
    const Rectangle box = *renderer->patch->contentBounds();
    constexpr double CLOSE = 1e-9;
    EXPECT_NEAR(box.x, -20 - mean.x, CLOSE);
    EXPECT_NEAR(box.y, -10 - mean.y, CLOSE);
    EXPECT_NEAR(box.width, 40.5, CLOSE);
    EXPECT_NEAR(box.height, 20.2, CLOSE);
    const DisplayObject& patch = *renderer->displayObject();
    const DisplayObject& picture = *whole->rendererAs<BlockRenderer>()->displayObject();
    for (const Point inside : {Point{-15.5, -6.5}, {-4.5, -3.5}, {-16.5, 4.5}, {8.5, -7.5}})
        EXPECT_EQ(colourAt(patch, toWorld(inside)), colourAt(picture, toWorld(inside))) << inside.x << ", " << inside.y;
    // This point is inside the patch's box but beyond the slanted edge: at x = 10.5 that edge is
    // at about y = -5, and the point is at 6.5. It shows that the patch is cut to the triangle and
    // not just to its box.
    EXPECT_EQ(colourAt(patch, toWorld({10.5, 6.5})), 0u);

    // A piece of the piece still shows the same patch of the block, not one beside it.
    const Point pieceCorner = Point{piece->x, piece->y} + (Point{-20, -10} - mean);
    // The corners are still given in the first block's frame, but the origin is now the piece's
    // own unturned corner: its position plus (-13.5, -6.73). Were the offset of the first cut
    // lost, the colours below would come from another part of the block.
    const auto crumb = cut(*piece, {{-18, -9}, {-5, -9}, {-18, 2}}, pieceCorner);
    ASSERT_TRUE(crumb);
    const DisplayObject& crumbPatch = *crumb->rendererAs<BlockRenderer>()->displayObject();
    for (const Point inside : {Point{-16.5, -7.5}, {-9.5, -8.5}, {-17.5, 0.5}, {-14.5, -4.5}})
        EXPECT_EQ(colourAt(crumbPatch, toWorld(inside)), colourAt(picture, toWorld(inside)))
            << inside.x << ", " << inside.y;
}

TEST(BlockRenderer, AFuseFlashesThreeTimesAndNeverBeforeItIsLit) {
    // The shares 0.1, 0.3, 0.5, 0.7 and 0.9 are the middles of five equal spans, which alternate
    // between lit and dark and so give three flashes. Both ends of the range are dark, and so is a
    // share that is not a number.
    const std::pair<double, bool> cases[] = {{0, false},  {NOT_A_NUMBER, false}, {0.1, true}, {0.3, false},
                                             {0.5, true}, {0.7, false},          {0.9, true}, {1, false}};
    for (const auto& [share, lit] : cases)
        EXPECT_EQ(BlockRenderer::flashesAt(share), lit) << share;
}

TEST(BallistaRenderer, TheFrameShowsHowFarTheBowIsDrawn) {
    // The frame runs against the velocity: 400 gives the last of eight frames and 1100 the first.
    // Halfway, at 750, the value is 3.5 and has to come out as 3. A velocity above the range stays
    // at frame 0, as does one that is not a number.
    const std::pair<double, int> cases[] = {{1100, 0}, {400, 7}, {750, 3}, {2000, 0}, {NOT_A_NUMBER, 0}};
    for (const auto& [velocity, frame] : cases)
        EXPECT_EQ(BallistaRenderer::frameForDraw(velocity, 400, 1100, 8), frame) << velocity;
}

TEST_F(Renderers, TheSlingShowsOneLoadAndHandsItOverAtTheThrow) {
    start("tower");
    skipLessons();
    drive::click(SKY);
    wait(200);
    const auto& sling = *game->siegeWeapon()->rendererAs<TrebuchetRenderer>();
    // Kept so that the first load can be asked for its parent after the bomb has replaced it.
    const auto stone = sling.projectile();
    ASSERT_TRUE(stone);
    drive::key("1");
    timeUntil([this] { return state() == Player::AIMING; });
    wait(1100);

    const auto bomb = sling.projectile();
    const Sprite& world = *view().gpuLayer;
    EXPECT_FALSE(stone->parent());
    // The load sits directly beneath the chain, with nothing drawn between them.
    EXPECT_EQ(world.getChildIndex(bomb) + 1, world.getChildIndex(sling.getDisplayObjectByName("chain")));
    EXPECT_LT((bomb->position() - game->siegeWeapon()->launchPoint).length(), 10);

    swing(FLAT_THROW);
    wait(500);
    const Block& shot = *game->player()->launchedProjectile;
    // The sling lets go of the picture, but the same object stays in the world at the place of the
    // shot's renderer. It is passed on rather than made anew, so the shot doesn't flicker or jump.
    EXPECT_FALSE(sling.projectile());
    EXPECT_EQ(bomb->parent(), &world);
    EXPECT_EQ(bomb->position(), Point(shot.renderer()->x, shot.renderer()->y));
}

TEST_F(Renderers, ACatapultShowsItsLoadOnlyWhileItThrows) {
    // Has to come before the level starts, since the renderer cast below relies on the level
    // having come up with a catapult.
    Global::setSavedSiegeWeapon("Catapult");
    start("tower");
    SiegeWeapon& catapult = *game->siegeWeapon();
    const auto& look = *catapult.rendererAs<CatapultRenderer>();
    lookAt({catapult.x + 100, -290});
    wait(100);
    keepShot("catapult_idle");
    game->player()->loadSiegeWeapon(false);
    wait(1100);
    keepShot("catapult_loaded");
    // Being loaded is not enough: the stone's picture appears only after firing.
    EXPECT_FALSE(look.projectile());

    // The aim is set directly instead of through the pointer, so the throw is the same in each
    // run.
    catapult.launchAngle = -0.6;
    catapult.launchVelocity = 600;
    game->player()->fireSiegeWeapon();
    wait(50);
    keepShot("catapult_throwing");
    // Held past the release: the catapult then reports no projectile, yet this same picture is the
    // one that must be found in flight.
    const auto stone = look.projectile();
    ASSERT_TRUE(stone);
    const Sprite& world = *view().gpuLayer;
    EXPECT_EQ(world.getChildIndex(stone) + 1, world.getChildIndex(look.getDisplayObjectByName("arm")));
    wait(220);
    keepShot("catapult_releasing");
    EXPECT_LT((stone->position() - catapult.launchPoint).length(), 60) << "the stone would jump as it leaves";
    wait(300);
    keepShot("catapult_thrown");
    EXPECT_FALSE(look.projectile());
    EXPECT_GT(stone->x(), catapult.launchPoint.x + 100);
}

TEST_F(Renderers, ASmashedChestOpensItsLidAndVanishes) {
    start("furniture");
    const auto chest = find<BlockChest>();
    lookAt({chest->x, chest->y});
    wait(100);
    // Taken before the chest breaks, so that the lid can still be asked for its parent once it is
    // gone.
    const auto lid = chest->rendererAs<BlockRenderer>()->getDisplayObjectByName("chest");
    const auto& clip = dynamic_cast<const ImageClip&>(*lid);
    keepShot("chest_closed");
    EXPECT_EQ(clip.currentFrame(), 0);
    chest->breakApart({}, 0, Block::When::NOW);
    // Checked before a frame has passed: breaking the chest must open the lid itself, not leave it
    // to a later update.
    EXPECT_EQ(clip.currentFrame(), 14);
    drive::waitFrames();
    keepShot("chest_open");
    wait(300);
    keepShot("chest_gone");
    EXPECT_FALSE(lid->parent());
}

TEST_F(Renderers, AnInflatingShotIsDrawnAsLargeAsItIs) {
    start("timber_yard");
    const auto shot = game->kernel()->entityManager->createAt<ProjectileExpanding>(
        "expando_potion", find("peasant")->x + 35, find("peasant")->y - 20);
    const auto& look = *shot->rendererAs<BlockRenderer>();
    const auto potion = look.getDisplayObjectByName("projectile");
    const auto balloon = look.getDisplayObjectByName("expander");
    drive::waitFrames();
    EXPECT_TRUE(potion->visible() && !balloon->visible());
    // Two moments of the growth are sampled, because a fixed size could match the body at one of
    // them by chance.
    for (const Millis time : {300, 1300}) {
        timeUntil([&] { return shot->expandTime >= time; });
        keepShot(fmt::format("inflating_{}", time));
        EXPECT_TRUE(!potion->visible() && balloon->visible());
        // The width on screen is the texture's width times its scale. It is compared with the body
        // as a ratio, so the margin is a tenth of the size at either moment.
        const double drawn = dynamic_cast<Image&>(*balloon).texture().width() * balloon->scaleX();
        EXPECT_NEAR(drawn / shot->body.bounds().width, 1, 0.1);
    }
    wait(350);
    keepShot("inflating_popped");
    EXPECT_FALSE(balloon->parent());
}

TEST_F(Renderers, OnlyParticlesTrailAProjectile) {
    start("timber_yard");
    engine::EntityManager& entities = *game->kernel()->entityManager;
    // Makes a shot and lists the target names of the entities that have it as their owner, which
    // is how a trail is tied to its projectile.
    const auto trail = [&](std::string_view projectile) {
        const auto shot = entities.createAt<Projectile>(projectile, 0, -900);
        std::vector<std::string> trails;
        entities.forEach([&](engine::Entity& entity) {
            if (entity.owner.get() == shot.get())
                trails.push_back(entity.targetname());
        });
        return trails;
    };
    // Unlike the stone, whose trail is found below as "dustTrail", this shot asks for a trail of
    // class Effect, and no entity may come of it. The prototype must be added before a shot can be
    // created by its name.
    const auto puffing = std::make_shared<engine::EntityBundle>("Projectile", "puffing_shot");
    puffing->putString("materialType", "dense_iron");
    puffing->putString("bodyType", "projectile15");
    puffing->putBundle("trailEffectName", Bundle{{"classname", "Effect"}, {"targetname", "smoke_puff"}}.clone());
    game->kernel()->prototypeManager->add(puffing);

    EXPECT_EQ(trail("stone"), std::vector<std::string>{"dustTrail"});
    EXPECT_EQ(trail("puffing_shot"), std::vector<std::string>());
}

TEST_F(Renderers, ALitBarrelBlinksUntilItGoesOff) {
    start("timber_yard");
    const auto barrel = find("explosive_barrel");
    const auto picture = barrel->rendererAs<BlockRenderer>()->displayObject();
    barrel->explode();
    // A mode is recorded only when it differs from the one before, so a flash that lasts several
    // frames counts once. The fuse burns while the barrel is not yet dead, and three separate runs
    // of Add are three flashes.
    std::vector<BlendMode> phases{picture->blendMode()};
    for (; !barrel->isDead(); drive::waitFrames()) {
        if (picture->blendMode() != phases.back()) {
            phases.push_back(picture->blendMode());
            keepShot(fmt::format("fuse_{}", phases.size()));
        }
    }
    wait(200);
    keepShot("fuse_spent");
    EXPECT_EQ(std::ranges::count(phases, BlendMode::Add), 3);
}

TEST_F(Renderers, AShieldShowsWhileItsOrbLasts) {
    start("gadgets");
    find("piston")->electrify();
    wait(450);
    keepShot("gadgets");
    const auto shield = find<BlockPerson>()->rendererAs<BlockPersonRenderer>()->shield;
    EXPECT_TRUE(shield->visible());
    EXPECT_NEAR(shield->y(), find<BlockPerson>()->y, 2);
    // The head has to have risen to 55 above the piston's position, with 3 to spare either way.
    EXPECT_NEAR(find("piston")->rendererAs<BlockRenderer>()->getDisplayObjectByName("head")->y(),
                find("piston")->y - 25 - 30, 3);
    find("shield_orb")->kill();
    wait(100);
    EXPECT_FALSE(shield->visible());
}

TEST_F(Renderers, FlamesCoverABlockInAGrid) {
    start("bunker");
    const auto flamesOn = [this](const char* kind) {
        // Flames of blocks lit earlier are still counted, so only the difference belongs to the
        // new block.
        const int before = countPictures<engine::EffectRenderer>();
        game->kernel()->entityManager->createAt<Block>(kind, 200, -800)->setOnFire();
        return countPictures<engine::EffectRenderer>() - before;
    };
    // The counts fit cells of 20 with at least one each way: 1 by 1 for the crate, 1 by 6 for
    // 10x120 and 2 by 3 for 40x60.
    EXPECT_EQ(flamesOn("crate_20x20"), 1);
    EXPECT_EQ(flamesOn("wood_10x120"), 6);
    EXPECT_EQ(flamesOn("wood_40x60"), 6);
}

TEST_F(Renderers, SceneryKeepsItsParallaxInEveryFrameAndTheSkyFillsTheStage) {
    start("bunker");
    drive::click(SKY);
    for (int frame = 0; frame < 10; ++frame) {
        drive::waitFrames();
        for (const auto& tile : game->kernel()->entityManager->findAll<Background>()) {
            const auto& renderer = *tile->rendererAs<BackgroundRenderer>();
            // At layer -500 the speed is 1, so a tile shifts by as much as the camera and seems to
            // stand still; at layer -10 it is 0 and the tile moves with the world.
            const double speed = 1 - (renderer.layer + 500) / 490.0;
            ASSERT_NEAR(renderer.displayObject()->x(), tile->x + view().camera->x * speed, 1e-6);
        }
    }
    EXPECT_EQ(countPictures<BlockTerrainRenderer>(), 3) << "each hill keeps only this environment's picture";
    std::vector<std::string> grounds;
    for (const auto& asset : game->kernel()->assetManager->assets())
        if (asset->loaded() && asset->key().ends_with("TerrainTexture"))
            grounds.push_back(asset->key());
    EXPECT_EQ(grounds.size(), 1u) << "the hills read only the atlas of this environment's ground";

    view().createSkyLayer(game->environment()->getSkyAssetKey());
    const Image& last = *view().skyLayer().back();
    EXPECT_GE(last.x() + last.width(), 864);
    EXPECT_NEAR(last.height(), 576, 1e-6);
    // The root holds one child besides the sky's pictures, so the exact count also catches tiles
    // left over from an earlier call.
    EXPECT_EQ(view().gpu()->root().numChildren(), int(view().skyLayer().size()) + 1);
    view().createSkyLayer("");
    EXPECT_EQ(view().gpu()->root().numChildren(), 1);
}

TEST_F(Renderers, AHillTakesThePictureOfAnEnvironmentThatComesAfterItInTheCode) {
    start("bunker");
    engine::EntityManager& entities = *game->kernel()->entityManager;
    // The hill is made while no environment exists, and it stands before the desert in the list,
    // so its picture can be settled only once the desert has been added too.
    entities.remove(entities.find<Environment>());
    const auto hill = entities.createAt("BlockTerrain", "terrain_180x60", 700, -2000, true, false);
    const auto desert = entities.create("Environment", "desert", true, false);
    entities.addList({hill, desert});
    const auto& renderer = *hill->rendererAs<BlockTerrainRenderer>();
    ASSERT_EQ(renderer.displayObjects().size(), 1u);
    EXPECT_EQ(renderer.displayObject(), renderer.getDisplayObjectByName("desert"));
    EXPECT_TRUE(renderer.displayObject()->visible());
}

TEST_F(Renderers, AHillWithAFaultyPictureFailsAtItsCreation) {
    start("bunker");
    GameKernel& kernel = *game->kernel();
    // A picture that does exist is needed for the second case, which must fail on the repeated
    // name and not on a missing asset.
    std::string ground;
    for (const auto& asset : kernel.assetManager->assets())
        if (asset->key().ends_with("_terrain_180x60"))
            ground = asset->key();
    ASSERT_FALSE(ground.empty());
    // Neither is the picture of this level's environment, so outside the editor neither would ever be made.
    const struct {
        std::vector<std::pair<std::string, std::string>> pictures;
        std::string error;
    } cases[] = {{{{"LostGround", "nowhere"}}, "Asset 'LostGround' was not found."},
                 {{{ground, "nowhere"}, {ground, "nowhere"}}, "A DisplayObject by the name 'nowhere' already exists."}};
    for (const auto& [pictures, error] : cases) {
        // Both rounds use the same name, so the second relies on its prototype taking the place of
        // the first.
        const auto prototype = std::make_shared<engine::EntityBundle>("BlockTerrain", "faulty_hill");
        std::vector<engine::BundlePtr> entries;
        for (const auto& [asset, name] : pictures)
            entries.push_back(engine::makeBundle({{"asset", asset}, {"name", name}}));
        Bundle look;
        look.putBundleArray("displayObjects", entries);
        prototype->putBundle("renderer", std::make_shared<Bundle>(look));
        kernel.prototypeManager->add(prototype);
        // A failed creation must leave no half-made hill behind, so the count has to be the same
        // afterwards.
        const std::size_t entities = kernel.entityManager->entities().size();
        EXPECT_EQ(test::errorOf([&] { kernel.entityManager->createAt("BlockTerrain", "faulty_hill", 700, -2000); }),
                  error);
        EXPECT_EQ(kernel.entityManager->entities().size(), entities);
    }
}

TEST_F(Renderers, APictureTooNarrowForItsOverlapStillEndsTheTilingOfSkyAndScenery) {
    start("bunker");
    GameKernel& kernel = *game->kernel();
    kernel.assetManager->add(make<PaintedTexture>("SliverTexture", std::make_shared<BitmapData>(3, 576)));

    // Each sky tile would overlap the one before by more than its own width.
    view().createSkyLayer("SliverTexture");
    const auto& sky = view().skyLayer();
    // After the first tile the rest advance by 1, the least that still makes progress: 2, 3 and so
    // on up to 863 are 862 tiles, and the first makes 863.
    ASSERT_EQ(sky.size(), 863u);
    EXPECT_EQ(sky[1]->x(), 2);
    EXPECT_EQ(sky[2]->x(), 3);
    EXPECT_EQ(sky.back()->x(), 863);

    // The texture is wrapped in an image asset, and a Background prototype refers to that asset,
    // so that the layer below can be built from the name alone.
    kernel.assetManager->add(make<engine::DisplayObject3DAsset>(
        "sliver", "", engine::makeBundle({{"type", "image"}, {"assetKey", "SliverTexture"}})));
    const auto prototype = std::make_shared<engine::EntityBundle>("Background", "sliver");
    Bundle look;
    look.putBundleArray("displayObjects", {engine::makeBundle({{"asset", "sliver"}})});
    prototype->putBundle("renderer", std::make_shared<Bundle>(look));
    kernel.prototypeManager->add(prototype);
    Environment::Tiles tiles;
    // Side by side, pictures 3 wide would need over 1,600 tiles for this span of 5000. Stopping at
    // four shows that the tiling gives up when a tile no longer gains ground.
    game->environment()->createBackgroundLayer({{"targetname", "sliver"}}, -2500, 2500, tiles);
    // The fourth tile would overlap the third entirely, and so is the last.
    ASSERT_EQ(tiles.size(), 4u);
    EXPECT_EQ(tiles[1]->x, -2496);
    EXPECT_EQ(tiles[3]->x, -2493);
    for (const auto& tile : tiles)
        kernel.entityManager->remove(tile);
}

TEST_F(Renderers, NightDarkensTheSceneryMoreThanTheTerrainAndLeavesTheCastleAlone) {
    constexpr int MIDDAY = 1, NIGHT = 3;
    start("bunker");
    // Reads the red multiplier of the first entity of the class, where 1 means that the picture
    // keeps its own colours.
    const auto brightness = [this](std::string_view classname) {
        const engine::EntityPtr entity = *game->kernel()->entityManager->findAllByClassname(classname).begin();
        return entity->rendererAs<engine::ObjectListRenderer>()->displayObject()->colorTransform().redMultiplier;
    };
    game->environment()->timeOfDay = NIGHT;
    drive::waitFrames(2);
    EXPECT_LT(brightness("Background"), brightness("BlockTerrain"));
    EXPECT_LT(brightness("BlockTerrain"), 1);
    EXPECT_EQ(brightness("BlockPerson"), 1);

    game->environment()->timeOfDay = MIDDAY;
    drive::waitFrames(2);
    // Back at exactly 1, so the tint is worked out anew from the time of day and doesn't build up.
    EXPECT_EQ(brightness("Background"), 1);
}

TEST_F(Renderers, AShakenCameraComesBack) {
    start("bunker");
    wait(100);
    const double rest = view().camera->x;
    view().shakeCamera(10, 10, 20, 20);
    const double knocked = view().camera->x;
    EXPECT_GE(std::abs(knocked - rest), 10);
    // A second shake during the first must not push the camera further, or take the knocked place
    // for the one to return to.
    view().shakeCamera(10, 10, 20, 20);
    EXPECT_EQ(view().camera->x, knocked);
    wait(600);
    // Compared exactly: the camera is put back where it was, not merely brought close, so repeated
    // shakes can't make it drift.
    EXPECT_EQ(view().camera->x, rest);
}

TEST_F(Renderers, TheGridHasLinesAtItsSpacingAndNoneWithout) {
    start("bunker");
    const auto drawn = [this](double spacing) {
        const auto grid = make<GridRenderer>();
        grid->gridSize = spacing;
        game->kernel()->renderManager->initialize(grid);
        drive::waitFrames(2);
        EXPECT_EQ(grid->graphic->parent(), view().gpuLayer.get());
        return grid->graphic->bitmapData();
    };
    const auto grid = drawn(7);
    // 1393 is 7 * 199 and 987 is 7 * 141, so each of these points lies on a line, far from the
    // origin as well as at it.
    for (const auto& [x, y] : {std::pair{0, 0}, {7, 7}, {1393, 3}, {3, 987}})
        EXPECT_EQ(grid->getPixel32(x, y), 0x22FFFFFFu) << x << ", " << y;
    // The first two points lie between lines. 994 is 7 * 142, but the grid has ended by then, so
    // nothing is drawn there.
    for (const auto& [x, y] : {std::pair{1, 1}, {1399, 3}, {3, 994}})
        EXPECT_EQ(grid->getPixel32(x, y), 0u) << x << ", " << y;
    EXPECT_EQ(drawn(0)->getPixel32(0, 0), 0u);
}

TEST_F(Renderers, TheShapesOfABodyAreTracedAsTheyAreRoundOrStraight) {
    start("bunker");
    GameKernel& kernel = *game->kernel();
    const auto curves = [&](std::string_view block) {
        const auto drawn = kernel.entityManager->createAt<Block>(block, 700, -2000);
        Graphics& overlay = view().displayListLayer->graphics();
        // The overlay is shared by both calls, so figures of the body traced before would
        // otherwise be counted again.
        overlay.clear();
        kernel.drawBody(view(), drawn->body, true, false);
        kernel.entityManager->remove(drawn);
        int count = 0;
        // Only filled figures are searched, and a single curve in their paths is enough to tell a
        // round shape from a straight one.
        for (const Figure& figure : overlay.figures())
            if (const auto* fill = std::get_if<FillFigure>(&figure))
                count += static_cast<int>(std::ranges::count(fill->path, PathSegment::Verb::Curve, &PathSegment::verb));
        return count;
    };
    EXPECT_GT(curves("wood_wheel"), 0);
    EXPECT_EQ(curves("wood_40x60"), 0);
}

TEST_F(Renderers, EveryBlockPersonAndEngineHasAPicture) {
    start("bunker");
    GameKernel& kernel = *game->kernel();
    int kinds = 0;
    for (const auto& [key, prototype] : kernel.prototypeManager->prototypes()) {
        const std::string& name = prototype->classname;
        // The four engines are taken whatever their prototype holds; anything else needs a target
        // name and a body type to be created and drawn here.
        const bool isEngine = name == "Trebuchet" || name == "Ballista" || name == "Cannon" || name == "Catapult";
        if (!isEngine && (prototype->targetname.empty() || !prototype->contains("bodyType")))
            continue;
        const auto entity = kernel.entityManager->createAt(name, prototype->targetname, 700, -2000);
        entity->renderer()->update(0, 0);
        entity->renderer()->update(0, 0);
        EXPECT_GT(entity->renderer()->bounds.width, 0) << key;
        // A square of 20 around the entity's position: a picture of the right size drawn somewhere
        // else fails here.
        EXPECT_TRUE(entity->renderer()->bounds.intersects({690, -2010, 20, 20})) << key;
        kernel.entityManager->remove(entity);
        ++kinds;
    }
    // Guards the loop itself, which would pass without checking anything if the filter skipped too
    // much.
    EXPECT_GT(kinds, 240);
}

} // namespace ks::games
