#pragma once

#include "platform/widgets/Component.h"

namespace ks::inline platform {
class Panel;
class ScrollBar;
} // namespace ks::inline platform

namespace ks::ui {

/// A scrolling catalogue of any display objects, at most one of them selected; 100 by 100 at first. It owns its items
/// and attaches only those in view, and arranges them again when one sends `Event::RESIZE`.
/// It sends `Event::SELECT` for every selection and deselection, whether by a click or from code.
class DisplayObjectList : public Component {
public:
    using Item = std::shared_ptr<DisplayObject>;

    enum class Alignment {
        GRID, ///< equal cells, into which larger items are scaled down
        SHELF ///< rows of items at their own sizes
    };

    using Component::Component;

    void addDisplayObject(Item item) { addDisplayObjectAt(std::move(item), numItems()); }
    void addDisplayObjectAt(Item item, int index);
    // An item or index that is not in the list is ignored.
    void removeDisplayObject(const Item& item) { removeDisplayObjectAt(indexOf(item.get())); }
    void removeDisplayObjectAt(int index);
    void removeAll();
    const std::vector<Item>& items() const { return _items; }
    int numItems() const { return static_cast<int>(_items.size()); }

    /// Selecting the selected item again deselects it, if that is allowed.
    void selectDisplayObject(Item item);
    const Item& selecteDisplayObject() const { return _selected; }
    /// -1 for none.
    int selectedIndex() const { return indexOf(_selected.get()); }
    /// Acts as a click on the nearest item that there is.
    void setSelectedIndex(int index);

    /// Has the items arranged again at the next draw.
    void redrawIcons();
    double contentHeight() const { return _contentHeight; }
    void setSize(double width, double height) override;
    void draw() override;

    // These four apply at the next arrangement.
    Alignment alignment = Alignment::GRID;
    Point cellSize{40, 40};
    double spacing = 5;
    /// The margin before the first row and column.
    double gap = 0;

    bool allowSelect = true;
    bool allowDeselect = true;

protected:
    void addChildren() override;

private:
    int indexOf(const DisplayObject* item) const;
    /// Places every item by `alignment` and measures the content.
    void arrangeDisplayObjects();
    void arrangeGrid();
    void arrangeShelf();
    void displayDisplayObjects();
    void highlight(Item item);
    void onItemClick(const MouseEvent& event);
    void onWheel(const MouseEvent& event);

    std::vector<Item> _items;
    Item _selected;
    std::shared_ptr<Panel> _panel;
    std::shared_ptr<Sprite> _holder;
    std::shared_ptr<ScrollBar> _scrollBar;
    GlowFilter _glow;
    double _contentHeight = 0;
    /// How far a click on the scroll bar's track moves: a cell of a grid, the lowest row of a shelf.
    int _pageSize = 0;
    bool _arranged = false;
};

} // namespace ks::ui
