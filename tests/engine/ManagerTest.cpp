/*
 * Checks the kernel's managers for prototypes, assets and inputs, and the tree of HUD renderers
 * within a view. The small types at the top make hidden behaviour visible: one counts resets, one
 * can be told to fail its load, and one writes its name when drawn. The tests lean on return
 * values, where false means that nothing was added or removed or that a load failed, and misuse of
 * the tree or a lookup of an unknown asset throws instead.
 */
#include "engine/ErrorText.h"
#include "engine/Kernel.h"
#include "engine/inputs/KeyboardInput.h"
#include "engine/managers/AssetManager.h"
#include "engine/managers/InputManager.h"
#include "engine/managers/PrototypeManager.h"
#include "engine/managers/RenderManager.h"
#include "engine/managers/ViewManager.h"
#include "platform/core/Runtime.h"

#include <gtest/gtest.h>

namespace ks::engine {
namespace {

/// Counts its resets.
struct Counted : Input {
    void reset() override { ++resets; }
    int resets = 0;
};

/// Fails to load unless it is sound.
struct Brittle : Asset {
    Brittle(std::string_view key, bool sound) : Asset(key, key), sound(sound) {}
    // An unsound asset stops before the base, so it is neither marked as loaded nor fires the
    // event.
    bool load(Kernel& kernel) override { return sound && Asset::load(kernel); }
    bool sound;
};

/// Logs what it draws by name.
struct Mark : HUDRenderer {
    Mark(Kernel* kernel, std::string_view name, std::string& log) : HUDRenderer(kernel, name), log(log) {}
    void render(View& view) override {
        // Logged before the base draws the children, so a parent's name comes ahead of theirs.
        log += name();
        HUDRenderer::render(view);
    }
    // A reference, so the string has to outlive the renderer.
    std::string& log;
};

struct ManagerTest : testing::Test {
    Runtime runtime;
    std::shared_ptr<Kernel> kernel = make<Kernel>(30);
};

TEST_F(ManagerTest, PrototypesShareAKeyTableButListEveryAddition) {
    PrototypeManager& prototypes = *kernel->prototypeManager;
    // Never added, so there is nothing to remove and the answer is false.
    EXPECT_FALSE(prototypes.remove(std::make_shared<EntityBundle>("Block")));
    const auto plain = std::make_shared<EntityBundle>("Block");
    const auto first = std::make_shared<EntityBundle>("Block", "wood");
    const auto second = std::make_shared<EntityBundle>("Block", "wood");
    const auto sameKey = std::make_shared<EntityBundle>("Blockwood");
    for (const auto& prototype : {plain, first, second})
        EXPECT_TRUE(prototypes.add(prototype));

    // Both share one key, and the later addition replaces the earlier in the table.
    EXPECT_EQ(prototypes.find("Block", "wood"), second);
    EXPECT_EQ(prototypes.find("Block"), plain);
    EXPECT_EQ(prototypes.find("Block", ""), plain);
    // Unlike find, this lookup does not treat an empty target name as none.
    EXPECT_EQ(prototypes.findByClassnameAndTargetname("Block", ""), nullptr);
    EXPECT_EQ(prototypes.findByClassname("Block").size(), 3u);
    EXPECT_EQ(prototypes.findByTargetname("wood").size(), 2u);
    // Counts keys, not additions: three prototypes share "Block" and "Blockwood".
    EXPECT_EQ(prototypes.total(), 2);

    prototypes.add(sameKey);
    // "Block" + "wood" and "Blockwood" + nothing join to the same text.
    EXPECT_EQ(prototypes.find("Block", "wood"), sameKey) << "the key has no separator";
    EXPECT_TRUE(prototypes.remove(sameKey));
    // Removing the holder of a key drops the key; the prototype it had replaced does not come
    // back.
    EXPECT_EQ(prototypes.find("Blockwood"), nullptr);
    EXPECT_EQ(prototypes.total(), 1);

    prototypes.removeAll();
    EXPECT_EQ(prototypes.total(), 0);
    EXPECT_TRUE(prototypes.findByClassname("Block").empty());
    EXPECT_TRUE(prototypes.findByTargetname("wood").empty());
}

TEST_F(ManagerTest, AssetsAreFoundByTheLatestKeyAndLoadUntilTheFirstFailure) {
    AssetManager& assets = *kernel->assetManager;
    const auto early = make<Brittle>("castle", true);
    const auto late = make<Brittle>("castle", false);
    const auto last = make<Brittle>("moat", true);
    int loads = 0;
    early->addListener(AssetEvent::LOADED, unowned([&] { ++loads; }));

    // With false the asset is added without being loaded.
    EXPECT_TRUE(assets.add(early, false));
    EXPECT_FALSE(assets.add(early)) << "a second addition neither loads nor indexes";
    EXPECT_EQ(loads, 0);
    EXPECT_FALSE(assets.add(late)) << "a failed load is the result of the addition";
    EXPECT_TRUE(assets.add(last, false));
    // late stays added although its load failed, and as the newest it answers to the key.
    EXPECT_EQ(assets.find("castle"), late);
    EXPECT_EQ(assets.assets().size(), 3u);

    // Goes in order of addition: early loads, late fails, and last is never reached.
    EXPECT_FALSE(assets.loadAllAssets());
    EXPECT_TRUE(early->loaded());
    EXPECT_FALSE(last->loaded()) << "the assets behind the failure are not tried";
    early->load(*kernel);
    EXPECT_EQ(loads, 2) << "the base fires on every load";

    // Assets are matched by identity, so another one with the same key is not found.
    EXPECT_FALSE(assets.remove(make<Brittle>("castle", true)));
    EXPECT_TRUE(assets.remove(last, false));
    assets.removeAll();
    // removeAll also unloads what it removes.
    EXPECT_FALSE(early->loaded());
    EXPECT_EQ(test::errorOf([&] { assets.find("castle"); }), "Asset 'castle' was not found.");
}

TEST_F(ManagerTest, InputsKeepTheirFirstIdAndAreResetOnEveryChangeOfMode) {
    InputManager& inputs = *kernel->inputManager;
    const auto keys = make<Counted>();
    const auto mouse = make<Counted>();
    // An id is given out by the first addition and kept through removal, so keys is 0 again when
    // it returns.
    EXPECT_EQ(keys->id(), Input::NO_ID);
    EXPECT_TRUE(inputs.add(keys));
    EXPECT_FALSE(inputs.add(keys));
    EXPECT_TRUE(inputs.add(mouse));
    EXPECT_EQ(keys->id(), 0u);
    EXPECT_EQ(mouse->id(), 1u);
    EXPECT_TRUE(keys->isActive());
    EXPECT_EQ(keys->resets, 1) << "adding resets it";

    // With false the input is made inactive but not destroyed, so it can be added again.
    EXPECT_TRUE(inputs.remove(keys, false));
    EXPECT_FALSE(keys->isActive());
    EXPECT_FALSE(inputs.remove(keys));
    inputs.add(keys);
    EXPECT_EQ(keys->id(), 0u);

    kernel->pause();
    kernel->pause();
    kernel->resume();
    kernel->sleep();
    kernel->wake();
    // One reset for the addition and four for the changes of mode make 5.
    EXPECT_EQ(mouse->resets, 5) << "pause, resume, sleep and wake reset; a second pause does nothing";
    // A key that has never been touched does not count as up.
    EXPECT_FALSE(KeyboardInput().isUp('W'));
}

TEST_F(ManagerTest, AHudTreeAnnouncesChangesAtItsRootAndDrawsOnlyVisibleBranches) {
    const auto view = make<View>(200, 100);
    kernel->viewManager->add(view);
    std::string drawn;
    const auto hud = make<Mark>(kernel.get(), "hud", drawn);
    // Made without a kernel; joining a tree that has one is what creates and activates it.
    const auto left = make<Mark>(nullptr, "left", drawn);
    const auto right = make<Mark>(nullptr, "right", drawn);
    const auto leaf = make<Mark>(nullptr, "leaf", drawn);
    std::string heard;
    view->rootHUD->addListener(HUDRendererEvent::CHILD_ADDED, unowned([&](EventData& event) {
                                   // The activator is the parent that gained the child, not the
                                   // child itself.
                                   heard += event.activatorAs<HUDRenderer>()->toString() + " ";
                               }));

    view->rootHUD->addChild(hud);
    hud->addChild(left);
    hud->addChild(right);
    left->addChild(leaf);
    EXPECT_TRUE(leaf->isCreated() && leaf->isActive());
    EXPECT_EQ(leaf->getRoot(), view->rootHUD.get());
    EXPECT_EQ(leaf->getBase(), view->rootHUD.get());
    // Moving a present child is announced like an addition, which gives the last "hud" in heard.
    hud->addChildAt(right, 0);
    EXPECT_EQ(hud->getChildIndex(right.get()), 0);
    EXPECT_EQ(heard, "root hud hud left hud ");

    kernel->update();
    EXPECT_TRUE(leaf->isInView(*view));
    // A parent comes before its children, and children go by index, so right now precedes left.
    EXPECT_EQ(std::exchange(drawn, {}), "hudrightleftleaf");
    left->visible = false;
    kernel->update();
    // leaf is visible itself but is not drawn, as its parent is hidden.
    EXPECT_EQ(drawn, "hudright");
    EXPECT_TRUE(leaf->isInView(*view)) << "a hidden branch stays in the view";

    EXPECT_EQ(test::errorOf([&] { hud->removeChild(make<Mark>(nullptr, "x", drawn)); }),
              "Unable to remove child HUDRenderer x as it is not a child of HUDRenderer hud.");
    // hud is an ancestor of leaf, so this would close a circle.
    EXPECT_EQ(test::errorOf([&] { leaf->addChild(hud); }), "A HUDRenderer cannot be added as a child of itself.");
    // hud has two children, and index 2 is the place behind the last.
    EXPECT_EQ(test::errorOf([&] { hud->addChildAt(leaf, 3); }), "Index 3 is not within range 0 - 2.");

    view->rootHUD->removeChild(hud);
    EXPECT_FALSE(leaf->isInView(*view));
    // Cut off from the view, a branch has no root, while its topmost member becomes the base.
    EXPECT_EQ(leaf->getRoot(), nullptr);
    EXPECT_EQ(hud->getBase(), hud.get());
}

} // namespace
} // namespace ks::engine
