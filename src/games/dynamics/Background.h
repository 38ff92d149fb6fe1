#pragma once

#include "engine/dynamics/Entity.h"

namespace ks::games {

/// One tile of one layer of scenery. Only its renderer does any work. Environments make and remove them.
class Background : public engine::Entity {
public:
    static void defineClass();

protected:
    void createRenderers() override;
};

} // namespace ks::games
