#include "platform/widgets/ContextMenuView.h"

#include "platform/display/ContextMenu.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/widgets/Label.h"

#include <algorithm>

namespace ks::inline platform {
namespace {

constexpr double ROW_HEIGHT = 22;
constexpr double MARGIN = 4;
constexpr double TEXT_INSET = 10;
constexpr double FONT_SIZE = 12;
constexpr Rgb PAPER = 0xF7F4EE;
constexpr Rgb RULE = 0xB9B2A6;
constexpr Rgb HIGHLIGHT = 0xE8CF8E;
constexpr Rgb INK = 0x33221A;
constexpr Rgb GREYED_OUT_INK = 0x8F877C;

std::shared_ptr<Label> captionOf(const ContextMenuItem& item) {
    const auto label = make<Label>(nullptr, 0, 0, item.caption);
    label->setFont("DejaVu Sans");
    label->setFontSize(FONT_SIZE);
    label->setTextColor(item.enabled ? INK : GREYED_OUT_INK);
    return label;
}

} // namespace

ContextMenuView::ContextMenuView(std::shared_ptr<ContextMenu> menu, Point corner, InteractiveObject& offeredBy)
    : menu(std::move(menu)), corner(corner), offerer(weak(&offeredBy)) {}

void ContextMenuView::open(std::shared_ptr<ContextMenu> menu, Point corner, InteractiveObject& offeredBy) {
    if (menu->items.empty())
        return;
    Stage& stage = Stage::current();
    const auto view = make<ContextMenuView>(std::move(menu), corner, offeredBy);
    // Before it comes, so that nothing that is raised because it came goes above it.
    stage.keepOnTop(view);
    stage.addChild(view);
}

void ContextMenuView::setUp() {
    if (const auto offeredBy = offerer.lock())
        offeredBy->addEventListener(Event::REMOVED_FROM_STAGE, {this, &ContextMenuView::onOffererGone});
    graphics().beginFill(0, 0);
    graphics().drawRect(0, 0, Stage::WIDTH, Stage::HEIGHT);
    addEventListener(MouseEvent::MOUSE_DOWN, {this, &ContextMenuView::onPress});

    double width = 0;
    for (const ContextMenuItem& item : menu->items)
        width = std::max(width, captionOf(item)->width() + 2 * TEXT_INSET);
    const double height = ROW_HEIGHT * static_cast<double>(menu->items.size()) + 2 * MARGIN;

    const auto sheet = addChild(make<Sprite>());
    sheet->setPosition(std::min(corner.x, Stage::WIDTH - width), std::min(corner.y, Stage::HEIGHT - height));
    sheet->graphics().lineStyle(1, RULE);
    sheet->graphics().beginFill(PAPER);
    sheet->graphics().drawRoundRect({0, 0, width, height}, MARGIN);
    sheet->graphics().endFill();

    Rectangle area{1, MARGIN, width - 2, ROW_HEIGHT};
    for (const ContextMenuItem& item : menu->items) {
        addRow(*sheet, item, area);
        area.y += ROW_HEIGHT;
    }
}

void ContextMenuView::addRow(Sprite& sheet, const ContextMenuItem& item, const Rectangle& area) {
    if (item.separatorBefore) {
        sheet.graphics().moveTo(area.topLeft());
        sheet.graphics().lineTo(area.right(), area.top());
    }
    const auto row = sheet.addChild(make<Sprite>());
    const auto highlight = row->addChild(make<Shape>());
    highlight->graphics().beginFill(HIGHLIGHT);
    highlight->graphics().drawRect(area);
    highlight->setAlpha(0);
    const auto caption = row->addChild(captionOf(item));
    caption->move(TEXT_INSET, area.centre().y - caption->height() / 2);
    if (!item.enabled)
        return;

    row->addEventListener(MouseEvent::ROLL_OVER, {highlight, [shape = highlight.get()] { shape->setAlpha(1); }});
    row->addEventListener(MouseEvent::ROLL_OUT, {highlight, [shape = highlight.get()] { shape->setAlpha(0); }});
    row->addEventListener(MouseEvent::CLICK, {this, [this, onSelect = item.onSelect] {
                                                  destroy();
                                                  onSelect();
                                              }});
}

void ContextMenuView::tearDown() {
    if (const auto offeredBy = offerer.lock())
        offeredBy->removeEventListener(Event::REMOVED_FROM_STAGE, {this, &ContextMenuView::onOffererGone});
    Sprite::tearDown();
}

void ContextMenuView::onOffererGone() {
    destroy();
}

void ContextMenuView::onPress(MouseEvent& press) {
    // Games listen to the stage, and must not take this for a shot.
    press.stopPropagation();
    if (press.target() == this)
        destroy();
}

} // namespace ks::inline platform
