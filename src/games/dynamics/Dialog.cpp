/*
 * Counts a dialog's time up to the moment its callback is due, and saves and restores dialogs as
 * bundles.
 */
#include "games/dynamics/Dialog.h"

namespace ks::games {

using engine::Bundle;

void Dialog::update(Millis step) {
    const Millis due = time * MILLIS_PER_SECOND;
    // Keeps the callback from running again once the time has been reached.
    if (elapsed >= due)
        return;
    elapsed += step;
    if (elapsed >= due)
        callback(*this);
}

void Dialog::serialize(Bundle& bundle) const {
    if (!text.empty())
        bundle.putString("text", text);
    // A negative time is left out of the record.
    if (time >= 0)
        bundle.putFloat("time", time);
    if (!data.isEmpty())
        bundle.putBundle("data", data.clone());
}

void Dialog::deserialize(const Bundle& bundle) {
    bundle.read("text", text);
    bundle.read("time", time);
    // Cloned, as on saving, so that the dialog and the bundle do not share data.
    if (const auto stored = bundle.getBundle("data"))
        data = *stored->clone();
}

void saveDialogs(Bundle& bundle, std::string_view key, const std::vector<Dialog>& dialogs) {
    std::vector<engine::BundlePtr> records;
    for (const Dialog& dialog : dialogs)
        records.push_back(engine::makeBundle(dialog));
    // An empty list writes no key, and restoreDialogs() then leaves its list as it was instead of
    // clearing it.
    if (!records.empty())
        bundle.putBundleArray(key, std::move(records));
}

void restoreDialogs(const Bundle& bundle, std::string_view key, std::vector<Dialog>& dialogs) {
    if (!bundle.contains(key))
        return;
    dialogs.clear();
    for (const auto& record : bundle.bundles(key))
        dialogs.emplace_back().deserialize(*record);
}

} // namespace ks::games
