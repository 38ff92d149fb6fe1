#pragma once

#include "platform/display/Sprite.h"

namespace ks::inline platform {

struct ContextMenuItem;

/// An open right-click menu. It covers the stage, which owns it, and closes at a choice or a press elsewhere.
class ContextMenuView : public Sprite {
public:
    ContextMenuView(std::shared_ptr<ContextMenu> menu, Point corner);

    static void open(std::shared_ptr<ContextMenu> menu, Point corner);

protected:
    void setUp() override;

private:
    void addRow(Sprite& sheet, const ContextMenuItem& item, const Rectangle& area);
    void onPress(MouseEvent& press);

    std::shared_ptr<ContextMenu> menu;
    Point corner;
};

} // namespace ks::inline platform
