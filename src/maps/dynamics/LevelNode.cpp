/*
 * Ties a node to a campaign level by a saved name, and derives from the level's state whether the
 * node is open to the pointer. `locked` also depends on the neighbours, which are looked up on
 * activation, so it can report a castle as locked before that.
 */
#include "maps/dynamics/LevelNode.h"

#include "common/Global.h"
#include "common/campaign/Level.h"
#include "common/campaign/Levels.h"
#include "engine/dynamics/MetaData.h"
#include "maps/display/LevelNodeRenderer.h"

#include <algorithm>

namespace ks::maps {

void LevelNode::defineClass() {
    engine::MetaData::beginEntityDef<LevelNode, Node>();
}

void LevelNode::createRenderers() {
    setRenderer(make<LevelNodeRenderer>());
}

void LevelNode::tearDown() {
    levelName.clear();
    level = nullptr;
    Node::tearDown();
}

void LevelNode::save(engine::Bundle& bundle) const {
    Node::save(bundle);
    bundle.putString("levelName", levelName);
}

void LevelNode::restore(const engine::Bundle& bundle) {
    Node::restore(bundle);
    if (bundle.read("levelName", levelName) && !levelName.empty())
        level = common::Global::levels().getLevel(levelName);
}

bool LevelNode::completed() const {
    return level && level->completed();
}

bool LevelNode::locked() const {
    // Only castles count. A trail between two castles does not pass a victory on, so a castle must
    // list the other one directly.
    const auto isWon = [](const Node* node) {
        const auto* castle = dynamic_cast<const LevelNode*>(node);
        return castle && castle->completed();
    };
    return !isStartNode && !completed() && std::ranges::none_of(neighbors(), isWon);
}

} // namespace ks::maps
