#pragma once

#include "platform/widgets/ListRow.h"

#include <functional>

namespace ks::inline platform {

class ScrollBar;

/// A scrolling column of items with at most one selected; 100 by 100 at first. Only the rows in view exist.
/// It sends `Event::SELECT` for every selection, whether by a click or by `setSelectedIndex`.
class List : public Component {
public:
    static constexpr int NONE = -1;
    using RowFactory = std::function<std::shared_ptr<ListRow>()>;

    explicit List(DisplayObjectContainer* parent = nullptr, double x = 0, double y = 0,
                  std::vector<ListItem> items = {});

    const std::vector<ListItem>& items() const { return entries; }
    int numItems() const { return static_cast<int>(entries.size()); }
    /// That of the first item with this label, or `NONE`.
    int indexOf(std::string_view label) const;

    /// The selection stays with its item, and is dropped silently with it. An index without an item does nothing.
    void setItems(std::vector<ListItem> items);
    void addItem(ListItem item) { addItemAt(std::move(item), numItems()); }
    void addItemAt(ListItem item, int index);
    void setItemAt(ListItem item, int index);
    void removeItemAt(int index);
    void removeAll() { setItems({}); }

    int selectedIndex() const { return selection; }
    /// Null when nothing is selected; good until the items change.
    const ListItem* selectedItem() const;
    /// Scrolls the item into view. An index without an item selects nothing.
    void setSelectedIndex(int index);
    void selectSilently(int index);
    /// Whether a click on the selected row takes the selection off; not at first.
    void setAllowDeselect(bool allow) { deselects = allow; }

    double listItemHeight() const { return rowHeight; }
    void setListItemHeight(double height);
    void setRowFactory(RowFactory factory);
    const ListColors& colors() const { return fills; }
    void setColors(const ListColors& colors);
    /// Off at first.
    void setAlternateRows(bool alternate);
    /// On at first.
    void setAutoHideScrollBar(bool autoHide);

    void draw() override;

protected:
    void addChildren() override;

private:
    bool has(int index) const { return index >= 0 && index < numItems(); }
    int firstInView() const;
    void updateScrollBar();
    void keepRows(std::size_t count);
    void onRowClick(int index);

    std::shared_ptr<Sprite> rowHolder;
    std::shared_ptr<Sprite> frame;
    std::shared_ptr<ScrollBar> scrollBar;
    std::vector<std::shared_ptr<ListRow>> rows;
    std::vector<ListItem> entries;
    RowFactory makeRow;
    ListColors fills = ListColors::ofStyle();
    double rowHeight = skin::ROW_HEIGHT;
    int selection = NONE;
    bool deselects = false;
    bool alternates = false;
    bool revealSelection = false;
};

} // namespace ks::inline platform
