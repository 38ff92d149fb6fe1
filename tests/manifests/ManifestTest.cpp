#include "common/Global.h"
#include "debug/Debug.h"
#include "engine/assets/AnimationAsset.h"
#include "engine/assets/Assets.h"
#include "engine/assets/DisplayObject3DAsset.h"
#include "engine/assets/DisplayObjectAsset.h"
#include "engine/dynamics/MetaData.h"
#include "engine/managers/AssetManager.h"
#include "engine/managers/PrototypeManager.h"
#include "engine/managers/ViewManager.h"
#include "engine/views/DisplayObjectView.h"
#include "engine/views3d/GpuView.h"
#include "games/GameKernel.h"
#include "games/LevelPresentation.h"
#include "maps/MapKernel.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/library/Library.h"

#include <gtest/gtest.h>
#include <set>

namespace ks::test {
namespace {

using debug::Debug;
using Names = std::set<std::string>;

/// These prototypes leave the body or the material to the targeted ones built on them, and are never made alone.
const Names INCOMPLETE_BASES{"Block", "BlockCharacter", "Projectile"};

/// Loading one of these kinds proves little: most look their art up only when asked for an object.
template <class Kind>
void expectToCreate(engine::Asset& asset) {
    if (auto* maker = dynamic_cast<Kind*>(&asset)) {
        EXPECT_TRUE(maker->create()) << asset.key();
    }
}

/// A logged error opens the console over the player's game, so nothing that ships may cause one.
class Manifests : public testing::Test {
protected:
    static constexpr Rectangle VIEWPORT{0, 0, 864, 576};

    Manifests() { common::Global::init(Stage::current()); }
    ~Manifests() override { expectNoError("the end"); }

    static void expectNoError(std::string_view culprit) {
        EXPECT_EQ(Debug::loggedErrors(), std::vector<std::string>()) << culprit;
        Debug::clearLoggedErrors();
    }

    static void loadEveryAsset(engine::Kernel& kernel) {
        expectNoError("the manifest");
        EXPECT_FALSE(kernel.assetManager->assets().empty());
        for (const engine::AssetPtr& asset : kernel.assetManager->assets()) {
            EXPECT_TRUE(kernel.assetManager->find(asset->key())->loaded()) << asset->key();
            expectToCreate<engine::AnimationAsset>(*asset);
            expectToCreate<engine::DisplayObject3DAsset>(*asset);
            expectToCreate<engine::DisplayObjectAsset>(*asset);
            expectNoError(asset->key());
        }
    }

    /// Makes and draws an entity of each prototype in turn. Those of no entity class are listed in `records`.
    void drawEveryPrototype(engine::Kernel& kernel) {
        kernel.pause();
        for (const auto& [key, prototype] : kernel.prototypeManager->prototypes()) {
            if (!engine::MetaData::getClassFromClassname(prototype->classname)) {
                records.insert(prototype->classname);
                continue;
            }
            if (prototype->targetname.empty() && INCOMPLETE_BASES.contains(prototype->classname))
                continue;
            EXPECT_NO_THROW(draw(kernel, *prototype)) << key;
            expectNoError(key);
        }
    }

    void draw(engine::Kernel& kernel, const engine::EntityBundle& prototype) {
        if (!kernel.entityManager->create(prototype.classname, prototype.targetname)->renderer())
            unseen.insert(prototype.classname);
        runtime.advance(kernel.fixedDeltaTime());
        kernel.update();
        kernel.entityManager->removeAll();
    }

    Runtime runtime;
    Names records;
    /// The classes whose entities had no renderer.
    Names unseen;
};

TEST_F(Manifests, EveryRegisteredFileShips) {
    const std::vector<std::string> names = engine::Assets::registeredNames();
    EXPECT_EQ(Names(names.begin(), names.end()).size(), 56u);
    for (const std::string& name : names)
        EXPECT_TRUE(Library::main().hasText(name)) << name;
}

TEST_F(Manifests, EveryAssetAndPrototypeOfALevelIsMadeWithoutAnError) {
    games::LevelPresentation::install();
    const auto kernel = make<games::GameKernel>(&Stage::current());
    kernel->viewManager->add(games::LevelPresentation().createView(VIEWPORT));
    runtime.advanceFrames(2);
    kernel->init();

    loadEveryAsset(*kernel);
    drawEveryPrototype(*kernel);
    EXPECT_EQ(records, (Names{"bodies", "materials"}));
    EXPECT_EQ(unseen, (Names{"Environment", "Player", "SiegeWeapon"}));
    kernel->destroy();
}

TEST_F(Manifests, EveryAssetAndPrototypeOfTheMapIsMadeWithoutAnError) {
    const auto kernel = make<maps::MapKernel>(nullptr);
    kernel->init();
    kernel->viewManager->add(make<engine::DisplayObjectView>(0, 0, VIEWPORT.width, VIEWPORT.height));

    loadEveryAsset(*kernel);
    drawEveryPrototype(*kernel);
    EXPECT_EQ(records, Names{});
    EXPECT_EQ(unseen, Names{});
    kernel->destroy();
}

} // namespace
} // namespace ks::test
