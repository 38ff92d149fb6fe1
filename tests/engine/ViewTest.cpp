/*
 * Covers cameras, views, renderer blending, HUD stacking and the gathering of restacks. The view
 * tests attach a view to a bare kernel, change the camera, the flags or the HUD tree, and call the
 * kernel's update before they look at what is displayed. The restack test needs no kernel: it
 * compares a batch of raises with the same raises made one at a time.
 */
#include "engine/ErrorText.h"
#include "engine/Kernel.h"
#include "engine/display/DisplayObjectHUDRenderer.h"
#include "engine/display/EntityRenderer.h"
#include "engine/managers/ViewManager.h"
#include "engine/views/DisplayObjectView.h"
#include "engine/views/Restack.h"
#include "platform/core/Runtime.h"

#include <gtest/gtest.h>
#include <numbers>
#include <random>

namespace ks::engine {
namespace {

struct ViewTest : testing::Test {
    Runtime runtime;
    std::shared_ptr<Kernel> kernel = make<Kernel>(15);
};

TEST_F(ViewTest, ABoundedCameraKeepsItsViewportInside) {
    // The camera's centre stays half a viewport inside the 2000 by 1000 bounds. At zoom 1 that
    // half is 400 by 300. At zoom 0.5 the view would be 1200 high, more than the bounds, so the
    // height is cut to 1000 and the centre sits at 500. At zoom 2 the half is 200 by 150, so x
    // 5000 becomes 1800 while y 400 is kept.
    const struct {
        Point at;
        double zoom;
        Point centre;
        AABB viewPort;
    } cases[] = {{{0, 0}, 1, {400, 300}, {0, 0, 800, 600}},
                 {{0, 0}, 0.5, {800, 500}, {0, 0, 1600, 1000}},
                 {{5000, 400}, 2, {1800, 400}, {1600, 250, 400, 300}}};
    const auto camera = make<BoundedCamera>(800, 600);
    camera->setBounds(0, 0, 2000, 1000);
    for (const auto& [at, zoom, centre, viewPort] : cases) {
        camera->setTo(at.x, at.y, zoom);
        camera->update(0);
        EXPECT_EQ((Point{camera->x, camera->y}), centre);
        EXPECT_EQ(camera->viewPort().toString(), viewPort.toString());
    }
    // The zoom is still 2 from the last case, so the centre may roam the bounds less 200 at each
    // side and 150 at top and bottom. The zoom to fit is the smaller of 800/1600 and 600/600.
    EXPECT_EQ(camera->getCameraBounds(), AABB(200, 150, 1600, 700));
    EXPECT_EQ(camera->getZoomToFitRect({0, 0, 1600, 600}), 0.5);
}

TEST_F(ViewTest, StagePointsMapThroughTheViewsPlaceAndCamera) {
    const auto view = make<DisplayObjectView>(0, 35, 800, 600);
    kernel->viewManager->add(view);
    view->camera->setTo(100, 50, 2);
    view->showBounds = true;
    kernel->update();
    // The distance from the camera is scaled and then added to the view's middle and place: (0 -
    // 100) * 2 + 400 = 200 and (0 - 50) * 2 + 300 + 35 = 235.
    EXPECT_EQ(view->viewToScreen({0, 0}), (Point{200, 235}));
    EXPECT_EQ(view->screenToView({400, 335}), (Point{100, 50}));
    EXPECT_FALSE(view->drawLayer->graphics().empty());

    view->showBounds = false;
    kernel->update();
    EXPECT_TRUE(view->drawLayer->graphics().empty());
}

TEST_F(ViewTest, ARendererBlendsOneStepBehindItsEntity) {
    const auto entity = make<Entity>();
    const auto renderer = make<EntityRenderer>(entity.get());
    // Must come before the entity moves, since it is what records the position that the blend
    // starts from.
    renderer->beginUpdate(66);
    entity->x = 66;
    // Each update shows the blend first and adds its 16 ms afterwards, hence the 0 at the start.
    // The last value passes the entity's 66 because no new step has begun and the blend is not
    // capped.
    for (const double expected : {0, 16, 32, 48, 64, 80}) {
        renderer->update(16, 66);
        EXPECT_DOUBLE_EQ(renderer->x, expected);
    }

    const auto parent = make<Entity>();
    parent->setTo(100, 100);
    parent->rotation = std::numbers::pi / 2;
    entity->setParent(parent.get());
    // With a step of zero the renderer takes the entity's present place at once. The local (66,
    // 0), turned a quarter round the parent at (100, 100), lands on (100, 166).
    renderer->update(0, 0);
    EXPECT_DOUBLE_EQ(renderer->x, 100);
    EXPECT_DOUBLE_EQ(renderer->y, 166);
}

TEST_F(ViewTest, AnglesBlendTheShortWayRound) {
    EXPECT_EQ(EntityRenderer::lerpAngle(170, -170, 0.5, true), 180);
    EXPECT_EQ(EntityRenderer::lerpAngle(0, 180, 0.5, true), 90);
    EXPECT_EQ(EntityRenderer::lerpAngle(0, 3610, 1, true), 10);
    // Without the last argument the angles are radians. The result is half of the full turn used,
    // here 6.28318530717, which differs from the exact value by more than EXPECT_DOUBLE_EQ allows.
    EXPECT_DOUBLE_EQ(EntityRenderer::lerpAngle(3, -3, 0.5), 3.141592653585);
}

TEST_F(ViewTest, HudContainersLieInTreeOrder) {
    const auto view = make<DisplayObjectView>(0, 0, 800, 600);
    kernel->viewManager->add(view);
    const auto node = [&](const char* name, HUDRenderer* parent) {
        auto made = make<DisplayObjectHUDRenderer>(kernel.get(), name, parent);
        made->container->setName(name);
        return made;
    };
    const auto stacking = [&] {
        std::string names;
        for (const auto& container : view->hudLayer->children())
            names += container->name();
        return names;
    };
    const auto a = node("a", view->rootHUD.get());
    const auto b = node("b", view->rootHUD.get());
    const auto c = node("c", a.get());
    // The containers lie flat in one layer in depth-first order, so c follows its parent a
    // although b was made earlier.
    EXPECT_EQ(stacking(), "acb");
    EXPECT_TRUE(c->isActive() && c->getRoot() == view->rootHUD.get());
    // Here a is the parent of c, so the refusal covers any attempt to close a loop, under the same
    // message.
    EXPECT_EQ(test::errorOf([&] { c->addChild(a); }), "A HUDRenderer cannot be added as a child of itself.");
    EXPECT_EQ(test::errorOf([&] { a->removeChild(b); }),
              "Unable to remove child HUDRenderer b as it is not a child of HUDRenderer a.");

    b->setTo(5, 6);
    // Setting the position does not move the container until the next kernel update.
    EXPECT_EQ(b->container->x(), 0);
    view->rootHUD->removeChild(a, true);
    kernel->update();
    EXPECT_EQ(b->container->x(), 5);
    EXPECT_EQ(stacking(), "b");
    // Passing true destroys the removed node with its descendants, even though the test still
    // holds c.
    EXPECT_TRUE(c->isDestroyed());

    view->rootHUD->visible = false;
    kernel->update();
    // An invisible root takes its containers off the layer instead of merely hiding them.
    EXPECT_EQ(view->hudLayer->numChildren(), 0);
}

/// Six objects, of which the first four start in the layer, in order, and the other two in another container.
struct Stacking {
    Stacking() {
        for (int i = 0; i < 6; ++i) {
            objects.push_back(make<Sprite>());
            objects.back()->setName(std::string(1, static_cast<char>('a' + i)));
            (i < 4 ? layer : elsewhere)->addChild(objects.back());
        }
    }
    std::string order() const {
        std::string names;
        for (const auto& child : layer->children())
            names += child->name();
        return names;
    }

