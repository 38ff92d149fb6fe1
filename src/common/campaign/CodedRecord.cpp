/*
 * Turns a record's JSON text into an entity bundle and searches that for entities. Nothing is
 * cached here, so each search parses the whole code again, and a caller that asks often should
 * keep what it finds.
 */
#include "common/campaign/CodedRecord.h"

#include "debug/Debug.h"
#include "engine/common/BundleObjectSerializer.h"
#include "engine/dynamics/EntityBundle.h"
#include "platform/core/Error.h"

namespace ks::common {

CodedRecord::CodedRecord(std::string name, std::string code, std::string prettyName)
    : name(std::move(name)), prettyName(std::move(prettyName)), code(std::move(code)) {}

BundlePtr CodedRecord::getCodeAsBundle() const {
    // A record that isn't JSON is no error, so nothing is logged for it.
    if (!isJSON)
        return nullptr;
    try {
        // JSON that parses to a falsy value, such as null, holds no bundle and is logged like
        // malformed text.
        if (const Value object = Value::fromJson(code); object.toBool())
            return engine::BundleObjectSerializer().deserialize(object);
        debug::Debug::error("Failed to get code as bundle. Invalid JSON.");
    } catch (const Error& error) {
        debug::Debug::error(name, prettyName, error.what());
    }
    return nullptr;
}

std::vector<BundlePtr> CodedRecord::findEntities(std::string_view classname, std::string_view targetname) const {
    std::vector<BundlePtr> found;
    if (const BundlePtr bundle = getCodeAsBundle()) {
        for (const BundlePtr& entry : bundle->bundles("entities")) {
            // Null entries and bundles that aren't entities are passed over.
            const engine::EntityBundle* entity = entry ? entry->asEntity() : nullptr;
            if (entity && entity->classname == classname && (targetname.empty() || entity->targetname == targetname))
                found.push_back(entry);
        }
    }
    return found;
}

} // namespace ks::common
