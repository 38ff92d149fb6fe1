/*
 * Keeps display objects in drawing order, beside a map that finds some of them by name. Each
 * graphics update poses the objects and measures them; entering a view stacks them on its layer,
 * and leaving takes them off. Loading goes from a bundle entry to its asset, to an object, to the
 * list. Subclasses supply the layer, the pose and the making of an object.
 */
#include "engine/display/ObjectListRenderer.h"

#include "debug/Debug.h"
#include "engine/Kernel.h"
#include "engine/managers/AssetManager.h"
#include "engine/managers/ListOperations.h"
#include "engine/views/View.h"
#include "platform/display/DisplayObjectContainer.h"

#include <fmt/format.h>

namespace ks::engine {

ObjectListRenderer::ObjectListRenderer(DisplayObjectPtr object) {
    // Poses come in radians, and this makes angle blending wrap at pi instead of 180.
    useRadians = true;
    if (object)
        setDisplayObject(std::move(object));
}

void ObjectListRenderer::tearDown() {
    _displayObjects.clear();
    _names.clear();
    EntityRenderer::tearDown();
}

DisplayObjectPtr ObjectListRenderer::getDisplayObjectByName(std::string_view name) const {
    const auto found = _names.find(name);
    return found == _names.end() ? nullptr : found->second;
}

std::vector<std::string> ObjectListRenderer::getAllDisplayObjectNames() const {
    // The names come in the map's sorted order, not in drawing order.
    std::vector<std::string> names;
    for (const auto& [name, object] : _names)
        names.push_back(name);
    return names;
}

void ObjectListRenderer::setDisplayObject(DisplayObjectPtr object) {
    if (!_displayObjects.empty())
        removeDisplayObject(_displayObjects.front());
    addDisplayObjectAt(std::move(object));
}

void ObjectListRenderer::addDisplayObjectByName(DisplayObjectPtr object, std::string_view name) {
    // The name is claimed first, so a taken one throws before the list changes.
    if (!_names.emplace(name, object).second)
        throwNameTaken(name);
    addDisplayObject(std::move(object));
}

void ObjectListRenderer::throwNameTaken(std::string_view name) {
    throw ArgumentError(fmt::format("A DisplayObject by the name '{}' already exists.", name));
}

void ObjectListRenderer::setDisplayObjectIndex(DisplayObjectPtr object, int index) {
    moveTo(_displayObjects, std::move(object), index);
}

// The parameter is a copy because `setDisplayObject` passes the list's own first element, which
// the erase overwrites.
void ObjectListRenderer::removeDisplayObject(DisplayObjectPtr object) {
    if (std::erase(_displayObjects, object) > 0)
        object->removeFromParent();
}

void ObjectListRenderer::enterView(View& view) {
    if (DisplayObjectContainer* target = layerIn(view))
        for (const auto& object : _displayObjects)
            stackObject(view, *target, object);
    EntityRenderer::enterView(view);
}

void ObjectListRenderer::stackObject(View& view, DisplayObjectContainer& layer, const DisplayObjectPtr& object) {
    view.stackOnTop(layer, object);
}

void ObjectListRenderer::exitView(View& view) {
    // An object that now lies elsewhere, such as in another view's layer, stays there.
    if (const DisplayObjectContainer* target = layerIn(view))
        for (const auto& object : _displayObjects)
            if (object->parent() == target)
                object->removeFromParent();
    EntityRenderer::exitView(view);
}

void ObjectListRenderer::updateGraphics() {
    // Stays empty without objects, and the bounds then just move to the renderer's position.
    std::optional<Rectangle> box;
    for (const auto& object : _displayObjects) {
        transformDisplayObject(*object);
        // Measured alike in and out of a view, so that one at the viewport's edge does not flicker between the two.
        extend(box, object->boundsUnder(object->matrix()));
    }
    if (box)
        bounds = *box;
    else
        EntityRenderer::updateGraphics();
}

void ObjectListRenderer::deserialize(const Bundle& bundle) {
    EntityRenderer::deserialize(bundle);
    for (const auto& entry : bundle.bundles("displayObjects"))
        addDisplayObjectEntry(entry);
}

void ObjectListRenderer::addDisplayObjectEntry(const BundlePtr& entry) {
    // An entry with no asset, or with one of the wrong kind, is reported and skipped; the entries
    // after it still load.
    const auto asset = assetOf(*entry);
    const auto object = asset ? createDisplayObject(*asset) : nullptr;
    if (!object)
        debug::Debug::error("Failed to add displayObject.", entity.get(), entry);
    else if (const auto name = nameOf(*entry))
        addDisplayObjectByName(object, *name);
    else
        addDisplayObject(object);
}

std::shared_ptr<Asset> ObjectListRenderer::assetOf(const Bundle& entry) const {
    const auto key = entry.getString("asset");
    // The lookup goes through `kernel`, which must be set before an entry with a key is read.
    return key ? kernel->assetManager->find(*key) : nullptr;
}

std::optional<std::string> ObjectListRenderer::nameOf(const Bundle& entry) {
    // A name of another type, such as the number 7, counts as none.
    return entry.getType("name") == DataType::STRING ? entry.getString("name") : std::nullopt;
}

} // namespace ks::engine
