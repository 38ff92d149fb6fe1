#pragma once

#include "platform/widgets/Pressable.h"

#include <any>

namespace ks::inline platform {

class Label;

/// An entry of a `List` or a `ComboBox`: its text, and whatever it stands for.
struct ListItem {
    ListItem(std::string label = {}, std::any data = {}) : label(std::move(label)), data(std::move(data)) {}
    ListItem(const char* label) : label(label) {}

    std::string label;
    std::any data;
};

/// The fills of a list's rows, as 0xRRGGBB.
struct ListColors {
    static ListColors ofStyle();
    static ListColors ofParchment();

    std::uint32_t normal = 0;
    /// For every second row.
    std::uint32_t alternate = 0;
    std::uint32_t selected = 0;
    std::uint32_t rollover = 0;
};

/// Shows one item of a `List`, which owns it and gives it other items as it scrolls. For rows of your own, override
/// `drawItem` and hand the list a factory.
class ListRow : public Pressable {
public:
    using Pressable::Pressable;

    void show(const ListItem& item, const ListColors& colors, bool selected);
    const ListItem& item() const { return shown; }
    bool selected() const { return isSelected; }

    void draw() override;

protected:
    void addChildren() override;
    /// Called after the fill is drawn. This one shows the item's label.
    virtual void drawItem();

private:
    std::shared_ptr<Label> caption;
    ListItem shown;
    ListColors fills;
    bool isSelected = false;
};

} // namespace ks::inline platform
