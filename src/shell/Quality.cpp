/*
 * Keeps the quality level as a name in the shell's store and looks it up in a fixed table on each
 * use, so the store holds the only copy of the choice.
 */
#include "shell/Quality.h"

#include "game/GameSettings.h"
#include "platform/store/Store.h"
#include "shell/ShellStore.h"

#include <algorithm>
#include <array>

namespace ks::shell {
namespace {

constexpr std::string_view KEY = "QUALITY";

/// In the order of the cycle.
constexpr std::array LEVELS{QualityLevel{"HIGH", StageQuality::Medium, StageQuality::High, 60},
                            QualityLevel{"MED", StageQuality::Low, StageQuality::Low, 45},
                            QualityLevel{"LOW", StageQuality::Low, StageQuality::Low, 30}};
static_assert(LEVELS.size() == Quality::CYCLE_LENGTH);

} // namespace

Quality::Quality(std::shared_ptr<Store> shellStore) : store(std::move(shellStore)) {
    // Mobile Android starts at MED, other devices at HIGH. This changes the store in memory only.
    if (!stored())
        store->data().set(KEY, LEVELS[game::GameSettings::isMobileAndroid() ? 1 : 0].name);
}

const QualityLevel* Quality::stored() const {
    // A missing or unknown name matches no level and gives null, for which `level` falls back to
    // HIGH.
    const auto found = std::ranges::find(LEVELS, store->data()[KEY].textOr(""), &QualityLevel::name);
    return found != LEVELS.end() ? &*found : nullptr;
}

const QualityLevel& Quality::level() const {
    const QualityLevel* found = stored();
    return found ? *found : LEVELS.front();
}

void Quality::step(bool chosen) {
    // The level's place in the table comes from its address, so `level` must return an element of
    // `LEVELS`. From LOW, (2 + 1) % 3 leads back to HIGH.
    const size_t next = (&level() - LEVELS.data() + 1) % LEVELS.size();
    store->data().set(KEY, LEVELS[next].name);
    if (chosen)
        writeShellStore(*store);
}

} // namespace ks::shell
