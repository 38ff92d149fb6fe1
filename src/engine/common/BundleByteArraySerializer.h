#pragma once

#include "engine/dynamics/Bundle.h"

namespace ks::engine {

/// The compact big-endian form of a bundle, in which saves are stored. Bytes, shorts and floats are narrowed.
class BundleByteArraySerializer {
public:
    /// Appends the record to `target`, and returns it. Throws `RangeError` for a text of more than 65,535 bytes or a
    /// count above 32,767.
    static std::vector<std::uint8_t> serialize(const Bundle& bundle, std::vector<std::uint8_t> target = {});

    /// Adds the keys of the first record to `target`, or to a new bundle. Throws `BundleReadError`.
    static BundlePtr deserialize(std::span<const std::uint8_t> bytes, BundlePtr target = nullptr);
    /// The same, and moves `bytes` on to just behind the record.
    static BundlePtr deserializeNext(std::span<const std::uint8_t>& bytes, BundlePtr target = nullptr);
};

} // namespace ks::engine
