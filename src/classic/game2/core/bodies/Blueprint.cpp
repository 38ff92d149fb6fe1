/*
 * Turns a castle entry into the size, hit points and shapes that the physics works with. Parts of
 * the given person's body are tried first and get a small fixed polygon; any other code is looked
 * up in the edition's table. The entry's scales stretch the width, the height and a block's
 * rectangle, but not the body part polygon or a form's own outline. The shapes of one blueprint
 * share a surface, whose density follows the piece class.
 */
#include "classic/game2/core/bodies/Blueprint.h"

#include "classic/game2/Edition.h"
#include "classic/game2/enums/BlockMaterial.h"
#include "classic/game2/enums/CastleEntry.h"
#include "classic/physics/dynamics/Material.h"
#include "classic/physics/shapes/Polygon.h"
#include "platform/core/Numbers.h"

namespace ks::classic::game2 {
namespace {

using physics::Polygon;
using physics::Vector2D;

constexpr double FRICTION = 0.9;
/// The area of an unstretched block, which has the hit points below.
constexpr double BLOCK_AREA = 2000;
constexpr double WOOD_HIT_POINTS = 75, STONE_HIT_POINTS = 125;
constexpr int BODY_PART_SIDES = 5;
constexpr double BODY_PART_RADIUS = 7;

double densityOf(PieceClass pieceClass) {
    switch (pieceClass) {
    case PieceClass::Wood: return 2;
    case PieceClass::Stone: return 4;
    case PieceClass::Iron: return 6;
    default: return 1;
    }
}

// Wood and stone gain strength with their area: a 50 by 30 wooden block has 1500 / 2000 of the
// base area, so 75 * 0.75 = 56.25 comes out as 56. Other classes ignore the size.
std::int32_t blockHitPoints(PieceClass pieceClass, double width, double height) {
    switch (pieceClass) {
    case PieceClass::Wood: return toInt32(WOOD_HIT_POINTS * (width * height / BLOCK_AREA));
    case PieceClass::Stone: return toInt32(STONE_HIT_POINTS * (width * height / BLOCK_AREA));
    case PieceClass::Iron: return UNBREAKABLE;
    default: return forms::BLOCK.hitPoints;
    }
}

} // namespace

std::optional<Blueprint> Blueprint::of(const CastleEntry& entry, const Edition& edition, std::string_view person) {
    const BlockMaterial& table = edition.blockMaterial();
    const PieceClass pieceClass = table.classOf(entry.code);
    const auto surface = physics::Material::create(edition.bodies.blockRestitution, FRICTION, densityOf(pieceClass));
    const auto polygon = [&](physics::VertexList corners, Point offset = {}) {
        return std::make_shared<Polygon>(std::move(corners), Vector2D::fromPoint(offset), surface);
    };

    if (table.hasCharacterPart(entry.code, person)) {
        // The lookup is dereferenced unchecked, which relies on the test above having found the
        // part.
        const BodyPart& part = *table.findBodyPart(entry.code);
        const auto outline = Polygon::createBlobConvexPoly(BODY_PART_SIDES, BODY_PART_RADIUS);
        return Blueprint{part.width * entry.scaleX,
                         part.height * entry.scaleY,
                         UNBREAKABLE,
                         pieceClass,
                         {polygon(outline, part.outlineOffset)}};
    }
    const Piece* piece = table.find(entry.code);
    if (!piece)
        return std::nullopt;

    const PieceForm& form = piece->form;
    Blueprint plan{form.width * entry.scaleX, form.height * entry.scaleY, form.hitPoints, pieceClass, {}};
    if (table.isBlockMaterial(entry.code)) {
        // Replaces the form's hit points, and uses the stretched size.
        plan.hitPoints = blockHitPoints(pieceClass, plan.width, plan.height);
        plan.shapes.push_back(polygon(Polygon::createRectangle(plan.width, plan.height)));
    }
    // Adds to the rectangle, if there is one. A piece that is no block and has no outline ends up
    // without shapes.
    for (const auto& corners : form.outline) {
        physics::VertexList vertices;
        for (const Point corner : corners)
            vertices.push_back(Vector2D::fromPoint(corner));
        plan.shapes.push_back(polygon(std::move(vertices)));
    }
    return plan;
}

} // namespace ks::classic::game2
