#pragma once

#include "engine/dynamics/Bundle.h"
#include "engine/dynamics/ISerializable.h"
#include "utils/DigitCryptor.h"

#include <string>

namespace ks::common {

/// A collectible that a chest hides. `Treasures` holds it for the whole run.
class TreasureItem final : public engine::ISerializable {
public:
    TreasureItem(std::string name, std::string prettyName, std::string description)
        : name(std::move(name)), prettyName(std::move(prettyName)), description(std::move(description)) {}

    /// Whether the player has found it.
    bool unlocked() const { return found.value() != 0; }
    void setUnlocked(bool unlocked) { found.setValue(unlocked); }
    void reset() { setUnlocked(false); }

    void serialize(engine::Bundle& bundle) const override { bundle.putBool("u", unlocked()); }
    void deserialize(const engine::Bundle& bundle) override {
        if (bundle.contains("u"))
            setUnlocked(bundle.getBool("u"));
    }

    std::string name;
    std::string prettyName;
    std::string description;

private:
    utils::DigitCryptor found;
};

} // namespace ks::common
