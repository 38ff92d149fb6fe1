#pragma once

#include "engine/dynamics/Bundle.h"
#include "platform/widgets/List.h"
#include "platform/widgets/ListRow.h"

namespace ks::editors {

/// A row with a saved castle's name and date. Its item's data is the castle's record.
class SaveListItem : public ListRow {
public:
    using ListRow::ListRow;

protected:
    void addChildren() override;
    void drawItem() override;

private:
    std::shared_ptr<Label> date;
};

/// A row for each record of the saves, labelled with its name.
std::shared_ptr<List> addSavedCastleList(Component* parent, const engine::Bundle& saves);

} // namespace ks::editors
