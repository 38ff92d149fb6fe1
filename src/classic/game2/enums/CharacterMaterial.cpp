/*
 * Builds the pictures of people and zombies from library clips. Both kinds of figure are dressed
 * the same way: each part that is a clip goes to the frame labelled with the person's code, gets
 * wounds if wanted, and loses its overlays. The still picture is drawn from the living figure.
 */
#include "classic/game2/enums/CharacterMaterial.h"

#include "classic/game2/Edition.h"
#include "math/MathEx.h"
#include "platform/display/BitmapData.h"
#include "platform/library/Library.h"
#include "platform/library/MovieClip.h"

#include <algorithm>

namespace ks::classic::game2 {
namespace {

void dressParts(MovieClip& figure, std::string_view code, bool withWounds) {
    for (const auto& child : figure.children())
        if (auto* part = dynamic_cast<MovieClip*>(child.get()))
            CharacterMaterial::dressPart(*part, code, withWounds);
}

} // namespace

bool CharacterMaterial::isCharacterMaterial(std::string_view code) {
    return std::ranges::find(characters, code) != characters.end();
}

void CharacterMaterial::dressPart(MovieClip& part, std::string_view code, bool withWounds) {
    // The jump comes first, so that the wounds and overlays are looked up on the person's own
    // frame.
    part.gotoAndStop(code);
    // Picks one of the wound frames at random, so two clips of the same person can differ. Without
    // wounds the child stays as it is.
    if (const auto damage = part.findChild<MovieClip>("damage"); damage && withWounds)
        damage->gotoAndStop(math::MathEx::randRangeInt(1, damage->totalFrames()));
    for (const char* name : {"burnt", "acid"})
        if (const auto overlay = part.getChildByName(name))
            overlay->setVisible(false);
}

std::shared_ptr<MovieClip> CharacterMaterial::getGraphic(Library& library, const Edition& edition,
                                                         std::string_view code) {
    auto person = library.createClip("CharacterAnim");
    person->child("ice")->setVisible(false);
    // Has to come before the dressing, which works on the children that the figure has at that
    // moment.
    person->gotoAndStop(code);
    dressParts(*person, code, edition.look.peopleShowWounds);
    return person;
}

std::shared_ptr<BitmapData> CharacterMaterial::getTexture(Library& library, const Edition& edition,
                                                          std::string_view code) {
    auto picture = std::make_shared<BitmapData>(TEXTURE_WIDTH, TEXTURE_HEIGHT, true, 0);
    // Moves the clip's origin to (25, 45), the middle of the 50 by 90 picture.
    picture->draw(*getGraphic(library, edition, code),
                  {.matrix = Matrix::translation(TEXTURE_WIDTH / 2, TEXTURE_HEIGHT / 2)});
    return picture;
}

std::shared_ptr<MovieClip> CharacterMaterial::getZombieGraphic(Library& library, std::string_view code) {
    auto zombie = library.createClip("ZombieAnim");
    zombie->child("healthBar_mc")->setVisible(false);
    zombie->setScale(ZOMBIE_SCALE);
    // Only the parts go to the person's frame; the figure's own timeline is the walk, which
    // ZombieSheets steps through. A sheet keeps the random wounds of the clip it was drawn from.
    dressParts(*zombie, code, true);
    return zombie;
}

} // namespace ks::classic::game2
