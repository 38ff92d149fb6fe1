#pragma once

#include "engine/Kernel.h"
#include "engine/common/Xml.h"
#include "engine/dynamics/Entity.h"

namespace ks::inline platform {
class Stage;
}

namespace ks::engine {

class StageKeyboardInput;
class StageMouseInput;

/// The kernel of every screen. It has the stage's keyboard and mouse, reads asset manifests, knows the effect classes,
/// and saves and restores its world in the three forms of a bundle.
class StageKernel : public Kernel {
public:
    /// Without a stage, the inputs report nothing.
    explicit StageKernel(Stage* stage, int fps = 30);
    ~StageKernel() override;

    Stage* stage() const { return _stage; }
    /// Null unless the kernel is a `StageKernel` with a stage.
    static Stage* stageOf(const Kernel& kernel);

    /// Replaces all assets by those of a manifest. False when an entry is refused.
    bool loadAssetsFromXML(const Xml& manifest);

    Xml saveAsXML() const;
    Value saveAsObject() const;
    std::vector<std::uint8_t> saveAsBytes(bool deflate = false) const;

    // These return the entities made, and throw `BundleReadError` for data that is not a bundle.
    std::vector<EntityPtr> restoreFromXML(const Xml& xml, bool add = true);
    std::vector<EntityPtr> restoreFromObject(const Value& object, bool add = true);
    std::vector<EntityPtr> restoreFromBytes(std::span<const std::uint8_t> bytes, bool inflate = false, bool add = true);

    std::shared_ptr<StageKeyboardInput> keyboard;
    std::shared_ptr<StageMouseInput> mouse;

protected:
    void setUp() override;
    void tearDown() override;
    std::shared_ptr<AssetManager> createAssetManager() override;

private:
    WeakRef<Stage> _stage;
};

} // namespace ks::engine
