#pragma once

#include "platform/widgets/List.h"

namespace ks::ui {

/// A light drop-down choice in one colour: an inset frame, the chosen item's text and an arrow; 100 by 20 at first.
/// It sends `Event::SELECT` for every selection, whether by a click or from code.
class SimpleComboBox : public Component {
public:
    enum class OpenPosition { BOTTOM, TOP };

    explicit SimpleComboBox(DisplayObjectContainer* parent = nullptr, double x = 0, double y = 0,
                            std::vector<ListItem> items = {});

    /// The first item to be added is selected.
    void addItem(ListItem item) { addItemAt(std::move(item), _list->numItems()); }
    void addItemAt(ListItem item, int index);
    // After these the box keeps its text.
    void removeItem(std::string_view label) { removeItemAt(_list->indexOf(label)); }
    void removeItemAt(int index) { _list->removeItemAt(index); }
    void removeAll() { _list->removeAll(); }

    int selectedIndex() const { return _list->selectedIndex(); }
    const ListItem* selectedItem() const { return _list->selectedItem(); }
    void setSelectedIndex(int index) { _list->setSelectedIndex(index); }
    void setSelectedItem(std::string_view label) { setSelectedIndex(_list->indexOf(label)); }

    /// For the items, and the height, colours and kind of the rows.
    List& list() const { return *_list; }
    const std::string& text() const;
    bool isOpen() const { return _list->parent() != nullptr; }

    Rgb color() const { return _color; }
    void setColor(Rgb color);
    void draw() override;

    int numVisibleItems = 6;
    OpenPosition openPosition = OpenPosition::BOTTOM;

protected:
    void addChildren() override;

private:
    void toggle();
    void removeList();
    void onPick();
    void onStageClick(const MouseEvent& event);

    std::shared_ptr<List> _list;
    std::shared_ptr<Sprite> _back;
    std::shared_ptr<Label> _label;
    std::shared_ptr<Sprite> _arrow;
    Rgb _color;
    double _fontSize = 0;
};

} // namespace ks::ui
