/*
 * Runs a tree of HUD nodes: creating, activating, entering a view, updating and rendering start at
 * a node and go down to its children. A node keeps its children alive while they point back
 * weakly, so `addChildAt` and `removeChildAt` change the list and the link together. `setTo` and
 * `setSize` only set a flag, which the next `update` turns into one `updateGraphics`. Adding and
 * removing children fire events that rise through the ancestors.
 */
#include "engine/display/HUDRenderer.h"

#include "engine/Kernel.h"
#include "engine/managers/ListOperations.h"

#include <fmt/format.h>

namespace ks::engine {
namespace {

constexpr std::string_view BUBBLING_EVENTS[] = {HUDRendererEvent::CHILD_ADDED, HUDRendererEvent::CHILD_REMOVED};

} // namespace

HUDRenderer::HUDRenderer(Kernel* kernel, std::string_view name, HUDRenderer* parent)
    : Renderer(kernel, name), _parentToJoin(parent) {}

void HUDRenderer::setUp() {
    Renderer::setUp();
    if (HUDRenderer* node = std::exchange(_parentToJoin, nullptr))
        node->addChild(shared(this));
}

void HUDRenderer::create(Kernel& owningKernel) {
    if (isCreated() || isDestroyed())
        return;
    Renderer::create(owningKernel);
    // Iterates over a copy, as the other walks do, because a child's code may add or remove
    // siblings meanwhile.
    for (const auto& child : std::vector(_children))
        child->create(owningKernel);
    // The kernel is set by now, so children added here are created by `addChildAt` and not by the
    // loop above.
    createChildren();
    updateGraphics();
}

void HUDRenderer::tearDown() {
    for (const auto& child : std::exchange(_children, {}))
        child->destroy();
    parent = nullptr;
    Renderer::tearDown();
}

void HUDRenderer::activate() {
    if (!isCreated() || isActive())
        return;
    Renderer::activate();
    for (const auto& child : std::vector(_children))
        child->activate();
    invalidate();
}

void HUDRenderer::deactivate() {
    if (!isCreated() || !isActive())
        return;
    Renderer::deactivate();
    for (const auto& child : std::vector(_children))
        child->deactivate();
}

void HUDRenderer::enterView(View& view) {
    Renderer::enterView(view);
    // The copy can still hold a child that an earlier sibling has destroyed.
    for (const auto& child : std::vector(_children))
        if (!child->isDestroyed())
            child->enterView(view);
    invalidate();
}

void HUDRenderer::exitView(View& view) {
    Renderer::exitView(view);
    for (const auto& child : std::vector(_children))
        child->exitView(view);
}

void HUDRenderer::update(Millis dt, Millis step) {
    // `Renderer::update` is not called, as it would refresh the graphics in every frame.
    if (_invalidated) {
        updateGraphics();
        _invalidated = false;
    }
    for (const auto& child : std::vector(_children))
        if (!child->isDestroyed())
            child->update(dt, step);
}

void HUDRenderer::updateGraphics() {
    const Pose pose = calcTransform();
    // The box is not turned with the node; only its corner follows the pose.
    bounds = {pose.x, pose.y, width, height};
}

void HUDRenderer::render(View& view) {
    for (const auto& child : std::vector(_children))
        if (child->visible && !child->isDestroyed())
            child->render(view);
}

void HUDRenderer::setTo(double newX, double newY) {
    x = newX;
    y = newY;
    invalidate();
}

void HUDRenderer::setSize(double newWidth, double newHeight) {
    width = newWidth;
    height = newHeight;
    invalidate();
}

void HUDRenderer::setAsRoot() {
    _isRoot = true;
    invalidate();
}

HUDRenderer* HUDRenderer::getRoot() {
    return _isRoot ? this : parent ? parent->getRoot() : nullptr;
}

HUDRenderer* HUDRenderer::getBase() {
    return parent ? parent->getBase() : this;
}

// Walks up from the new parent. Meeting the child there means that the link would close a ring, in
// which `getBase` would never end.
void HUDRenderer::refuseCycle(const HUDRenderer* child, const HUDRenderer* newParent) {
    for (const HUDRenderer* node = newParent; node; node = node->parent)
        if (node == child)
            throw ArgumentError("A HUDRenderer cannot be added as a child of itself.");
}

void HUDRenderer::setParent(HUDRenderer* node) {
    refuseCycle(this, node);
    parent = node;
}

HUDRendererPtr HUDRenderer::addChildAt(HUDRendererPtr child, int index) {
    requireIndex(index, numChildren());
    refuseCycle(child.get(), this);
    // A move within this node skips the removal and so fires no CHILD_REMOVED. `contains` is
    // checked because `setParent` can set a link without a list entry.
    if (HUDRenderer* former = child->parent; former && former != this && former->contains(child.get()))
        former->removeChild(child);

    moveTo(_children, child, index);
    // The child catches up with this node in lifecycle order: created, active, linked, then in
    // each view, so that it has its parent when it enters.
    if (!child->isCreated() && kernel)
        child->create(*kernel);
    if (isActive() && !child->isActive())
        child->activate();
    child->setParent(this);
    for (View* view : views())
        child->enterView(*view);
    for (const auto type : BUBBLING_EVENTS)
        child->addListener(type, {this, &HUDRenderer::bubbleChildChange});
    fireOutputEvent(HUDRendererEvent::CHILD_ADDED);
    invalidate();
    return child;
}

HUDRendererPtr HUDRenderer::removeChild(HUDRendererPtr child, bool destroy) {
    if (!contains(child.get()))
        throw ArgumentError(fmt::format("Unable to remove child HUDRenderer {} as it is not a child of HUDRenderer {}.",
                                        child ? child->toString() : "null", toString()));
    return removeChildAt(getChildIndex(child.get()), destroy);
}

HUDRendererPtr HUDRenderer::removeChildAt(int index, bool destroy) {
    requireIndex(index, numChildren() - 1);
    HUDRendererPtr child = _children[index];
    _children.erase(_children.begin() + index);
    for (View* view : views())
        child->exitView(*view);
    child->setParent(nullptr);
    for (const auto type : BUBBLING_EVENTS)
        child->removeListener(type, {this, &HUDRenderer::bubbleChildChange});
    if (isActive() && child->isActive())
        child->deactivate();
    fireOutputEvent(HUDRendererEvent::CHILD_REMOVED);
    // Comes last, so that the child leaves its views and its parent while it is intact.
    if (destroy)
        child->destroy();
    invalidate();
    return child;
}

void HUDRenderer::removeChildren(bool destroy) {
    while (!_children.empty())
        removeChildAt(0, destroy);
}

int HUDRenderer::getChildIndex(const HUDRenderer* child) const {
    return indexIn(_children, child);
}

void HUDRenderer::bubbleChildChange(const EventData& event) {
    // Passes the activator and params on unchanged, so an ancestor gets them as the first node
    // sent them.
    fireOutputEvent(event.type, event.activator, event.params);
}

} // namespace ks::engine
