#pragma once

#include "editors/dialogs/ListDialogBox.h"

#include <vector>

namespace ks::maps {
class MapKernel;
class Node;
} // namespace ks::maps

namespace ks::editors {

/// The nodes that one node of a map is linked with. Links are made and broken through the kernel, so that both ends
/// agree.
class NodeNeighborsDialogBox : public ListDialogBox {
public:
    NodeNeighborsDialogBox(SceneEditor& editor, maps::Node& node, Callback<> onClose);

protected:
    void addDetails() override;
    int numEntries() const override { return static_cast<int>(rowTags.size()); }
    std::string rowText(int index) const override { return rowTags.at(index); }
    void addEntry() override;
    void removeEntry(int index) override;
    void showEntry(int index) override;

private:
    maps::MapKernel& kernel() const;
    void dropTag(const std::string& tag);
    void handlePick();

    std::shared_ptr<maps::Node> node;
    /// A changed row keeps its place, while its new tag goes to the end of the node's own list.
    std::vector<std::string> rowTags;
    std::shared_ptr<ComboBox> neighbor;
};

} // namespace ks::editors
