/*
 * Keeps the ordered list of children in step with each child's pointer to its parent, and finds
 * the target under the pointer. Adding links the child first and then sends events; removing sends
 * events while the child is still linked and unlinks it afterwards. Listeners may change the tree
 * in the middle of both, so the child's parent is looked at again after they have run. Picking
 * walks the list from its end, where the topmost child is, and hands the point on in that child's
 * own coordinates.
 */
#include "platform/display/DisplayObjectContainer.h"

#include "platform/core/Error.h"
#include "platform/core/Runtime.h"
#include "platform/core/ScopeExit.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <fmt/format.h>

namespace ks::inline platform {
namespace {

// Takes a count rather than the list, so that `addChildAt` can pass one more and accept the place
// above the top child.
void checkIndex(int index, int count) {
    if (index < 0 || index >= count)
        throw RangeError(fmt::format("The child index {} is out of bounds.", index));
}

} // namespace

DisplayObjectContainer::DisplayObjectContainer() = default;

DisplayObjectContainer::~DisplayObjectContainer() {
    // Children can outlive their container through other shared pointers, and would be left
    // pointing at a destroyed parent.
    for (const auto& child : childList)
        child->container = nullptr;
}

void DisplayObjectContainer::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    if (!child)
        throw TypeError("A child must not be null.");
    checkIndex(index, numChildren() + 1);
    if (child->container == this) {
        // Moving leaves the count as it is, so the place past the end becomes the last one: with 3
        // children, index 3 turns into 2.
        setChildIndex(child, std::min(index, numChildren() - 1));
        return;
    }
    if (const DisplayObjectContainer* subtree = child->asContainer(); subtree && subtree->contains(this))
        throw ArgumentError("An object cannot be added to itself or to one of its descendants.");

    // A listener of the removal may give the child yet another parent, or remove children here.
    while (child->container)
        child->removeFromParent();
    childList.insert(childList.begin() + std::min(index, numChildren()), child);
    child->container = this;
    childOrderChanged();

    const bool onStage = stage() != nullptr;
    child->dispatchEvent(Event(Event::ADDED, true));
    if (onStage && child->container == this)
        child->announce(Event::ADDED_TO_STAGE);
}

void DisplayObjectContainer::removeChild(ChildRef child) {
    removeChildAt(getChildIndex(child));
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index) {
    // Keeps the container alive to the end, as a listener may drop the last other reference to it.
    const std::shared_ptr<Object> self = shared_from_this();
    std::shared_ptr<DisplayObject> child = getChildAt(index);
    Runtime::keepUntilFrameEnds(child);

    // A nested call for the same child finds it in `leaving`, skips the events and detaches it at
    // once; the outer call then sees a changed parent and leaves the list alone.
    if (std::ranges::find(leaving, child.get()) == leaving.end()) {
        leaving.push_back(child.get());
        // Runs on an exception too. Nested removals end in reverse order, so the last entry is
        // this call's own.
        const ScopeExit announced([this] { leaving.pop_back(); });
        if (Stage* root = stage())
            root->releaseFocusWithin(*child);
        child->dispatchEvent(Event(Event::REMOVED, true));
        if (child->container == this && stage())
            child->announce(Event::REMOVED_FROM_STAGE);
    }
    if (child->container == this) {
        child->container = nullptr;
        childList.erase(std::ranges::find(childList, child));
    }
    return child;
}

void DisplayObjectContainer::removeChildren() {
    while (!childList.empty())
        removeChildAt(numChildren() - 1);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(int index) const {
    checkIndex(index, numChildren());
    return childList[index];
}

int DisplayObjectContainer::getChildIndex(ChildRef child) const {
    if (!child.object || child.object->container != this)
        throw ArgumentError("The object is not a child of this container.");
    const auto found = std::ranges::find_if(childList, [&](const auto& each) { return each.get() == child.object; });
    return static_cast<int>(found - childList.begin());
}

void DisplayObjectContainer::setChildIndex(ChildRef child, int index) {
    const auto from = childList.begin() + getChildIndex(child);
    checkIndex(index, numChildren());
    const auto to = childList.begin() + index;
    // Rotating shifts the children in between by one and keeps their order: in A B C D, moving A
    // to 2 gives B C A D, and moving D to 1 gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    childOrderChanged();
}

void DisplayObjectContainer::swapChildren(ChildRef first, ChildRef second) {
    std::swap(childList[getChildIndex(first)], childList[getChildIndex(second)]);
    childOrderChanged();
}

bool DisplayObjectContainer::contains(ChildRef object) const {
    for (const DisplayObject* each = object.object; each; each = each->container)
        if (each == this)
            return true;
    return false;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(std::string_view name) const {
    const auto found = std::ranges::find_if(childList, [name](const auto& child) { return child->name() == name; });
    return found != childList.end() ? *found : nullptr;
}

DisplayObject* DisplayObjectContainer::follow(std::string_view path) const {
    const size_t dot = path.find('.');
    DisplayObject* first = getChildByName(path.substr(0, dot)).get();
    if (!first || dot == std::string_view::npos)
        return first;
    return first->asContainer() ? first->asContainer()->follow(path.substr(dot + 1)) : nullptr;
}

void DisplayObjectContainer::throwMissing(std::string_view path) const {
    const char* problem = follow(path) ? "is of another kind" : "is missing";
    throw ArgumentError(fmt::format("The child \"{}\" of \"{}\" {}.", path, name(), problem));
}

InteractiveObject* DisplayObjectContainer::pick(Point point) {
    if (!childrenTakeMouse)
        return InteractiveObject::pick(point);
    if (InteractiveObject* target = pickFromTop(point, mouseEnabled()))
        return target;
    return mouseEnabled() && contentCovers(point) && reveals(point) ? this : nullptr;
}

InteractiveObject* DisplayObjectContainer::pickChild(Point point) {
    return childrenTakeMouse ? pickFromTop(point, false) : nullptr;
}

// With `countPlainChildren`, a child that is not interactive makes this container the target and
// still hides what lies below it. An interactive child that yields no target lets the search go on
// to the siblings beneath.
InteractiveObject* DisplayObjectContainer::pickFromTop(Point point, bool countPlainChildren) {
    if (!reveals(point))
        return nullptr;
    for (auto child = childList.rbegin(); child != childList.rend(); ++child) {
        InteractiveObject* interactive = (*child)->asInteractive();
        const auto inner = interactive || countPlainChildren ? (*child)->reachedFromParent(point) : std::nullopt;
        if (!inner)
            continue;
        if (!interactive && (*child)->covers(*inner))
            return this;
        if (InteractiveObject* target = interactive ? interactive->pick(*inner) : nullptr)
            return target;
    }
    return nullptr;
}

} // namespace ks::inline platform
