#pragma once

#include "engine/dynamics/WeakRef.h"
#include "games/hud/panels/HudPanel.h"

namespace ks::engine {
class Entity;
}

namespace ks::games {

/// A line of someone in the castle, with its tip at its position. It pops up, stays a while, shrinks away and then
/// sends `Event::CLOSE`.
class HUDSpeechBubble : public Component {
public:
    HUDSpeechBubble(DisplayObjectContainer* parent, engine::Entity* character, std::string text)
        : Component(parent), character(character), _text(std::move(text)) {}

    engine::WeakRef<engine::Entity> character;

protected:
    void addChildren() override;

private:
    void shrink();

    std::string _text;
};

} // namespace ks::games
