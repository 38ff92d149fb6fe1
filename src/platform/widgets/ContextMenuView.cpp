#include "platform/widgets/ContextMenuView.h"

#include "platform/display/ContextMenu.h"
#include "platform/display/Key.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/StageInput.h"
#include "platform/widgets/Label.h"

#include <algorithm>
#include <limits>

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

/// Every listener of a game, the shell's back key among them, is on the stage or below it: an open menu hears a key
/// on its way down to the focus, and at the stage before anyone else when the stage itself has the focus. Text goes
/// only to a field that has the focus.
constexpr ListenerOptions ON_THE_WAY_DOWN{.capture = true};
constexpr ListenerOptions FIRST_AT_THE_STAGE{.priority = std::numeric_limits<int>::max()};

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
    Stage& stage = Stage::current();
    stage.addEventListener(KeyboardEvent::KEY_DOWN, {this, &ContextMenuView::onKey}, ON_THE_WAY_DOWN);
    stage.addEventListener(KeyboardEvent::KEY_DOWN, {this, &ContextMenuView::onKey}, FIRST_AT_THE_STAGE);
    stage.addEventListener(KeyboardEvent::KEY_UP, {this, &ContextMenuView::onRelease}, ON_THE_WAY_DOWN);
    stage.addEventListener(KeyboardEvent::KEY_UP, {this, &ContextMenuView::onRelease}, FIRST_AT_THE_STAGE);
    stage.addEventListener(TextEvent::TEXT_INPUT, {this, &ContextMenuView::onText}, ON_THE_WAY_DOWN);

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
    // Off the stage, it hears no key; its listeners there go with it.
    if (Stage* const on = stage()) {
        on->removeEventListener(KeyboardEvent::KEY_DOWN, {this, &ContextMenuView::onKey}, ON_THE_WAY_DOWN);
        on->removeEventListener(KeyboardEvent::KEY_DOWN, {this, &ContextMenuView::onKey}, FIRST_AT_THE_STAGE);
        on->removeEventListener(KeyboardEvent::KEY_UP, {this, &ContextMenuView::onRelease}, ON_THE_WAY_DOWN);
        on->removeEventListener(KeyboardEvent::KEY_UP, {this, &ContextMenuView::onRelease}, FIRST_AT_THE_STAGE);
        on->removeEventListener(TextEvent::TEXT_INPUT, {this, &ContextMenuView::onText}, ON_THE_WAY_DOWN);
    }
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

bool ContextMenuView::keepFromBelow(Event& event) const {
    if (!stage())
        return false;
    event.stopImmediatePropagation();
    event.preventDefault();
    return true;
}

void ContextMenuView::onKey(KeyboardEvent& key) {
    // An open menu has the keyboard, as desktop menus have: a key pressed while it is open is the menu's, release and
    // all, so that the game under it takes no Space for a shot and no back key for leaving, nor the shell either; and
    // whoever sent it is told that it was used, so that a phone does not close the application at the back key.
    // Desktop and phone menus close at Escape and Back.
    if (!keepFromBelow(key))
        return;
    StageInput::current().takeRelease(key.keyCode);
    if (key.keyCode == Key::ESCAPE || key.keyCode == Key::BACK)
        destroy();
}

void ContextMenuView::onRelease(KeyboardEvent& key) {
    // A key held as the menu opened is let go under it too: a game that acts at the release, as game 2 shoots at
    // Space's, would act beneath the menu.
    keepFromBelow(key);
}

void ContextMenuView::onText(TextEvent& text) {
    // Nor does what the keys type reach a field under it.
    keepFromBelow(text);
}

} // namespace ks::inline platform
