#pragma once

#include "engine/dynamics/Bundle.h"
#include "engine/dynamics/ISerializable.h"

#include <string>
#include <string_view>
#include <vector>

namespace ks::common {

using engine::Bundle;
using engine::BundlePtr;

/// What a level and a map area have in common: a row of a table with the JSON code of an entity bundle.
class CodedRecord : public engine::ISerializable {
public:
    virtual ~CodedRecord() = default;

    /// Parses the code anew, so the caller may change the result. Logs an error and gives none for a bad code.
    BundlePtr getCodeAsBundle() const;

    /// The id: the key of lookups and of the save.
    std::string name;
    std::string prettyName;
    std::string code;
    /// While false, the record has no bundle.
    bool isJSON = true;

protected:
    CodedRecord(std::string name, std::string code, std::string prettyName);

    /// The entities of the code with that class name and, unless it is empty, that target name.
    std::vector<BundlePtr> findEntities(std::string_view classname, std::string_view targetname = {}) const;
};

} // namespace ks::common
