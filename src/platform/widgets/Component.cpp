#include "platform/widgets/Component.h"

#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/core/ScopeExit.h"
#include "platform/display/Stage.h"

namespace ks::inline platform {
namespace {

constexpr double GREYED_OUT_ALPHA = 0.5;

/// The widgets that wait to be drawn. A service of the runtime.
class DrawQueue : public Object {
public:
    void add(Component& component) { waiting.push_back(weak(&component)); }

protected:
    void setUp() override {
        Runtime::current().addFrameListener({this, &DrawQueue::drawWaiting}, Runtime::FrameStage::Finish);
    }

private:
    /// A layout resizes its children and they their boxes, so a few rounds are needed before nothing is half drawn.
    static constexpr int MOST_ROUNDS = 6;

    void drawWaiting() {
        for (int round = 0; round < MOST_ROUNDS && !waiting.empty(); ++round)
            for (const auto& entry : std::exchange(waiting, {}))
                if (const auto component = entry.lock())
                    Runtime::current().guarded([&] { component->validate(); });
    }

    std::vector<std::weak_ptr<Component>> waiting;
};

} // namespace

Component::Component(DisplayObjectContainer* parent, double x, double y) : firstParent(parent) {
    move(x, y);
}

void Component::setUp() {
    Sprite::setUp();
    init();
    DisplayObjectContainer* holder = std::exchange(firstParent, nullptr);
    if (auto* widget = dynamic_cast<Component*>(holder))
        holder = widget->content();
    if (holder)
        holder->addChild(shared(this));
}

void Component::init() {
    addChildren();
    invalidate();
}

void Component::setSize(double width, double height) {
    if (width == nominalWidth && height == nominalHeight)
        return;
    nominalWidth = width;
    nominalHeight = height;
    invalidate();
    dispatchEvent(Event(Event::RESIZE));
}

skin::Finish Component::finish() const {
    for (const DisplayObject* object = this; object; object = object->parent())
        if (const auto* widget = dynamic_cast<const Component*>(object); widget && widget->ownFinish)
            return *widget->ownFinish;
    return skin::Finish::Plain;
}

void Component::setFinish(skin::Finish finish) {
    ownFinish = finish;
    invalidate();
}

void Component::move(double x, double y) {
    setX(roundHalfUp(x));
    setY(roundHalfUp(y));
}

void Component::setEnabled(bool enabled) {
    if (enabled == isEnabled)
        return;
    isEnabled = enabled;
    if (!enabled) {
        tookMouse = mouseEnabled();
        childrenTookMouse = mouseChildren();
        if (Stage* shownOn = stage())
            shownOn->releaseFocusWithin(*this);
    }
    setMouseEnabled(enabled && tookMouse);
    setMouseChildren(enabled && childrenTookMouse);
    setAlpha(enabled ? 1 : GREYED_OUT_ALPHA);
    // Faded as one picture, so that the parts of a widget that lie over each other do not show through. A blend mode
    // of the widget's own is left as it is.
    if (!enabled && blendMode() == BlendMode::Normal) {
        setBlendMode(BlendMode::Layer);
        fadedAsLayer = true;
    } else if (enabled && std::exchange(fadedAsLayer, false) && blendMode() == BlendMode::Layer) {
        setBlendMode(BlendMode::Normal);
    }
}

void Component::invalidate() {
    if (!isDestroyed() && !std::exchange(drawWaiting, true))
        service<DrawQueue>().add(*this);
}

void Component::validate() {
    if (!drawWaiting || isDestroyed())
        return;
    // Cleared last, so that a draw which sets its own size does not ask for another.
    const ScopeExit drawn([this] { drawWaiting = false; });
    draw();
}

} // namespace ks::inline platform
