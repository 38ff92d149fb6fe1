/*
 * Asks the online service for a level's scores and turns the answer into a column of rows under a
 * heading. `loadScores` shows the waiting message and keeps the caller's callback; `handleScores`
 * rebuilds the rows, picks the next message, lays the panel out again and only then calls back.
 * Without a level no children are made, so loading and drawing both return early.
 */
#include "maps/hud/MapLevelScoresPanel.h"

#include "common/Global.h"
#include "common/campaign/Level.h"
#include "debug/Debug.h"
#include "maps/hud/PanelText.h"
#include "maps/hud/Score.h"
#include "platform/online/OnlineService.h"
#include "platform/widgets/Box.h"

namespace ks::maps {
namespace {

constexpr double FIRST_HEIGHT = 120;
constexpr double FONT_SIZE = 20;
constexpr double GAP = 5;
constexpr int SCORES_SHOWN = 3;
constexpr const char* LOADING = "Loading scores...";

} // namespace

void MapLevelScoresPanel::addChildren() {
    setSize(Score::WIDTH, FIRST_HEIGHT);
    if (!_level)
        return;
    _name = addLabel(*this, FONT_SIZE, "Best Scores This Week");
    _vBox = make<VBox>(this);
    _vBox->setSpacing(1);
    _message = addLabel(*this, FONT_SIZE, LOADING);
    _message->setEnabled(false);
}

void MapLevelScoresPanel::loadScores(const Callback<>& onLoaded) {
    OnlineService* service = common::Global::vzi().get();
    if (!service || !_level)
        return;
    _onLoadCallback = onLoaded;
    _message->setText(LOADING);
    // An earlier answer may have hidden the message, so each load shows it again.
    _message->setVisible(true);

    ScoresRequest request{.scoreboardName = _level->name + "_score", .scoresPerPage = SCORES_SHOWN};
    if (service->isGuest()) {
        request.timeFrame = ScoresRequest::WEEKLY;
        service->retrievePublicScores(request, {this, &MapLevelScoresPanel::handleScores});
    } else {
        service->retrieveFriendScores(request, {this, &MapLevelScoresPanel::handleScores});
    }
}

void MapLevelScoresPanel::handleScores(const ScoresReply& reply) {
    if (reply.success) {
        _vBox->removeChildren();
        for (const OnlineScore& entry : reply.scores) {
            debug::Debug::out("score", entry.username, entry.score);
            // The box was emptied above, so its count before each row is added gives the places 1,
            // 2, 3.
            make<Score>(_vBox.get(), _vBox->numChildren() + 1, entry);
        }
    } else {
        debug::Debug::warn(reply.error);
    }
    _message->setText(reply.success ? "No scores yet. Be the first..." : "Sorry, failed to load scores");
    _message->setVisible(!reply.success || reply.scores.empty());
    draw();
    _onLoadCallback();
}

void MapLevelScoresPanel::draw() {
    if (!_level)
        return;
    // The box is drawn before its width and height are read below.
    _vBox->draw();
    const double rowsTop = _name->height() + GAP;
    _name->setPosition((width() - _name->width()) / 2, 0);
    _message->setPosition((width() - _message->width()) / 2, rowsTop);
    // Rows and message share one top edge, since the message stands in for an empty list.
    _vBox->setPosition((width() - _vBox->width()) / 2, rowsTop);
    setHeight(rowsTop + _vBox->height() + GAP);
}

} // namespace ks::maps
