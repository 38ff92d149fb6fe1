#pragma once

#include "classic/game2/GameContext.h"

namespace ks::classic::game2 {

/// Everything in which the builders of the two editions differ.
struct BuilderEdition {
    bool hasFoundations;
    /// The cursor clip stands in for the system's pointer, rather than showing beside it.
    bool hidesSystemPointer;
    /// Without an online service a shared castle needs its author's name, and the builder shows the wait itself.
    bool sharesOffline;
    /// The brush, the selection's drawing and the search for the piece under the pointer run once in so many frames.
    unsigned toolInterval;
    /// The same for the scenery during a pan.
    unsigned sceneryInterval;
    bool weatherNeedsHighQuality;
    double gridAlpha;
    bool flattensToGrid;
    double presetPreviewHeight;
    bool explainsRandomButton;

    static const BuilderEdition& of(const GameContext& context);
};

inline constexpr BuilderEdition BASE_BUILDER{.hasFoundations = false,
                                             .hidesSystemPointer = true,
                                             .sharesOffline = true,
                                             .toolInterval = 1,
                                             .sceneryInterval = 1,
                                             .weatherNeedsHighQuality = false,
                                             .gridAlpha = 1,
                                             .flattensToGrid = false,
                                             .presetPreviewHeight = 45,
                                             .explainsRandomButton = false};
inline constexpr BuilderEdition BONANZO_BUILDER{.hasFoundations = true,
                                                .hidesSystemPointer = false,
                                                .sharesOffline = false,
                                                .toolInterval = 2,
                                                .sceneryInterval = 5,
                                                .weatherNeedsHighQuality = true,
                                                .gridAlpha = 0.5,
                                                .flattensToGrid = true,
                                                .presetPreviewHeight = 40,
                                                .explainsRandomButton = true};

inline const BuilderEdition& BuilderEdition::of(const GameContext& context) {
    return context.isExpansion() ? BONANZO_BUILDER : BASE_BUILDER;
}

} // namespace ks::classic::game2
