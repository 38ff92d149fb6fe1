/*
 * Converts a root to its stored record and back, turning an `Error` into an empty result that
 * callers must test. New records hold the whole root as one text.
 */
#include "engine/environment/StoredRoot.h"

#include "debug/Debug.h"
#include "engine/common/PackedBundle.h"
#include "platform/core/Error.h"

namespace ks::engine {
namespace {

constexpr const char* KEY_SAVE = "save";

} // namespace

std::optional<Value> encodeRoot(const Bundle& root) {
    try {
        return Value::record({{KEY_SAVE, packBundle(root)}});
    } catch (const Error& error) {
        debug::Debug::warn("Failed to parse bundle to object.", error.what());
        return std::nullopt;
    }
}

BundlePtr decodeRoot(const Value& stored) {
    try {
        if (!stored.isRecord())
            throw ParseError("The entry is not a record.");
        // The presence of this key alone tells the two layouts apart.
        if (stored.has(KEY_SAVE))
            return unpackBundle(stored[KEY_SAVE].textOr(""));
        const BundlePtr root = makeBundle();
        // An error in one container drops the whole root, so callers do not get a partial one.
        for (const auto& [name, text] : stored.members())
            root->putBundle(name, unpackBundle(text.textOr("")));
        return root;
    } catch (const Error& error) {
        debug::Debug::warn("Failed to parse object to bundle.", error.what());
        return nullptr;
    }
}

} // namespace ks::engine
