#pragma once

#include "platform/widgets/List.h"

namespace ks::inline platform {

/// A button that shows the chosen item, or a prompt, and opens a list over everything else; 100 by 20 at first.
/// It sends `Event::SELECT` when the user picks an item.
class ComboBox : public Pressable {
public:
    explicit ComboBox(DisplayObjectContainer* parent = nullptr, double x = 0, double y = 0, std::string prompt = {},
                      std::vector<ListItem> items = {});

    const std::vector<ListItem>& items() const { return list->items(); }
    void setItems(std::vector<ListItem> items);
    void addItem(ListItem item) { list->addItem(std::move(item)); }

    /// `List::NONE` and null when nothing is chosen.
    int selectedIndex() const { return list->selectedIndex(); }
    const ListItem* selectedItem() const { return list->selectedItem(); }
    void setSelectedIndex(int index);
    /// Chooses the first item with this label, or none.
    void setSelectedLabel(std::string_view label) { setSelectedIndex(list->indexOf(label)); }

    void setPrompt(std::string text);
    /// The most rows that the open list shows; 6 at first.
    void setNumVisibleItems(int count) { visibleItems = count; }
    bool isOpen() const { return list->parent() != nullptr; }

    void setEnabled(bool enabled) override;
    void draw() override;

protected:
    void addChildren() override;
    void tearDown() override;
    void clicked(MouseEvent& event) override;

private:
    void open();
    void close();
    void onPick();
    void onStagePress(MouseEvent& event);

    std::shared_ptr<List> list;
    std::shared_ptr<Label> caption;
    std::string prompt;
    int visibleItems = 6;
};

} // namespace ks::inline platform
