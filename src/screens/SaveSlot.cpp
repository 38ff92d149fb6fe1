/*
 * Shows one save slot as one of several views: loading, new game, save or damaged save. Each
 * change replaces the whole view, and clicks go out as events for the column to act on.
 */
#include "screens/SaveSlot.h"

#include "common/Global.h"
#include "platform/library/MovieClip.h"

namespace ks::screens {

void SaveSlot::init() {
    Component::init();
    setSize(170, 50);
    showLoading();
}

MovieClip& SaveSlot::showView(std::string_view symbol, bool usable, bool opens) {
    // The old buttons go with their listeners, so one click never sends an event twice.
    removeChildren();
    damaged = false;
    setEnabled(usable);
    const auto view = addChild(make<MovieClip>(symbol));
    if (opens)
        sendOnClick(*view->clip("btn"), Event::SELECT);
    return *view;
}

void SaveSlot::sendOnClick(MovieClip& button, EventType<Event> notice) {
    button.addEventListener(MouseEvent::CLICK, {this, [this, notice] { dispatchEvent(Event(notice)); }});
}

void SaveSlot::showLoading() {
    showView("SaveSlotNewBtn", false).setFieldText("label_txt", "LOADING...");
}

void SaveSlot::showNewGame() {
    showView("SaveSlotNewBtn", true).setFieldText("label_txt", "NEW GAME");
}

void SaveSlot::showSave(std::string_view name, const engine::Bundle& container) {
    MovieClip& view = showView("SaveSlotBtn", true);
    sendOnClick(*view.clip("delete_btn"), CLEAR);
    view.setFieldText("name_txt", name);
    // The number comes from the last read and not from the container.
    view.setFieldText("castles_txt", std::to_string(common::Global::lastDeserialisedLength()));
    // Keeps what precedes the first space, so "Monday 10:30" shows "Monday"; a text without a
    // space is kept whole.
    if (const std::optional<std::string> date = container.getString("date"))
        view.setFieldText("date_txt", date->substr(0, date->find(' ')));
}

void SaveSlot::showDamaged(std::string_view name) {
    MovieClip& view = showView("SaveSlotDamagedBtn", true, false);
    // Has to follow `showView`, which clears the flag.
    damaged = true;
    sendOnClick(*view.clip("delete_btn"), CLEAR);
    view.setFieldText("name_txt", name);
}

} // namespace ks::screens
