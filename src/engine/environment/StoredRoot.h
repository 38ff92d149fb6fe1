#pragma once

#include "engine/dynamics/Bundle.h"
#include "platform/core/Value.h"

#include <optional>

/// The stored form of a device's root: a record whose "save" is the Base64 text of the raw DEFLATE stream of the
/// root's binary record. Both directions log a warning and give none when they fail.
namespace ks::engine {

std::optional<Value> encodeRoot(const Bundle& root);

/// Also reads the older layout, which has one such text for each container.
BundlePtr decodeRoot(const Value& stored);

} // namespace ks::engine
