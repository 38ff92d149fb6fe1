#pragma once

#include "engine/dynamics/Bundle.h"
#include "platform/core/Value.h"

namespace ks::engine {

/// The object form of a bundle, whose JSON text is a level or map code:
/// `{"classname":"Block","properties":[{"key":"x","type":"float","value":925}]}`. Readers throw `BundleReadError`.
/// JSON has no place for a byte buffer, so such keys are left out.
class BundleObjectSerializer {
public:
    /// Sets the names and the properties on `target`, and returns it.
    Value serialize(const Bundle& bundle, Value target = Value::record()) const;
    /// Adds the node's keys to `target`, or to a new bundle: an `EntityBundle` if the node is named.
    BundlePtr deserialize(const Value& node, BundlePtr target = nullptr) const;

    static std::string toJson(const Bundle& bundle);
    static BundlePtr fromJson(std::string_view text);

    std::string propertiesName = "properties";
    std::string keyName = "key";
    std::string typeName = "type";
    std::string valueName = "value";

private:
    BundlePtr readNode(const Value& node, BundlePtr target, int depth) const;
    void readItem(Bundle& bundle, const Value& item, int depth) const;
};

} // namespace ks::engine
