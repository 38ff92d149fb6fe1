#pragma once

#include "engine/dynamics/Bundle.h"

#include <string>
#include <string_view>

/// A bundle as a short text, for stores and for shared castles: Base64 of the raw DEFLATE stream of its bytes.
namespace ks::engine {

/// Throws `RangeError` for a bundle that the byte form cannot hold.
std::string packBundle(const Bundle& bundle);
/// Throws `ParseError`.
BundlePtr unpackBundle(std::string_view text);

} // namespace ks::engine
