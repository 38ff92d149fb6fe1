/*
 * Keeps castle codes in memory, mirrors each change to the store, and shows them as rows in a
 * scrolling pop-up. `codes` and `rows` run in parallel once `showRows` has been called, and
 * `selectedDizero` is an index into both. The scroll marker's position is the only scroll state:
 * buttons, wheel and dragging move the marker, and `update` derives the list's position from it.
 */
#include "classic/game1/editor/SavedDizeros.h"

#include "classic/game1/castle/DizeroCode.h"
#include "platform/display/InputEvents.h"
#include "platform/tween/Tweener.h"

#include <algorithm>
#include <fmt/format.h>

namespace ks::classic::game1 {
namespace {

constexpr std::string_view STORE_KEY = "castles";
constexpr double ROW_HEIGHT = 25;
constexpr double WINDOW_TOP = -103;
constexpr double WINDOW_HEIGHT = 195;
constexpr double ARROW_STEP = 5;

} // namespace

// `popUp` is copied, not moved, because the two initialisers after it still read the parameter.
SavedDizeros::SavedDizeros(ContextPtr context, std::shared_ptr<MovieClip> popUp)
    : context(std::move(context)), popUp(popUp), list(popUp->clip("window_mc.data_mc")),
      marker(popUp->child("scrollBar_mc.marker_mc")) {}

void SavedDizeros::setUp() {
    const Value stored = context->store().getData(STORE_KEY);
    // Entries that are not text are skipped.
    for (const Value& code : stored.items())
        if (code.isText())
            codes.push_back(code.toText());

    const auto onPress = [this](std::string_view name, const Callback<>& action) {
        popUp->child(name)->addEventListener(MouseEvent::MOUSE_DOWN, action);
    };
    onPress("up_btn", {this, [this] { moveMarker(marker->y() - ARROW_STEP); }});
    onPress("down_btn", {this, [this] { moveMarker(marker->y() + ARROW_STEP); }});
    onPress("scrollBar_mc", {this, [this] { scrolling = true; }});
    // Listens on the whole pop-up, so a drag also ends when the pointer has slipped off the bar.
    popUp->addEventListener(MouseEvent::MOUSE_UP, {this, [this] { scrolling = false; }});
    list->addEventListener(MouseEvent::MOUSE_WHEEL,
                           {this, [this](const MouseEvent& event) { moveMarker(marker->y() - event.delta); }});
}

std::vector<std::string>::const_iterator SavedDizeros::findNamed(const std::string& name) const {
    return std::ranges::find(codes, name, &DizeroCode::getDizeroName);
}

std::string SavedDizeros::unusedName() const {
    // With three castles saved it tries "Dizero 3", then "Dizero 4" and so on. It ends after at
    // most one try more than there are castles.
    for (size_t number = codes.size();; ++number)
        if (const std::string name = fmt::format("Dizero {}", number); findNamed(name) == codes.end())
            return name;
}

void SavedDizeros::putInStore() const {
    context->store().setData(STORE_KEY, Value::list({codes.begin(), codes.end()}));
}

void SavedDizeros::save(const std::string& code) {
    const auto namesake = findNamed(DizeroCode::getDizeroName(code));
    // `erase` returns the position after the removed code, so the new one lands in the same slot.
    // A new name goes to the end.
    codes.insert(namesake == codes.end() ? codes.end() : codes.erase(namesake), code);
    putInStore();
    context->store().save();
}

void SavedDizeros::showRows() {
    list->removeChildren();
    rows.clear();
    for (const std::string& code : codes) {
        MovieClip* const row = list->addChild(context->ownClip("SavedDizeroMC")).get();
        row->setFieldText("name_txt", DizeroCode::getDizeroName(code));
        // The row isn't in `rows` yet, so the first lies at 0 and the second at 25.
        row->setY(ROW_HEIGHT * rows.size());
        row->setButtonMode(true);
        row->addEventListener(MouseEvent::CLICK, {this, [this, row] { choose(row); }});
        rows.push_back(shared(row));
    }
    choose(nullptr);
}

/// Null chooses the first.
void SavedDizeros::choose(const MovieClip* row) {
    // With no rows this still gives 0, so `chosenCode` checks the index against the number of
    // rows.
    selectedDizero = row ? std::ranges::find(rows, row, &std::shared_ptr<MovieClip>::get) - rows.begin() : 0;
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i]->child("highlight_mc")->setVisible(i == selectedDizero);
}

std::optional<std::string> SavedDizeros::chosenCode() const {
    return selectedDizero < rows.size() ? std::optional(codes[selectedDizero]) : std::nullopt;
}

void SavedDizeros::eraseChosen() {
    if (!chosenCode())
        return;
    // The row and its code go together, or later indices would name the wrong castle.
    rows[selectedDizero]->destroy();
    rows.erase(rows.begin() + selectedDizero);
    codes.erase(codes.begin() + selectedDizero);
    putInStore();
    choose(nullptr);
    // The rows that are left slide up to close the gap.
    for (size_t i = 0; i < rows.size(); ++i)
        context->tweener().to(rows[i], 0.2, {.y = ROW_HEIGHT * i}, {.ease = Ease::expoOut});
}

double SavedDizeros::markerRange() const {
    return WINDOW_HEIGHT - marker->height();
}

void SavedDizeros::moveMarker(double y) const {
    marker->setY(std::clamp(y, 0.0, markerRange()));
}

void SavedDizeros::update() {
    // Centres the marker on the pointer; `moveMarker` keeps it within the bar.
    if (scrolling)
        moveMarker(marker->parent()->mouseY() - marker->height() / 2);
    // Ten rows take 250, which is 55 more than the window, so the list goes from -103 with the
    // marker at the top to -158 at the bottom. Seven rows take 175 and never scroll.
    const double overflow = std::max(ROW_HEIGHT * rows.size() - WINDOW_HEIGHT, 0.0);
    list->setY(WINDOW_TOP - overflow * marker->y() / markerRange());
}

} // namespace ks::classic::game1
