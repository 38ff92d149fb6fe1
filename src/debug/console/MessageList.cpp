/*
 * Stacks one text field per message inside `content` and shows a window onto it through a scroll
 * rectangle. Adding, clearing and fitting all end in `restack`, which measures the fields and
 * jumps to the bottom. The wheel and both thumbs go through `scrollTo`, the one place that moves
 * the view, so the thumbs and the text stay in step. Messages added off the stage are only stored,
 * and `fit` lays them out once the list is shown.
 */
#include "debug/console/MessageList.h"

#include "platform/display/InputEvents.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

#include <algorithm>

namespace ks::debug {
namespace {

constexpr double UNITS_PER_WHEEL_STEP = 4;

} // namespace

void MessageList::setUp() {
    Sprite::setUp();
    setName("messages");
    content->setName("content");
    content->setMouseChildren(false);
    addChild(content);
    // Each thumb changes its own axis and hands back the other offset as it was.
    horizontalThumb =
        addChild(make<ScrollThumb>(ScrollThumb::Axis::Horizontal, Callback<double>{this, [this](double x) {
                                                                                       scrollTo({x, scrolled.y});
                                                                                   }}));
    verticalThumb =
        addChild(make<ScrollThumb>(ScrollThumb::Axis::Vertical, Callback<double>{this, [this](double y) {
                                                                                     scrollTo({scrolled.x, y});
                                                                                 }}));
    Stage::current().addEventListener(MouseEvent::MOUSE_WHEEL, {this, &MessageList::onWheel});
}

void MessageList::add(const std::string& text, const TextFormat& format, std::size_t limit) {
    fields.push_back(content->addChild(make<TextField>(format)));
    fields.back()->setText(text);
    // One call drops at most one message, so a limit that has become smaller does not shorten a
    // longer list at once.
    if (fields.size() > limit) {
        fields.front()->removeFromParent();
        fields.pop_front();
    }
    restack();
}

void MessageList::clear() {
    fields.clear();
    content->removeChildren();
    restack();
}

void MessageList::recolour(Rgb colour) {
    for (const auto& field : fields)
        field->setTextColor(colour);
}

std::string MessageList::text() const {
    std::string all;
    for (const auto& field : fields)
        all += field->text();
    return all;
}

void MessageList::fit(Point size, bool wordWrap) {
    viewSize = size;
    wraps = wordWrap;
    restack();
}

void MessageList::restack() {
    if (!stage())
        return;
    // Heights add up from zero, so each field starts where the one before it ends. When wrapping,
    // the content is exactly as wide as the view, which leaves no overflow and hides the
    // horizontal thumb.
    contentSize = {};
    for (const auto& field : fields) {
        field->setAutoSize(TextField::AutoSize::Left);
        if (field->wordWrap() != wraps || (wraps && field->width() != viewSize.x)) {
            field->setWordWrap(wraps);
            field->setWidth(viewSize.x);
        }
        field->setY(contentSize.y);
        contentSize = {wraps ? viewSize.x : std::max(contentSize.x, field->width()), contentSize.y + field->height()};
    }
    // Content 300 high in a view of 100 scrolls to 200; shorter content stays at 0.
    scrollTo({0, std::max(contentSize.y - viewSize.y, 0.0)});
}

void MessageList::scrollTo(Point offset) {
    scrolled = offset;
    content->setScrollRect(Rectangle{scrolled.x, scrolled.y, viewSize.x, viewSize.y});
    horizontalThumb->place({0, viewSize.y}, viewSize.x, contentSize.x, scrolled.x);
    verticalThumb->place({viewSize.x, 0}, viewSize.y, contentSize.y, scrolled.y);
}

void MessageList::onWheel(const MouseEvent& event) {
    // The bottom limit comes last, so a list that is shorter than the view drops to its bottom.
    const double wanted = std::max(scrolled.y - event.delta * UNITS_PER_WHEEL_STEP, 0.0);
    scrollTo({scrolled.x, std::min(wanted, contentSize.y - viewSize.y)});
}

} // namespace ks::debug
