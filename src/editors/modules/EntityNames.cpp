/*
 * Shows two labels without a gap between them; show fills both from one entity and needs
 * addChildren to have made them.
 */
#include "editors/modules/EntityNames.h"

#include "engine/dynamics/Entity.h"
#include "platform/widgets/Label.h"

namespace ks::editors {

void EntityNames::addChildren() {
    vSpace = 0;
    classname = make<Label>(this);
    targetname = make<Label>(this);
}

void EntityNames::show(const engine::Entity* entity) {
    classname->setText(entity ? entity->classname() : "");
    targetname->setText(entity ? entity->targetname() : "");
}

} // namespace ks::editors
