#pragma once

#include "engine/dynamics/ClassDef.h"
#include "engine/dynamics/PropertyField.h"

#include <type_traits>

namespace ks::engine {

/// Declares the properties of class `T`, in a chain that starts at `MetaData::beginEntityDef`.
///
/// After its name a property gives its field: a pointer to a data member, a function from `T&` to a reference, or a
/// getter and a setter. The data type follows from the field's type; see `PropertyField` for those that can be used.
template <class T>
class EntityDef {
public:
    explicit EntityDef(ClassDef& definition) : _definition(definition) {}

    /// Read from prototypes, saved and restored.
    template <class... Field>
    EntityDef& defineProperty(std::string_view name, Field... field) {
        return declare(name, true, true).bind(field...);
    }

    /// Read from prototypes only.
    template <class... Field>
    EntityDef& definePrototypeProperty(std::string_view name, Field... field) {
        return declare(name, true, false).bind(field...);
    }

    /// Saved and restored only.
    template <class... Field>
    EntityDef& defineSaveProperty(std::string_view name, Field... field) {
        return declare(name, false, true).bind(field...);
    }

    EntityDef& defineOutput(std::string_view name) { return declare(name, true, true).storedAs(DataType::OUTPUT); }
    EntityDef& defineInput(std::string_view name) { return declare(name, true, true).storedAs(DataType::INPUT); }

    /// Gives the latest declaration another type that its field can hold, such as `FLOAT` for a double.
    EntityDef& storedAs(DataType type) {
        _latest->type = type;
        return *this;
    }

    /// Labels the latest declaration.
    EntityDef& labelled(std::string_view prettyName) {
        return changeEntityPropertyPrettyName(_latest->name, prettyName);
    }

    // These act on the class's own declaration of the name, and leave an inherited one as it is.
    EntityDef& omitProperty(std::string_view name) { return declare(name, false, false); }
    EntityDef& omitSaveProperty(std::string_view name) { return declare(name, own(name).prototype, false); }
    EntityDef& omitPrototypeProperty(std::string_view name) { return declare(name, false, own(name).save); }
    EntityDef& changeEntityPropertyPrettyName(std::string_view name, std::string_view prettyName) {
        if (PropertyDef& property = own(name); !prettyName.empty())
            property.prettyName = prettyName;
        return *this;
    }

private:
    PropertyDef& own(std::string_view name) { return _definition.defineProperty(name); }

    EntityDef& declare(std::string_view name, bool prototype, bool save) {
        _latest = &own(name);
        _latest->prototype = prototype;
        _latest->save = save;
        return *this;
    }

    template <class Getter>
    using FieldOf = PropertyField<std::remove_cvref_t<std::invoke_result_t<Getter, T&>>>;

    template <class Getter>
    void bindReader(Getter get) {
        _latest->type = _latest->fieldType = FieldOf<Getter>::TYPE;
        // One accessor serves both directions, so it takes a mutable object even when nothing is changed.
        _latest->readField = [get](const Object& object) {
            return FieldOf<Getter>::toData(std::invoke(get, static_cast<T&>(const_cast<Object&>(object))));
        };
    }

    template <class Accessor>
    EntityDef& bind(Accessor access) {
        bindReader(access);
        _latest->writeField = [access](Object& object, const Bundle& bundle, std::string_view key) {
            static_assert(std::is_reference_v<std::invoke_result_t<Accessor, T&>> ||
                              FieldOf<Accessor>::TYPE == DataType::SERIALIZABLE,
                          "a getter that returns a copy needs a setter");
            auto&& field = std::invoke(access, static_cast<T&>(object));
            return FieldOf<Accessor>::read(bundle, key, field);
        };
        return *this;
    }

    template <class Getter, class Setter>
    EntityDef& bind(Getter get, Setter set) {
        bindReader(get);
        _latest->writeField = [get, set](Object& object, const Bundle& bundle, std::string_view key) {
            auto value = std::invoke(get, static_cast<T&>(object));
            if (!FieldOf<Getter>::read(bundle, key, value))
                return false;
            std::invoke(set, static_cast<T&>(object), std::move(value));
            return true;
        };
        return *this;
    }

    ClassDef& _definition;
    PropertyDef* _latest = nullptr;
};

} // namespace ks::engine
