#pragma once

#include "engine/dynamics/EntityDef.h"

#include <typeinfo>

namespace ks::engine {

/// The run's registry of entity classes, by their names without namespaces. Each class describes itself once:
///
///     void Effect::defineClass() {
///         MetaData::beginEntityDef<Effect, Entity>()
///             .definePrototypeProperty("life", &Effect::life)
///             .definePrototypeProperty("velocity", &Effect::velocity);
///     }
///
/// and each kernel lists the classes that it creates by name in a call of `defineClasses`. The base named there, not
/// the C++ one, decides which properties and prototypes a class has and under which names its entities are found.
class MetaData {
public:
    /// Runs the static `defineClass()` of each class that is not yet registered.
    template <class... Classes>
    static void defineClasses() {
        (defineOnce(typeid(Classes), &Classes::defineClass), ...);
    }

    /// Registers `T` under `Base`, or reopens its definition. The base is registered first if need be.
    template <class T, class Base = void>
    static EntityDef<T> beginEntityDef() {
        std::string_view baseClassname;
        if constexpr (!std::is_void_v<Base>) {
            static_assert(std::is_base_of_v<Base, T>);
            defineClasses<Base>();
            baseClassname = getClassnameFromClass<Base>();
        }
        ClassDef::Factory factory = nullptr;
        if constexpr (std::is_default_constructible_v<T>)
            factory = []() -> std::shared_ptr<Object> { return make<T>(); };
        return EntityDef<T>(beginClassDef(getClassnameFromClass<T>(), baseClassname, factory));
    }

    /// The record of that name. One that exists already is returned unchanged.
    static ClassDef& beginClassDef(std::string_view classname, std::string_view baseClassname,
                                   ClassDef::Factory factory);

    static const std::string& getClassnameFromClass(const std::type_info& type);
    template <class T>
    static const std::string& getClassnameFromClass() {
        return getClassnameFromClass(typeid(T));
    }

    // A name that is not registered gives null, false or an empty list.
    static const ClassDef* getClassDef(std::string_view classname);
    static ClassDef::Factory getClassFromClassname(std::string_view classname);
    static std::vector<const ClassDef*> getAllClassDefs();
    static std::vector<std::string> getAllClassnames();
    /// The class's name, then those of its registered ancestors, nearest first.
    static std::vector<std::string> getClassTree(std::string_view classname);
    /// False for the class itself.
    static bool extendsBaseClassname(std::string_view classname, std::string_view baseClassname);
    static const PropertyDef* getPropertyDef(std::string_view classname, std::string_view property,
                                             bool inherited = true);
    /// The class's own declarations, then those of each ancestor. The list is built once, at the first call.
    static const std::vector<const PropertyDef*>& getAllPropertyDefs(std::string_view classname);
    /// Where each name stands in `getAllPropertyDefs`, in order; a name that a descendant declares again stands twice.
    using PropertyPositions = std::unordered_map<std::string_view, std::vector<std::size_t>>;
    static const PropertyPositions& getPropertyPositions(std::string_view classname);

    static void destroyAllDefs();

private:
    static void defineOnce(const std::type_info& type, void (*define)());
};

} // namespace ks::engine
