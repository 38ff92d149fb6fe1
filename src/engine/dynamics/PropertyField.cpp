/*
 * Turns points, rectangles and serializable objects into nested bundles, and reads a rectangle
 * back by way of an `AABB`.
 */
#include "engine/dynamics/PropertyField.h"

namespace ks::engine {

Bundle::Data PropertyField<Point>::toData(const Point& field) {
    auto nested = makeBundle();
    nested->putDouble("x", field.x);
    nested->putDouble("y", field.y);
    return nested;
}

Bundle::Data PropertyField<Rectangle>::toData(const Rectangle& field) {
    // The corner's bundle is extended, so x, y, width and height end up side by side in one
    // bundle.
    auto nested = std::get<BundlePtr>(PropertyField<Point>::toData(field.topLeft()));
    nested->putDouble("width", field.width);
    nested->putDouble("height", field.height);
    return nested;
}

bool PropertyField<Rectangle>::read(const Bundle& bundle, std::string_view key, Rectangle& field) {
    AABB box = field;
    const bool found = bundle.read(key, box);
    field = box.toRectangle();
    return found;
}

Bundle::Data serializedData(const ISerializable& object) {
    auto nested = makeBundle(object);
    // An empty value, unlike an empty bundle, makes `writeProperty` leave the key out.
    return nested->isEmpty() ? Bundle::Data() : nested;
}

} // namespace ks::engine
