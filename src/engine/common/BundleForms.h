#pragma once

#include "engine/dynamics/Bundle.h"
#include "platform/core/Error.h"

namespace ks::engine {

/// Stored or pasted data that does not hold a bundle.
class BundleReadError : public ParseError {
public:
    using ParseError::ParseError;
};

/// How deep the readers follow nested bundles. They recurse, and their input comes from outside.
constexpr int MAX_BUNDLE_DEPTH = 64;

/// The names that a record of any of the three forms may carry.
struct EntityNames {
    std::string classname;
    std::string targetname;
};

/// The bundle that a reader is to fill: the caller's, or else a new one. It takes the names if it can hold any.
/// Throws `BundleReadError` when `depth` is beyond the limit.
BundlePtr bundleToFill(BundlePtr target, std::optional<EntityNames> names, int depth);

/// The bytes of a stored byte buffer. Throws `BundleReadError` for anything but a zlib stream of a sane size.
std::vector<std::uint8_t> unpackByteBuffer(std::span<const std::uint8_t> stream);

} // namespace ks::engine
