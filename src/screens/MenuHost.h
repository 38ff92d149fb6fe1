#pragma once

#include <string_view>

namespace ks::inline platform {
class DisplayObject;
}

namespace ks::screens {

/// What the title menu needs of the shell, which outlives it.
class MenuHost {
public:
    /// Ends the menu, and starts the classic game whose data is at this path.
    virtual void loadVintaraGame(std::string_view path) = 0;
    virtual void showMedalsMobile(DisplayObject* button) = 0;
    /// False at the lowest quality.
    virtual bool allowsMovingScenery() const = 0;
    /// True only at the highest quality.
    virtual bool smoothsScenery() const = 0;

protected:
    ~MenuHost() = default;
};

} // namespace ks::screens
