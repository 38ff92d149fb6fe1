/*
 * Stores one record for each class name and answers questions about a class by walking from record
 * to record through the base names. Records enter through `beginClassDef`, normally when
 * `defineOnce` runs a class's own definition. The flattened property lists and the positions in
 * them are built at the first request and then reused, so a class and its ancestors must be fully
 * declared before either is read.
 */
#include "engine/dynamics/MetaData.h"

#include "platform/core/Error.h"
#include "platform/core/Runtime.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <fmt/format.h>
#include <typeindex>
#include <unordered_map>

namespace ks::engine {
namespace {

struct ClassRegistry {
    // A deque, because appending leaves existing records in place. The other maps hold pointers to
    // them, and the keys of `byName` are views of their names.
    std::deque<ClassDef> definitions;
    std::unordered_map<std::string_view, ClassDef*> byName;
    std::unordered_map<const ClassDef*, std::vector<const PropertyDef*>> fullPropertyLists;
    std::unordered_map<const ClassDef*, MetaData::PropertyPositions> propertyPositions;
    std::unordered_map<std::type_index, std::string> shortNames;
};

ClassRegistry& registry() {
    return service<ClassRegistry>();
}

// Keeps what follows the last colon: `ks::engine::Effect` becomes `Effect`. Without a colon, `npos
// + 1` wraps to 0 and the whole name stays. The demangled text is allocated with `malloc`, hence
// `free`.
std::string shortName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string_view qualified = demangled ? demangled.get() : type.name();
    return std::string(qualified.substr(qualified.rfind(':') + 1));
}

// Null at a root, which ends the walks up the ancestors.
const ClassDef* baseOf(const ClassDef& definition) {
    return MetaData::getClassDef(definition.baseClassname);
}

} // namespace

void MetaData::defineOnce(const std::type_info& type, void (*define)()) {
    const std::string& classname = getClassnameFromClass(type);
    if (!getClassDef(classname))
        define();
    // A class without its own `defineClass()` inherits its base's, which registers only the base.
    // The second look catches that.
    if (!getClassDef(classname))
        throw Error(fmt::format("Class '{}' needs a defineClass() of its own.", classname));
}

ClassDef& MetaData::beginClassDef(std::string_view classname, std::string_view baseClassname,
                                  ClassDef::Factory factory) {
    ClassRegistry& classes = registry();
    if (const auto found = classes.byName.find(classname); found != classes.byName.end())
        return *found->second;
    ClassDef& definition =
        classes.definitions.emplace_back(ClassDef{std::string(classname), std::string(baseClassname), factory});
    // The key must view the stored name, since the argument may not outlive the call.
    classes.byName.emplace(definition.classname, &definition);
    return definition;
}

const std::string& MetaData::getClassnameFromClass(const std::type_info& type) {
    std::string& name = registry().shortNames[type];
    if (name.empty())
        name = shortName(type);
    return name;
}

const ClassDef* MetaData::getClassDef(std::string_view classname) {
    const auto& byName = registry().byName;
    const auto found = byName.find(classname);
    return found == byName.end() ? nullptr : found->second;
}

ClassDef::Factory MetaData::getClassFromClassname(std::string_view classname) {
    const ClassDef* definition = getClassDef(classname);
    return definition ? definition->classRef : nullptr;
}

std::vector<const ClassDef*> MetaData::getAllClassDefs() {
    std::vector<const ClassDef*> all;
    for (const ClassDef& definition : registry().definitions)
        all.push_back(&definition);
    return all;
}

std::vector<std::string> MetaData::getAllClassnames() {
    std::vector<std::string> names;
    for (const ClassDef& definition : registry().definitions)
        names.push_back(definition.classname);
    return names;
}

std::vector<std::string> MetaData::getClassTree(std::string_view classname) {
    std::vector<std::string> tree;
    const ClassDef* definition = getClassDef(classname);
    if (definition)
        tree.push_back(definition->classname);
    // Effect gives Effect, then Entity, whose empty base name ends the loop.
    for (; definition && !definition->baseClassname.empty(); definition = baseOf(*definition))
        tree.push_back(definition->baseClassname);
    return tree;
}

bool MetaData::extendsBaseClassname(std::string_view classname, std::string_view baseClassname) {
    // Compares base names only, so a class never matches itself. An empty name is refused because
    // it would match every root.
    for (const ClassDef* definition = getClassDef(classname); definition; definition = baseOf(*definition))
        if (!baseClassname.empty() && definition->baseClassname == baseClassname)
            return true;
    return false;
}

const PropertyDef* MetaData::getPropertyDef(std::string_view classname, std::string_view property, bool inherited) {
    // The nearest declaration wins. Without `inherited` the first class settles the answer, even
    // when that is null.
    for (const ClassDef* definition = getClassDef(classname); definition; definition = baseOf(*definition))
        if (const PropertyDef* found = definition->getProperty(property); found || !inherited)
            return found;
    return nullptr;
}

const std::vector<const PropertyDef*>& MetaData::getAllPropertyDefs(std::string_view classname) {
    const ClassDef* definition = getClassDef(classname);
    // An unregistered name is cached under the null key with an empty list. Registering it later
    // gives it a key of its own, so that entry does no harm.
    const auto [cached, isNew] = registry().fullPropertyLists.try_emplace(definition);
    for (; isNew && definition; definition = baseOf(*definition))
        for (const PropertyDef& property : definition->properties)
            cached->second.push_back(&property);
    return cached->second;
}

const MetaData::PropertyPositions& MetaData::getPropertyPositions(std::string_view classname) {
    const auto [cached, isNew] = registry().propertyPositions.try_emplace(getClassDef(classname));
    if (isNew) {
        const std::vector<const PropertyDef*>& properties = getAllPropertyDefs(classname);
        // If Effect declared `x` too, the name would map to a position among Effect's properties
        // and a later one among Entity's.
        for (std::size_t position = 0; position < properties.size(); ++position)
            cached->second[properties[position]->name].push_back(position);
    }
    return cached->second;
}

void MetaData::destroyAllDefs() {
    ClassRegistry& classes = registry();
    // Whatever points into the records goes before the records themselves. The short names depend
    // only on the C++ types and stay.
    classes.propertyPositions.clear();
    classes.fullPropertyLists.clear();
    classes.byName.clear();
    classes.definitions.clear();
}

} // namespace ks::engine
