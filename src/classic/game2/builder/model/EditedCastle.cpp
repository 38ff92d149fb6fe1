/*
 * Holds the castle under construction and converts it to and from text. An import checks the text
 * first, then resets everything through `newDizero` and refills the pieces, heights and layers,
 * which `exportCode` later reads back. Each piece of the castle is both in `pieces` and a child of
 * the world, so adding and deleting must change both. Layer codes are sorted by kind into `layers`
 * before the work area draws them.
 */
#include "classic/game2/builder/model/EditedCastle.h"

#include "classic/game2/GameContext.h"
#include "classic/game2/enums/ProjectileMaterial.h"

#include <algorithm>
#include <utility>

namespace ks::classic::game2 {
namespace {

constexpr std::size_t LAYER_COUNT = 5;

/// JSON such as a bare number reads without a fault, but holds no castle.
bool isRecord(std::string_view json) {
    const std::size_t start = json.find_first_not_of(" \t\r\n");
    return start != std::string_view::npos && json[start] == '{';
}

} // namespace

EditedCastle::EditedCastle(const GameContext& context, WorkArea& area) : context(context), area(area) {
    newDizero();
}

void EditedCastle::newDizero() {
    // The list is emptied before the loop, while the exchanged copy keeps the blocks alive until
    // all are destroyed.
    for (const auto& block : std::exchange(pieces, {}))
        block->destroy();
    area.terrain->flatten();
    layers = {};
    dizeroName.clear();
    playerName.clear();
    const auto& all = context.rules.projectileMaterial().projectiles;
    projectiles.assign(all.begin(), all.end());
    throws = DizeroCode::NO_GOLD;
    area.renderBackground(layers);
}

bool EditedCastle::importCode(std::string name, std::string_view text, std::size_t mostPieces) {
    DizeroCode code;
    // All refusals come before `newDizero`, so a rejected text leaves the present castle whole.
    // The limit counts raw entries, including those that `parse` skips below.
    if (!isRecord(text) || !code.fromString(text) || code.dizeroData->size() > mostPieces)
        return false;

    newDizero();
    dizeroName = std::move(name);
    playerName = code.playerName;
    throws = code.throws;
    for (const std::string& data : code.dizeroData)
        if (const auto entry = CastleEntry::parse(data, context.rules))
            addBlock(*entry);
    area.terrain->importYPositions(*code.terrainData);
    // Walking backwards lets the earlier of two codes of one kind win. Codes past the fifth are
    // ignored, and a kind without a code keeps the default from `newDizero`.
    for (std::size_t place = std::min(code.backgroundData->size(), LAYER_COUNT); place-- > 0;)
        storeLayer((*code.backgroundData)[place]);
    area.renderBackground(layers);
    return true;
}

std::string EditedCastle::exportCode() const {
    DizeroCode code{.dizeroName = dizeroName,
                    .playerName = playerName,
                    .terrainData = area.terrain->exportYPositions(),
                    .backgroundData = {layers.terrain, layers.middle, layers.back, layers.weather, layers.time},
                    .projectiles = projectiles,
                    .throws = throws};
    for (const auto& block : pieces)
        code.dizeroData->push_back(block->toString());
    return code.toString();
}

std::shared_ptr<EditorBlock> EditedCastle::createBlock(const CastleEntry& entry) const {
    return make<EditorBlock>(context, entry);
}

std::shared_ptr<EditorBlock> EditedCastle::addBlock(const CastleEntry& entry) {
    auto block = area.world->addChild(createBlock(entry));
    // The block is listed before the callback, so a listener already finds it in `blocks()`. An
    // import also calls back once per piece.
    pieces.push_back(block);
    onBlockAdded(*block);
    return block;
}

void EditedCastle::deleteBlock(EditorBlock& block) {
    block.removeFromParent();
    // This may release the last owner, so the block leaves the world first, and a caller that
    // still needs it must hold its own pointer.
    std::erase_if(pieces, [&](const auto& piece) { return piece.get() == &block; });
}

void EditedCastle::adjustBlockAlongTerrain(EditorBlock& block) const {
    if (block.isStatic)
        return;
    // Since y grows downwards, a corner at 410 over ground at 400 is 10 deep, and the piece rises
    // by the greatest such depth. Starting at 0 means that a piece in the air is never lowered.
    double depth = 0;
    for (const auto& points : {block.corners(), block.edges()})
        for (const Point point : points)
            depth = std::max(depth, point.y - area.terrain->getIntersectionPoint(point.x).y);
    block.setY(block.y() - depth);
}

void EditedCastle::adjustAllBlocksAlongTerrain() const {
    for (const auto& block : pieces)
        adjustBlockAlongTerrain(*block);
}

void EditedCastle::swapBackgroundLayer(std::string_view code) {
    storeLayer(code);
    area.renderBackground(layers);
}

// A code of no known kind changes nothing.
void EditedCastle::storeLayer(std::string_view code) {
    using EM = EnvironmentMaterial;
    if (EM::isTerrainMaterial(code))
        layers.terrain = code;
    else if (EM::isMiddleMaterial(code))
        layers.middle = code;
    else if (EM::isBackMaterial(code))
        layers.back = code;
    else if (EM::isWeatherMaterial(code))
        layers.weather = code;
    else if (EM::isTimeMaterial(code))
        layers.time = code;
}

} // namespace ks::classic::game2
