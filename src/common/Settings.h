#pragma once

#include "engine/dynamics/ISerializable.h"

#include <memory>

namespace ks::inline platform {
class Stage;
}

namespace ks::common {

/// The player's settings, which take effect as they are set. `Global` holds the one instance.
class Settings final : public engine::ISerializable {
public:
    enum Quality { LOW, MEDIUM, HIGH, ULTRA_HIGH };

    Settings() { reset(); }

    /// Gives it the display that later quality changes apply to.
    void init(Stage& stage);
    /// Everything but `disableSound` returns to its default.
    void reset();

    /// A `Quality`; any other number is kept too.
    int graphicQuality() const { return quality; }
    void setGraphicQuality(int graphicQuality);

    /// The game is mixed for one master volume, so setting another only applies that one again.
    double soundVolume() const { return MASTER_VOLUME; }
    void setSoundVolume(double volume);

    bool disableSound() const { return soundDisabled; }
    void setDisableSound(bool disable);

    void serialize(engine::Bundle& bundle) const override;
    void deserialize(const engine::Bundle& bundle) override;

    double musicVolume = 1;
    bool limitEffects = false;
    bool limitParticles = false;
    bool disableBlood = false;

private:
    static constexpr double MASTER_VOLUME = 0.25;

    std::weak_ptr<Stage> display;
    int quality = HIGH;
    bool soundDisabled = false;
};

} // namespace ks::common
