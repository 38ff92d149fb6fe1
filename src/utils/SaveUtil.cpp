/*
 * Stands between a game and its store: values are read and changed in memory, and `save` and
 * `clear` carry the result to the device. A refused save, whether from this object's own flush or
 * reported by the store to the listener set in `init`, ends in `tellRefusedSave`, which informs
 * `onFailure` and then the player. The predicates in `stored` describe kinds of values, by which
 * `holdsKeys` judges a copy.
 */
#include "utils/SaveUtil.h"

#include <algorithm>
#include <fmt/format.h>

namespace ks::utils {
namespace {

// The check is a template argument, so kinds can be nested: `numberLists` wants a list whose items
// each pass `numbers`. An empty list passes whatever the check.
template <bool (*Holds)(const Value&)>
bool listOf(const Value& value) {
    return value.isList() && std::ranges::all_of(value.items(), Holds);
}

} // namespace

bool holdsKeys(const Value& copy, std::span<const StoredKey> keys) {
    return std::ranges::all_of(keys, [&copy](const StoredKey& key) {
        const Value& value = copy[key.name];
        // A key that must be a number passes with 3 or when it is missing, and fails with the text
        // "3".
        return value.isNull() || key.holds(value);
    });
}

namespace stored {

bool number(const Value& value) {
    return value.isNumber();
}

bool flag(const Value& value) {
    return value.isBool();
}

bool text(const Value& value) {
    return value.isText();
}

bool numbers(const Value& value) {
    return listOf<number>(value);
}

bool numberLists(const Value& value) {
    return listOf<numbers>(value);
}

bool texts(const Value& value) {
    return listOf<text>(value);
}

bool flags(const Value& value) {
    return value.isRecord() &&
           std::ranges::all_of(value.members(), [](const auto& member) { return member.second.isBool(); });
}

} // namespace stored

void SaveUtil::init(std::string_view storeName, StoreFile::Accepts accepts) {
    store = Store::open(module, storeName, std::move(accepts));
    // The callback refers to this object, so the listener is held as a member and let go along
    // with it.
    refusals = store->tellRefusalsTo([this](FlushResult result) { tellRefusedSave(result); });
}

Value SaveUtil::getData() const {
    return store ? store->data() : Value();
}

void SaveUtil::setData(std::string_view key, Value value) {
    if (store)
        store->data().set(key, std::move(value));
}

void SaveUtil::setDataFromObject(const Value& record) {
    for (const auto& [key, value] : record.members())
        setData(key, value);
}

void SaveUtil::clearData(std::string_view key) {
    if (store)
        store->data().erase(key);
}

SaveUtil::Notice SaveUtil::notSaved(FlushResult result, std::string_view game) {
    // The words from `describe` must be a phrase without a full stop that reads well both after a
    // colon and after "because".
    if (game.empty())
        return {"NOT SAVED", fmt::format("Your progress could not be saved: {}.", describe(result)), result};
    // A title may hold a colon of its own ("Keepsmash: Bonanzo"), and a second would cut the sentence in three.
    return {"NOT SAVED", fmt::format("Your progress in {} could not be saved because {}.", game, describe(result)),
            result};
}

SaveUtil::Notice SaveUtil::notErased(FlushResult result) {
    // `refusedSave` stays empty, so a receiver does not take this for a refused save and reword it
    // with `notSaved`.
    return {"NOT ERASED",
            fmt::format("Your saves could not be erased: {}. They are kept as they were.", describe(result))};
}

SaveUtil::Notice SaveUtil::damaged(StoreDamage damage) {
    switch (damage) {
    case StoreDamage::NONE: break;
    case StoreDamage::LAST_SAVE_LOST:
        return {"SAVES DAMAGED",
                "Your saves were damaged. The copy from before your last save was kept, so your latest "
                "progress is lost."};
    case StoreDamage::ALL_LOST:
        return {"SAVES DAMAGED",
                "Your saves were damaged and could not be read. They were put aside, and your progress "
                "starts anew."};
    }
    // Reached for `NONE`, so a caller should test for it first, as `tellDamage` does.
    return {};
}

void SaveUtil::save() {
    // Without a store there is nothing to write, which counts as flushed: a save before `init`
    // tells nobody.
    if (const FlushResult result = store ? store->flush() : FlushResult::FLUSHED; result != FlushResult::FLUSHED)
        tellRefusedSave(result);
}

void SaveUtil::tellRefusedSave(FlushResult result) {
    onFailure(fmt::format("The progress of {} could not be saved: {}.", module, describe(result)));
    // Given without a game's name; the notice carries the result, from which a receiver can build
    // the words again with one.
    tellPlayer(notSaved(result));
}

bool SaveUtil::clear() {
    // Before `init` there is nothing to erase, and the answer is true.
    const FlushResult result = store ? store->clear() : FlushResult::FLUSHED;
    if (result == FlushResult::FLUSHED)
        return true;
    onFailure(fmt::format("The saved progress of {} could not be erased: {}.", module, describe(result)));
    tellPlayer(notErased(result));
    return false;
}

void SaveUtil::tellDamage() {
    // The damage is told once, so `tellPlayer` should be set before this is called.
    if (const StoreDamage damage = store ? store->takeDamage() : StoreDamage::NONE; damage != StoreDamage::NONE)
        tellPlayer(damaged(damage));
}

} // namespace ks::utils
