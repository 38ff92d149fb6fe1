#pragma once

namespace ks::engine {

class Bundle;
class Entity;
struct PropertyDef;

/// Puts one property of an entity into a bundle, under its name and declared type. NaN is written as 0. An output, a
/// list that is not there and an object with nothing to say write no key.
void writeProperty(const Entity& entity, const PropertyDef& property, Bundle& bundle);

/// Sets one property of an entity from a bundle that contains its name.
void readProperty(Entity& entity, const PropertyDef& property, const Bundle& bundle);

} // namespace ks::engine
