/*
 * Lays live games out in a grid on the current stage and takes a picture of it, one batch of
 * castles at a time. Each batch is torn down before the next is built, since all share that stage.
 */
#include "solver/ContactSheet.h"

#include "classic/game2/GameContext.h"
#include "classic/game2/core/Game.h"
#include "harness/Driver.h"
#include "platform/display/Stage.h"

namespace ks::classic::game2::proof {
namespace {

constexpr std::size_t COLUMNS = 4, CASTLES_PER_SHEET = COLUMNS * COLUMNS;
constexpr Point CELL{216, 144};
constexpr int SHEET_WIDTH = 2160, SHEET_HEIGHT = 1440;

void drawSheet(std::span<const CampaignCastle> castles, const std::string& file) {
    std::vector<std::shared_ptr<Game>> games;
    for (const CampaignCastle& castle : castles) {
        const auto context = make<GameContext>(*castle.edition);
        context->quality = GameQuality::Medium;
        const auto game = Stage::current().addChild(make<Game>(context));
        game->init(castle.name, castle.code.toString());
        game->update();
        game->setScale(CELL.y / KPS2Globals::screenArea.height);
        // The size before the push is this castle's index: the sixth sees 5, so column 1, row 1,
        // at (216, 144). The row needs the whole-number division.
        game->setPosition(CELL.x * double(games.size() % COLUMNS), CELL.y * double(games.size() / COLUMNS));
        games.push_back(game);
    }
    drive::shot(file);
    // Only after the shot, which needs every game still on the stage.
    for (const auto& game : games)
        game->destroy();
}

} // namespace

void drawContactSheets(std::span<const CampaignCastle> castles, std::string_view stem) {
    drive::resize(SHEET_WIDTH, SHEET_HEIGHT);
    // Twenty castles give a sheet of 16 and one of 4; none give no file.
    for (std::size_t first = 0; first < castles.size(); first += CASTLES_PER_SHEET)
        drawSheet(castles.subspan(first, std::min(CASTLES_PER_SHEET, castles.size() - first)),
                  fmt::format("{}{}.png", stem, first / CASTLES_PER_SHEET + 1));
}

} // namespace ks::classic::game2::proof
