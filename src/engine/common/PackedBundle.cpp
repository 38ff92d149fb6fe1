/*
 * Chains the byte form, compression and Base64 to turn a bundle into text, and undoes them in
 * reverse order.
 */
#include "engine/common/PackedBundle.h"

#include "engine/common/BundleByteArraySerializer.h"
#include "platform/core/Error.h"
#include "utils/Base64.h"
#include "utils/Compression.h"

namespace ks::engine {

std::string packBundle(const Bundle& bundle) {
    return utils::Base64::encode(utils::rawDeflate(BundleByteArraySerializer::serialize(bundle)));
}

BundlePtr unpackBundle(std::string_view text) {
    const auto bytes = utils::rawInflate(utils::Base64::decode(text));
    // A damaged record inside a good stream throws `BundleReadError` instead, which is also a
    // `ParseError`.
    if (!bytes)
        throw ParseError("The text does not inflate.");
    return BundleByteArraySerializer::deserialize(*bytes);
}

} // namespace ks::engine
