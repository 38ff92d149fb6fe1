#pragma once

#include "platform/widgets/Pressable.h"

namespace ks::inline platform {

class Label;

/// A box to tick, with a caption that takes clicks too. It sizes itself, and reports with `Event::CHANGE`.
class CheckBox : public Pressable {
public:
    explicit CheckBox(DisplayObjectContainer* parent = nullptr, double x = 0, double y = 0, std::string label = {},
                      Callback<> onChange = {});

    const std::string& label() const;
    void setLabel(std::string_view text);
    bool selected() const { return ticked; }
    void setSelected(bool selected);

    void draw() override;

protected:
    void addChildren() override;
    void clicked(MouseEvent& event) override;

private:
    double boxSide() const;
    void fitCaption();

    std::shared_ptr<Label> caption;
    Callback<> firstListener;
    bool ticked = false;
};

} // namespace ks::inline platform
