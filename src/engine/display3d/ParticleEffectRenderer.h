#pragma once

#include "engine/display/EntityRenderer.h"
#include "engine/display3d/CustomParticleSystem.h"

namespace ks::engine {

/// Runs a `ParticleEffect`'s systems on the world layer of a `GpuView`, and kills the effect when the last one has
/// finished. Its bounds are a point, so the particles are shown only while the emitter is in view.
class ParticleEffectRenderer : public EntityRenderer {
public:
    void activate() override;
    void update(Millis dt, Millis step) override;
    void enterView(View& view) override;
    void exitView(View& view) override;
    void render(View&) override {}

    /// Reads "defaultPreset", and appends a system for each entry of "particleSystems": its "preset" over the default
    /// one, with the texture of its "assetKey" and "atlasKey". An entry that omits a key takes that of the one before.
    void deserialize(const Bundle& bundle) override;

    void stopEmitting();
    void setPreset(const std::shared_ptr<ParticleSystemPreset>& preset);

    ParticleSystemPreset defaultPreset;
    /// Those that are still running.
    std::vector<std::shared_ptr<CustomParticleSystem>> particleSystems;

protected:
    void tearDown() override;
    void updateGraphics() override;

private:
    Texture getTextureFromAssetKey(const std::string& assetKey, const std::string& atlasKey) const;
    void moveEmitters();
    void onSystemComplete(const Event& event);
};

} // namespace ks::engine