    std::shared_ptr<Sprite> layer = make<Sprite>();
    std::shared_ptr<Sprite> elsewhere = make<Sprite>();
    std::vector<std::shared_ptr<Sprite>> objects;
};

TEST(Restack, GivesTheOrderThatRaisingOneAfterAnotherGives) {
    Runtime runtime;
    // The cases include no raises, repeats and objects from the other container. For {4, 2, 5, 2}
    // the order abcd becomes abdefc: only the last raise of c decides its place.
    std::vector<std::vector<int>> cases = {{}, {0}, {3, 2, 1, 0}, {1, 1, 0, 1}, {4, 2, 5, 2}, {0, 1, 2, 3}, {5, 0, 4}};
    // The standard fixes this generator's sequence, so with a constant seed and a plain remainder
    // the long case is the same on each platform.
    std::mt19937 random(7);
    cases.emplace_back();
    for (int i = 0; i < 40; ++i)
        cases.back().push_back(static_cast<int>(random() % 6));

    for (const auto& raises : cases) {
        Stacking oneByOne;
        Stacking gathered;
        Restack restack;
        for (const int raised : raises) {
            oneByOne.layer->addChild(oneByOne.objects[raised]);
            restack.raise(*gathered.layer, gathered.objects[raised]);
        }
        restack.apply();
        EXPECT_EQ(gathered.order(), oneByOne.order()) << testing::PrintToString(raises);
        EXPECT_EQ(gathered.elsewhere->numChildren(), oneByOne.elsewhere->numChildren());
    }
}

} // namespace
} // namespace ks::engine
