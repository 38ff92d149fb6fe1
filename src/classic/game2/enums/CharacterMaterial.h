#pragma once

#include <array>
#include <memory>
#include <string_view>

namespace ks::inline platform {
class BitmapData;
class Library;
class MovieClip;
} // namespace ks::inline platform

namespace ks::classic::game2 {

struct Edition;

/// The people who live in castles, and their pictures. A code is also a frame label of the clips that show people.
struct CharacterMaterial {
    static constexpr std::string_view KING = "king", QUEEN = "queen", PRINCE = "prince", PRINCESS = "princess";
    static constexpr std::string_view KINGHT = "knight", GUARD = "guard", WIZARD = "wizard", JESTER = "jester";
    static constexpr std::string_view PEASANT = "peasant";

    static constexpr std::array characters{KING, QUEEN, PRINCE, PRINCESS, KINGHT, GUARD, WIZARD, JESTER, PEASANT};
    static constexpr std::array<std::string_view, characters.size()> names{
        "King", "Queen", "Prince", "Princess", "Knight", "Guard", "Wizard", "Jester", "Peasant"};

    static constexpr int TEXTURE_WIDTH = 50, TEXTURE_HEIGHT = 90;
    static constexpr double ZOMBIE_SCALE = 0.33;

    static bool isCharacterMaterial(std::string_view code);
    static bool isFemale(std::string_view code) { return code == QUEEN || code == PRINCESS; }
    static bool wearsRobe(std::string_view code) { return isFemale(code) || code == WIZARD; }

    /// A new clip of the person, unharmed by any element.
    static std::shared_ptr<MovieClip> getGraphic(Library& library, const Edition& edition, std::string_view code);
    /// A new still of the person, with the origin in its middle.
    static std::shared_ptr<BitmapData> getTexture(Library& library, const Edition& edition, std::string_view code);
    static std::shared_ptr<MovieClip> getZombieGraphic(Library& library, std::string_view code);

    /// Stops one part of a figure at the person's frame, and hides its overlays.
    static void dressPart(MovieClip& part, std::string_view code, bool withWounds = false);
};

} // namespace ks::classic::game2
