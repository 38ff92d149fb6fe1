#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

namespace ks::classic::game2::polytween {

/// Something whose numbers a `PropertyTweener` can write by name.
class TweenTarget {
public:
    virtual ~TweenTarget() = default;

    /// A name that the target does not have is passed over.
    virtual void setProperty(std::string_view name, double value) = 0;

protected:
    /// Writes the field that a table lists under the name, if it lists one.
    template <class Owner, class T, std::size_t COUNT>
    static void setField(Owner& owner, const std::pair<std::string_view, T Owner::*> (&fields)[COUNT],
                         std::string_view name, T value) {
        for (const auto& [fieldName, field] : fields)
            if (fieldName == name)
                owner.*field = value;
    }
};

} // namespace ks::classic::game2::polytween
