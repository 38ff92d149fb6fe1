/*
 * Keeps named series of values and, given a particle's age, sets each property on a target to its
 * eased value. The life is split into segments of equal length, one between each two neighbouring
 * values and each with its own ease. Colours are stored as three separate series.
 */
#include "classic/game2/polytween/PropertyTweener.h"

#include "platform/core/Error.h"
#include "platform/core/Numbers.h"

#include <algorithm>
#include <cstdint>

namespace ks::classic::game2::polytween {
namespace {

constexpr struct {
    std::string_view name;
    int shift;
} CHANNELS[] = {{"red", 16}, {"green", 8}, {"blue", 0}};

} // namespace

void PropertyTweener::addTween(std::string_view name, double start, double end, EaseFunction ease) {
    addSpecialTween(name, {start, end}, {ease ? ease : defaultEase});
}

void PropertyTweener::addSpecialTween(std::string_view name, std::vector<double> values,
                                      std::vector<EaseFunction> eases) {
    if (values.size() < 2)
        throw Error("A tween needs at least two values.");
    // Three values need two eases: missing ones become the default and extra ones are dropped.
    eases.resize(values.size() - 1, defaultEase);

    if (name != "tint" && name != "color") {
        hashTween({std::string(name), std::move(values), std::move(eases)});
        return;
    }
    // Split so that each channel blends by itself: a tint of 0xFF8000 gives `redTint` 255,
    // `greenTint` 128 and `blueTint` 0.
    for (const auto& channel : CHANNELS) {
        std::vector<double> levels;
        for (double colour : values)
            levels.push_back(toUint32(colour) >> channel.shift & 0xFF);
        hashTween({std::string(channel.name) + (name == "tint" ? "Tint" : "Color"), std::move(levels), eases});
    }
}

void PropertyTweener::removeTween(std::string_view name) {
    std::erase_if(tweens, [&](const TweenProperty& property) { return property.name == name; });
}

void PropertyTweener::hashTween(TweenProperty property) {
    const auto known = std::ranges::find(tweens, property.name, &TweenProperty::name);
    if (known == tweens.end())
        tweens.push_back(std::move(property));
    else
        *known = std::move(property);
}

void PropertyTweener::tween(TweenTarget& target, double duration, double time) const {
    for (const auto& [name, values, eases] : tweens) {
        const double length = toUint32(duration / static_cast<double>(eases.size()));
        // A life of 1000 over 3 eases has segments of 333, so age 700 falls in the last one, 34
        // in. At age 1000 the quotient is 3, which the cap brings back to 2.
        const std::size_t k = std::min<std::size_t>(length == 0 ? 0 : toUint32(time / length), eases.size() - 1);
        const double localTime = time - static_cast<double>(k) * length;
        target.setProperty(name, eases[k](localTime, values[k], values[k + 1] - values[k], length));
    }
}

} // namespace ks::classic::game2::polytween
