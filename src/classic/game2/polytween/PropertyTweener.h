#pragma once

#include "classic/game2/polytween/Ease.h"
#include "classic/game2/polytween/TweenTarget.h"

#include <string>
#include <string_view>
#include <vector>

namespace ks::classic::game2::polytween {

/// Moves named numbers through lists of values. It keeps no state about its targets, so one tweener serves every
/// particle of a template. The template or the emitter owns it.
class PropertyTweener {
public:
    /// The ease of the tweens that are added without one.
    EaseFunction defaultEase = Ease::linear;

    /// Adding a name again replaces its tween. "tint" and "color" become a tween for each channel, such as "redTint".
    void addTween(std::string_view name, double start, double end, EaseFunction ease = nullptr);
    /// A tween of equally long segments, with an ease for each. Throws for fewer than two values.
    void addSpecialTween(std::string_view name, std::vector<double> values, std::vector<EaseFunction> eases = {});
    void removeTween(std::string_view name);
    void removeAllTweens() { tweens.clear(); }

    /// Writes the values that are due `time` milliseconds into `duration`.
    void tween(TweenTarget& target, double duration, double time) const;

private:
    struct TweenProperty {
        std::string name;
        std::vector<double> values;
        std::vector<EaseFunction> eases;
    };

    void hashTween(TweenProperty property);

    std::vector<TweenProperty> tweens;
};

} // namespace ks::classic::game2::polytween
