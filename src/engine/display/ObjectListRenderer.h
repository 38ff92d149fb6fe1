#pragma once

#include "engine/display/EntityRenderer.h"
#include "platform/display/DisplayObject.h"

namespace ks::engine {

class Asset;
using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

/// What the display-list and the GPU renderer share: an ordered list of display objects, some of them named, that are
/// posed with the entity and lie in a layer of the view while the renderer is in it. The first is drawn lowest.
/// A change to the list shows when the renderer next enters a view, which it does after each sort.
class ObjectListRenderer : public EntityRenderer {
public:
    /// The first object, or null.
    DisplayObjectPtr displayObject() const { return _displayObjects.empty() ? nullptr : _displayObjects.front(); }
    const std::vector<DisplayObjectPtr>& displayObjects() const { return _displayObjects; }
    DisplayObjectPtr getDisplayObjectByName(std::string_view name) const;
    std::vector<std::string> getAllDisplayObjectNames() const;

    /// Replaces the first object.
    void setDisplayObject(DisplayObjectPtr object);
    void addDisplayObject(DisplayObjectPtr object) { _displayObjects.push_back(std::move(object)); }
    void addDisplayObjectAt(DisplayObjectPtr object, int index = 0) { setDisplayObjectIndex(std::move(object), index); }
    /// Throws `ArgumentError` for a name that is taken.
    void addDisplayObjectByName(DisplayObjectPtr object, std::string_view name);
    /// The index counts in the list without the object.
    void setDisplayObjectIndex(DisplayObjectPtr object, int index = 0);
    /// Takes the object out of the list and off its layer.
    void removeDisplayObject(DisplayObjectPtr object);

    void enterView(View& view) override;
    void exitView(View& view) override;
    void render(View&) override {}

    /// Hands each entry of "displayObjects" to `addDisplayObjectEntry`.
    void deserialize(const Bundle& bundle) override;

protected:
    explicit ObjectListRenderer(DisplayObjectPtr object);
    void tearDown() override;

    /// Poses the objects, and takes the box around them as the bounds.
    void updateGraphics() override;
    /// Gives one object the renderer's position and rotation. Called once a frame for each, in list order.
    virtual void transformDisplayObject(DisplayObject& object) = 0;

    /// Where the objects lie in a view; null for a view of the wrong kind.
    virtual DisplayObjectContainer* layerIn(View& view) const = 0;
    /// Puts one of the objects on top of its layer as the renderer enters a view, through the view.
    virtual void stackObject(View& view, DisplayObjectContainer& layer, const DisplayObjectPtr& object);
    /// Null for an asset of the wrong kind.
    virtual DisplayObjectPtr createDisplayObject(Asset& asset) const = 0;
    /// Appends the object of an entry: its "asset", under its "name" if it has one. Making it reads the asset, so a
    /// renderer that shows only some of its objects may keep the entry and make the object when it knows.
    virtual void addDisplayObjectEntry(const BundlePtr& entry);

    /// The asset that an entry of a renderer bundle names, or null. Throws for a key that was never declared.
    std::shared_ptr<Asset> assetOf(const Bundle& entry) const;
    static std::optional<std::string> nameOf(const Bundle& entry);
    /// The `ArgumentError` of `addDisplayObjectByName`.
    [[noreturn]] static void throwNameTaken(std::string_view name);

    std::vector<DisplayObjectPtr> _displayObjects;

private:
    std::map<std::string, DisplayObjectPtr, std::less<>> _names;
};

} // namespace ks::engine
