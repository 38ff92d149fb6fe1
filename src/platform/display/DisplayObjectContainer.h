#pragma once

#include "platform/display/InteractiveObject.h"

#include <memory>
#include <string_view>
#include <vector>

namespace ks::inline platform {

/// Names a display object that the caller knows by a shared or by a plain pointer.
struct ChildRef {
    ChildRef(const DisplayObject* object) : object(object) {}
    template <class T>
    ChildRef(const std::shared_ptr<T>& object) : object(object.get()) {}

    const DisplayObject* object;
};

/// A display object that owns an ordered list of children, the first at the bottom.
/// A bad index throws `RangeError`, and an object that is not a child throws `ArgumentError`.
class DisplayObjectContainer : public InteractiveObject {
public:
    DisplayObjectContainer();
    ~DisplayObjectContainer() override;

    /// Puts an object on top, taking it from its old parent. One that is a child already just moves, without
    /// events. Returns its argument: `label = addChild(make<TextField>())`.
    template <class T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
        addChildAt(child, numChildren());
        return child;
    }
    void addChildAt(std::shared_ptr<DisplayObject> child, int index);

    /// A removed child stays in memory until the frame ends.
    void removeChild(ChildRef child);
    std::shared_ptr<DisplayObject> removeChildAt(int index);
    void removeChildren();

    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return childList; }
    int numChildren() const { return static_cast<int>(childList.size()); }
    std::shared_ptr<DisplayObject> getChildAt(int index) const;
    int getChildIndex(ChildRef child) const;
    void setChildIndex(ChildRef child, int index);
    void swapChildren(ChildRef first, ChildRef second);

    /// Whether the object is this container or one of its descendants.
    bool contains(ChildRef object) const;

    /// The lowest child of that name, or none.
    std::shared_ptr<DisplayObject> getChildByName(std::string_view name) const;

    /// The descendant at a path of names such as "menu_mc.sound_mc"; none if it is missing or of another class.
    template <class T = DisplayObject>
    std::shared_ptr<T> findChild(std::string_view path) const {
        return shared(dynamic_cast<T*>(follow(path)));
    }

    /// As `findChild`, for a child that must exist: throws an `ArgumentError` that names it.
    template <class T = DisplayObject>
    std::shared_ptr<T> child(std::string_view path) const {
        std::shared_ptr<T> found = findChild<T>(path);
        if (!found)
            throwMissing(path);
        return found;
    }

    /// When off, the whole subtree acts as this one object towards the pointer.
    bool mouseChildren() const { return childrenTakeMouse; }
    void setMouseChildren(bool enabled) { childrenTakeMouse = enabled; }

    InteractiveObject* pick(Point point) override;
    const DisplayObjectContainer* asContainer() const override { return this; }

protected:
    /// The pointer's target among the interactive children only.
    InteractiveObject* pickChild(Point point);
    /// A child has come, or the children have changed places.
    virtual void childOrderChanged() {}

private:
    InteractiveObject* pickFromTop(Point point, bool countPlainChildren);
    DisplayObject* follow(std::string_view path) const;
    [[noreturn]] void throwMissing(std::string_view path) const;

    std::vector<std::shared_ptr<DisplayObject>> childList;
    /// Children whose removal is being announced; a listener that removes one again must not start over.
    std::vector<const DisplayObject*> leaving;
    bool childrenTakeMouse = true;
};

} // namespace ks::inline platform
