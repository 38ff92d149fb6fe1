/*
 * Moves the record between the game, the local store and the online service. initSave comes first,
 * then loadSave; whichever source answers, the data ends in adopt, which fills saveObject and
 * Achievements before it calls the listener. Counts live in Achievements during play, and save
 * copies them back before it writes.
 */
#include "classic/game2/progress/Saves.h"

#include "classic/game2/GameContext.h"
#include "classic/game2/progress/Achievements.h"
#include "platform/online/OnlineService.h"

namespace ks::classic::game2 {

Saves::Saves(std::shared_ptr<GameContext> context, std::shared_ptr<Achievements> achievements)
    : context(std::move(context)), achievements(std::move(achievements)) {}

bool Saves::isOnline() const {
    return context->vzi && context->vzi->isLoggedIn();
}

void Saves::initSave() {
    // The runtime keeps the store, and its check, after the module has gone: the editions last as long.
    context->store().init(
        STORE_NAME, [&edition = context->rules](const Value& copy) { return SaveRecord::readable(copy, edition); });
    // Replaces only the record in memory. The store's content stays for loadSave, which the
    // cleared flag below makes read it.
    newSave(false);
    loadedSave = false;
}

void Saves::loadSave(const Callback<bool>& answer, bool force) {
    // A repeated call answers from memory, so progress that is not saved yet is not overwritten.
    if (loadedSave && !force)
        return answer(saveObject.hasSave);
    // Set before either source is asked, because adopt calls it, for the local store within this
    // very call.
    loadSaveCallback = answer;
    if (isOnline())
        context->vzi->retrieveUserData({this, &Saves::onOnlineRecord});
    else
        loadLocally();
}

void Saves::onOnlineRecord(const UserDataReply& reply) {
    if (reply.success && !reply.data.members().empty())
        return adopt(reply.data);
    // Data that is present but has no members counts as corrupted, while null data passes without
    // a log entry. In both cases, as after a failed request, the local copy serves.
    if (reply.success && !reply.data.isNull())
        context->log().error("Corrupted global save.");
    loadLocally();
}

void Saves::loadLocally() {
    adopt(context->store().getData());
    context->store().tellDamage();
}

void Saves::adopt(const Value& stored) {
    loadedSave = true;
    saveObject = SaveRecord::fromValue(stored, context->rules);
    achievements->load(saveObject.achievements);
    loadSaveCallback(saveObject.hasSave);
}

void Saves::save() {
    saveObject.achievements = achievements->achievementData();
    const Value record = saveObject.toValue(context->rules);
    // The local copy is written for logged-in users too, as loadLocally falls back on it.
    context->store().setDataFromObject(record);
    context->store().save();
    if (isOnline())
        context->vzi->submitUserDataObject(record, {this, [this](const OnlineReply& reply) {
                                                        if (!reply.success)
                                                            context->log().error("Global save failed.", reply.error);
                                                    }});
}

bool Saves::newSave(bool clearStore) {
    if (clearStore) {
        // The store keeps what it refused to erase, and so does the game.
        if (!context->store().clear())
            return false;
        if (context->vzi)
            context->vzi->deleteUserData();
    }
    achievements->clear();
    // Members not named here take their defaults, so hasSave is false and no province is open
    // until Campaign::startAnew.
    saveObject = {.achievements = achievements->achievementData()};
    return true;
}

} // namespace ks::classic::game2
