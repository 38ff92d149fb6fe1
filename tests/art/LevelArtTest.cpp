/*
 * Loads the level's asset manifest into a kernel and checks the art behind it. One test loads
 * every listed asset, one follows names in the prototype files to assets, pictures, sounds and
 * effects, and one measures the edges of background layers. The fixture builds a new kernel for
 * each test, and errors logged by then fail the test when it is torn down.
 */
#include "debug/Debug.h"
#include "engine/StageKernel.h"
#include "engine/assets/AnimationAsset.h"
#include "engine/assets/DisplayObject3DAsset.h"
#include "engine/common/Animation.h"
#include "engine/managers/AssetManager.h"
#include "engine/managers/PrototypeManager.h"
#include "engine/managers/ViewManager.h"
#include "engine/views3d/GpuView.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/library/Library.h"
#include "platform/sprites/Image.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace ks::test {
namespace {

using namespace engine;

// Steps by half a unit through the region and stops at the first point that is not fully
// transparent. An empty region shows nothing.
bool showsSomething(const Texture& texture) {
    constexpr double STEP = 0.5;
    for (double y = texture.region.top(); y < texture.region.bottom(); y += STEP)
        for (double x = texture.region.left(); x < texture.region.right(); x += STEP)
            if (texture.bitmap->alphaAt({x, y}) > 0)
                return true;
    return false;
}

/// A kernel that has read the level's manifest, and can load textures.
class LevelArt : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here leaves `SetUp`, and GoogleTest then skips the test's body but still
        // runs `TearDown`.
        ASSERT_TRUE(kernel->loadAssetsFromXML(manifest));
        kernel->viewManager->add(make<GpuView>(0, 0, 864, 576));
        runtime.advanceFrames(2);
    }

    void TearDown() override {
        EXPECT_EQ(debug::Debug::loggedErrors(), std::vector<std::string>{});
        kernel->destroy();
    }

    /// The texts of all elements of the prototype files that match an XPath.
    std::set<std::string> namedByPrototypes(const char* query) const {
        std::set<std::string> names;
        // The manifest gives the keys of the prototype files, and each key names a text in the
        // library.
        for (const pugi::xpath_node& file : manifest.root().select_nodes("asset[@type='prototypeEmbeddedXML']/@key")) {
            const Xml prototypes = Xml::parse(library.text(file.attribute().value()));
            for (const pugi::xpath_node& found : prototypes.root().select_nodes(query))
                names.insert(found.node().text().get());
        }
        // A query that matches nothing would let the loops over its result pass without a check.
        EXPECT_FALSE(names.empty()) << query;
        return names;
    }

    // Members are built in this order and destroyed in reverse: the manifest is read through
    // `library`, and the runtime outlives this pointer to the kernel.
    Runtime runtime;
    Library& library = Library::main();
    Xml manifest = Xml::parse(library.text("Assets_GameAssetsXML"));
    std::shared_ptr<StageKernel> kernel = make<StageKernel>(&Stage::current());
};

TEST_F(LevelArt, EveryAssetLoadsAndNoneIsEmpty) {
    for (const AssetPtr& listed : kernel->assetManager->assets()) {
        SCOPED_TRACE(listed->key());
        const AssetPtr asset = kernel->assetManager->find(listed->key());
        EXPECT_TRUE(asset->loaded());
        if (const auto sprite = std::dynamic_pointer_cast<DisplayObject3DAsset>(asset)) {
            const auto image = sprite->create();
            EXPECT_TRUE(image && showsSomething(image->texture()));
        } else if (const auto animation = std::dynamic_pointer_cast<AnimationAsset>(asset)) {
            EXPECT_GT(animation->create()->numFrames(), 1);
        }
    }
}

TEST_F(LevelArt, EverythingThatAPrototypeNamesExists) {
    for (const std::string& key : namedByPrototypes("//*[@name='asset' or @name='assetKey'] | //*[@name='assets']/*"))
        EXPECT_NO_THROW(kernel->assetManager->find(key)) << key;
    for (const std::string& region : namedByPrototypes("//*[@name='atlasKey']"))
        EXPECT_TRUE(library.hasPicture(region)) << region;
    for (const std::string& sound : namedByPrototypes("//*[@name='ambientSoundEffects']/*"))
        EXPECT_TRUE(library.hasSound(sound)) << sound;
    for (const std::string& effect :
         namedByPrototypes("//*[*[@name='classname' and contains(., 'Effect')]]/*[@name='targetname']"))
        EXPECT_FALSE(kernel->prototypeManager->findByTargetname(effect).empty()) << effect;
}

TEST_F(LevelArt, NoLayerIsCutOffAtTheTopAndNoneLeavesSkyAtTheGround) {
    for (const std::string& layer : namedByPrototypes("//*[@classname='Background']//*[@name='asset']")) {
        const Texture texture = kernel->assetManager->findAs<DisplayObject3DAsset>(layer)->create()->texture();
        const auto pixels = texture.bitmap->pixels();
        const auto alphas = [&](int y) {
            // Alpha is the top byte, so it decides the order of whole pixels: 0x20FFFFFF ranks
            // below 0x21000000. The lowest and highest pixels therefore hold the lowest and
            // highest alpha.
            const auto [lowest, highest] = std::minmax_element(pixels->row(y), pixels->row(y) + pixels->width);
            return std::pair(*lowest >> 24, *highest >> 24);
        };
        // No pixel of the top row may reach an alpha of 32 in 255, or the picture would end in a
        // visible edge.
        EXPECT_LT(alphas(0).second, 32u) << layer;
        // The fourth row from the bottom, 96 in a picture 100 high, must be nearly opaque over its
        // whole width.
        EXPECT_GT(alphas(pixels->height - 4).first, 250u) << layer;
    }
}

} // namespace
} // namespace ks::test
