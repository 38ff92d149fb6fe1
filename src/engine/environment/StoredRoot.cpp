#include "engine/environment/StoredRoot.h"

#include "debug/Debug.h"
#include "engine/common/BundleByteArraySerializer.h"
#include "platform/core/Error.h"
#include "utils/Base64.h"
#include "utils/Compression.h"

namespace ks::engine {
namespace {

constexpr const char* KEY_SAVE = "save";

BundlePtr decodeText(const Value& text) {
    const auto bytes = utils::rawInflate(utils::Base64::decode(text.textOr("")));
    if (!bytes)
        throw ParseError("The text does not inflate.");
    return BundleByteArraySerializer::deserialize(*bytes);
}

} // namespace

std::optional<Value> encodeRoot(const Bundle& root) {
    try {
        const auto stream = utils::rawDeflate(BundleByteArraySerializer::serialize(root));
        return Value::record({{KEY_SAVE, utils::Base64::encode(stream)}});
    } catch (const Error& error) {
        debug::Debug::warn("Failed to parse bundle to object.", error.what());
        return std::nullopt;
    }
}

BundlePtr decodeRoot(const Value& stored) {
    try {
        if (!stored.isRecord())
            throw ParseError("The entry is not a record.");
        if (stored.has(KEY_SAVE))
            return decodeText(stored[KEY_SAVE]);
        const BundlePtr root = makeBundle();
        for (const auto& [name, text] : stored.members())
            root->putBundle(name, decodeText(text));
        return root;
    } catch (const Error& error) {
        debug::Debug::warn("Failed to parse object to bundle.", error.what());
        return nullptr;
    }
}

} // namespace ks::engine
