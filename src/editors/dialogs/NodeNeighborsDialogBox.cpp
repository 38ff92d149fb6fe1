/*
 * Edits a node's neighbours by tag, with rowTags giving the order of the rows. A tag that the
 * kernel can resolve to a node is linked and unlinked through the kernel. One that it cannot, such
 * as the placeholder of a new row, is just a string in the node's own list and is erased from
 * there.
 */
#include "editors/dialogs/NodeNeighborsDialogBox.h"

#include "editors/scene/SceneEditor.h"
#include "maps/MapKernel.h"
#include "maps/dynamics/Node.h"
#include "platform/widgets/ComboBox.h"

#include <algorithm>

namespace ks::editors {

namespace {
constexpr const char* PLACEHOLDER_TAG = "[Select a Node]";
}

NodeNeighborsDialogBox::NodeNeighborsDialogBox(SceneEditor& editor, maps::Node& node, Callback<> onClose)
    : ListDialogBox(editor, "NEIGHBORS", std::move(onClose)), node(shared(&node)), rowTags(node.neighborTags) {}

maps::MapKernel& NodeNeighborsDialogBox::kernel() const {
    return dynamic_cast<maps::MapKernel&>(*editor->kernel);
}

void NodeNeighborsDialogBox::addDetails() {
    neighbor = addChoice("[Select a Neighbor]", room().width, {this, &NodeNeighborsDialogBox::handlePick});
    std::vector<std::string> tags = kernel().getAllNodeTags();
    std::ranges::sort(tags);
    // The node's own tag is left out, so that it cannot be picked as its own neighbour.
    for (const std::string& tag : tags)
        if (tag != node->tag)
            neighbor->addItem(tag);
}

void NodeNeighborsDialogBox::addEntry() {
    rowTags.emplace_back(PLACEHOLDER_TAG);
    node->neighborTags.emplace_back(PLACEHOLDER_TAG);
    node->updateNeighbors();
}

void NodeNeighborsDialogBox::removeEntry(int index) {
    dropTag(rowTags.at(index));
    rowTags.erase(rowTags.begin() + index);
}

void NodeNeighborsDialogBox::showEntry(int index) {
    neighbor->setSelectedLabel(rowTags.at(index));
}

void NodeNeighborsDialogBox::dropTag(const std::string& tag) {
    if (const auto other = kernel().getNode(tag))
        kernel().unlinkNodes(*node, *other);
    else
        std::erase(node->neighborTags, tag);
}

void NodeNeighborsDialogBox::handlePick() {
    std::string& tag = rowTags.at(selectedIndex());
    // The old link is broken before the tag is overwritten, since `tag` refers to the row's own
    // string. Changing a row from "a" to "b" unlinks a, then links b.
    dropTag(tag);
    tag = neighbor->selectedItem()->label;
    if (const auto other = kernel().getNode(tag))
        kernel().linkNodes(*node, *other);
    relabelSelectedRow();
}

} // namespace ks::editors
