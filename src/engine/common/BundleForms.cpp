/*
 * Holds the steps that bundle readers share: choosing and naming the bundle to fill, and unpacking
 * a compressed byte buffer. Both report bad input as `BundleReadError`.
 */
#include "engine/common/BundleForms.h"

#include "engine/dynamics/EntityBundle.h"
#include "utils/Compression.h"

namespace ks::engine {

BundlePtr bundleToFill(BundlePtr target, std::optional<EntityNames> names, int depth) {
    // The outermost bundle has depth 0, so depth 64 still passes and 65 throws.
    if (depth > MAX_BUNDLE_DEPTH)
        throw BundleReadError("Bundles are nested too deeply.");
    if (!target)
        target = names ? std::make_shared<EntityBundle>() : makeBundle();
    // A plain target drops the names, and an entity target keeps its own when none were read.
    if (auto* entity = dynamic_cast<EntityBundle*>(target.get()); entity && names) {
        entity->classname = std::move(names->classname);
        entity->targetname = std::move(names->targetname);
    }
    return target;
}

std::vector<std::uint8_t> unpackByteBuffer(std::span<const std::uint8_t> stream) {
    if (auto bytes = utils::zlibUncompress(stream))
        return std::move(*bytes);
    throw BundleReadError("There was an error decompressing the data.");
}

} // namespace ks::engine
