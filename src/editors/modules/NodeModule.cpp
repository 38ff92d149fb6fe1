/*
 * Edits the selected map node: its tag, the level it leads to and its links to neighbors.
 * updateInputs fills the controls when the selection changes, and the level box writes to the node
 * as soon as an item is picked. The tag waits for its button. Tags and links are changed through
 * the node's MapKernel, which also finds a neighbor by its tag.
 */
#include "editors/modules/NodeModule.h"

#include "common/Global.h"
#include "common/campaign/Levels.h"
#include "editors/Controls.h"
#include "editors/map/MapEditor.h"
#include "maps/MapKernel.h"
#include "maps/dynamics/LevelNode.h"
#include "platform/widgets/ComboBox.h"

#include <algorithm>

namespace ks::editors {

using maps::LevelNode;
using maps::Node;

namespace {
constexpr double FIELD_WIDTH = SIDE_WIDTH - SPACING;
constexpr double BUTTON_WIDTH = 120;
constexpr int LEVELS_IN_VIEW = 12;
constexpr double GAP = 2;
} // namespace

bool NodeModule::serves(const engine::Entity& entity) {
    return dynamic_cast<const Node*>(&entity) != nullptr;
}

void NodeModule::addChildren() {
    vSpace = GAP;
    const auto addCommand = [this](std::string caption, Callback<> onClick) {
        make<PushButton>(this, 0, 0, std::move(caption), std::move(onClick))->setWidth(BUTTON_WIDTH);
    };

    // The empty callback means that typing alone changes nothing; retag reads the text when its
    // button is pressed.
    tag = addField(this, "TAG:", "tag_txt", FIELD_WIDTH, {});
    addCommand("RE-TAG", {this, &NodeModule::retag});

    make<Label>(this, 0, 0, "LEVEL NAME:");
    std::vector<std::string> names = common::Global::levels().getLevelNames();
    // This sorts the local vector, so the order of the campaign's own levels is not touched.
    std::ranges::sort(names);
    level = make<ComboBox>(this, 0, 0, "[Select a Level]", std::vector<ListItem>(names.begin(), names.end()));
    level->setName("level_box");
    level->setWidth(FIELD_WIDTH);
    level->setNumVisibleItems(LEVELS_IN_VIEW);
    level->addEventListener(Event::SELECT, {this, &NodeModule::handleLevelPick});

    addCommand("EDIT NEIGHBORS", {editor.as<MapEditor>(), &MapEditor::showNodeNeighbors});
    addCommand("CLEAR NEIGHBORS", {this, &NodeModule::clearNeighbors});
}

void NodeModule::updateInputs() {
    const Node* node = editor->selection.single<Node>();
    if (!node)
        return;
    tag->setText(node->tag);
    const auto* castle = dynamic_cast<const LevelNode*>(node);
    // Only a LevelNode has a level name, so for other nodes the box is disabled and its label
    // emptied.
    level->setEnabled(castle != nullptr);
    level->setSelectedLabel(castle ? castle->levelName : "");
}

void NodeModule::retag() {
    if (Node* node = editor->selection.single<Node>())
        node->mapKernel()->tagNode(*node, tag->text());
}

void NodeModule::handleLevelPick() {
    if (auto* castle = editor->selection.single<LevelNode>())
        castle->levelName = level->selectedItem()->label;
}

void NodeModule::clearNeighbors() {
    Node* node = editor->selection.single<Node>();
    if (!node)
        return;
    // The loop walks a copy of the tags, so that unlinkNodes can take entries out of
    // node->neighborTags without upsetting the iteration. A tag that leads to no node is skipped.
    for (const std::string& neighborTag : std::vector(node->neighborTags))
        if (Node* other = node->mapKernel()->getNode(neighborTag))
            node->mapKernel()->unlinkNodes(*node, *other);
}

} // namespace ks::editors
