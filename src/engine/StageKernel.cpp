/*
 * Adds to the kernel a stage, its keyboard and mouse, and the saving and restoring of the world.
 * Both directions go through a bundle: the entity manager generates one from the world, or
 * rebuilds entities from one, and a serializer for XML, objects or bytes converts it. The inputs
 * live inside the span of the base class's managers, so they are added after its `setUp` and
 * removed before its `tearDown`.
 */
#include "engine/StageKernel.h"

#include "engine/common/BundleByteArraySerializer.h"
#include "engine/common/BundleForms.h"
#include "engine/common/BundleObjectSerializer.h"
#include "engine/common/BundleXMLSerializer.h"
#include "engine/dynamics/MetaData.h"
#include "engine/dynamics/ParticleEffect.h"
#include "engine/dynamics/TextEffect.h"
#include "engine/inputs/StageKeyboardInput.h"
#include "engine/inputs/StageMouseInput.h"
#include "engine/managers/EntityManager.h"
#include "engine/managers/InputManager.h"
#include "engine/managers/RuntimeAssetManager.h"
#include "platform/display/Stage.h"
#include "utils/Compression.h"

#include <pugixml.hpp>

namespace ks::engine {

StageKernel::StageKernel(Stage* stage, int fps) : Kernel(fps), _stage(stage) {}

StageKernel::~StageKernel() = default;

void StageKernel::setUp() {
    MetaData::defineClasses<Effect, TextEffect, ParticleEffect>();
    Kernel::setUp();
    inputManager->add(keyboard = make<StageKeyboardInput>());
    inputManager->add(mouse = make<StageMouseInput>());
}

void StageKernel::tearDown() {
    // The member is emptied before the manager lets go of the input, so nothing called during the
    // removal finds it here.
    inputManager->remove(std::exchange(keyboard, nullptr));
    inputManager->remove(std::exchange(mouse, nullptr));
    Kernel::tearDown();
    _stage = nullptr;
}

std::shared_ptr<AssetManager> StageKernel::createAssetManager() {
    return make<RuntimeAssetManager>(*this);
}

Stage* StageKernel::stageOf(const Kernel& kernel) {
    const auto* stageKernel = dynamic_cast<const StageKernel*>(&kernel);
    return stageKernel ? stageKernel->stage() : nullptr;
}

bool StageKernel::loadAssetsFromXML(const Xml& manifest) {
    // An override of `createAssetManager` may supply another kind of manager, and then the result
    // is false too.
    auto* assets = dynamic_cast<RuntimeAssetManager*>(assetManager.get());
    return assets && assets->fromXML(manifest);
}

Xml StageKernel::saveAsXML() const {
    return BundleXMLSerializer::serialize(*entityManager->generateSaves());
}

Value StageKernel::saveAsObject() const {
    return BundleObjectSerializer().serialize(*entityManager->generateSaves());
}

std::vector<std::uint8_t> StageKernel::saveAsBytes(bool deflate) const {
    const auto bytes = BundleByteArraySerializer::serialize(*entityManager->generateSaves());
    // Nothing is added to mark deflated bytes, so the caller must remember the choice and pass the
    // matching `inflate` flag when restoring.
    return deflate ? utils::rawDeflate(bytes) : bytes;
}

std::vector<EntityPtr> StageKernel::restoreFromXML(const Xml& xml, bool add) {
    return entityManager->restoreFromSaves(*BundleXMLSerializer::deserialize(xml.root()), add);
}

std::vector<EntityPtr> StageKernel::restoreFromObject(const Value& object, bool add) {
    return entityManager->restoreFromSaves(*BundleObjectSerializer().deserialize(object), add);
}

std::vector<EntityPtr> StageKernel::restoreFromBytes(std::span<const std::uint8_t> bytes, bool inflate, bool add) {
    if (!inflate)
        return entityManager->restoreFromSaves(*BundleByteArraySerializer::deserialize(bytes), add);
    // The second call gets `inflate` as false, so it goes no deeper. `inflated` outlives that
    // call, which only views its bytes. If inflation fails, the throw comes before the entity
    // manager is asked to change the world.
    if (const auto inflated = utils::rawInflate(bytes))
        return restoreFromBytes(*inflated, false, add);
    throw BundleReadError("The saved world cannot be inflated.");
}

} // namespace ks::engine
