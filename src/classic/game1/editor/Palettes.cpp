/*
 * Turns clicks on a tool panel into a chosen piece type or a new background. `setUp` registers the
 * items palette by palette, `open` shows one palette and picks its first item, and `select` moves
 * the glow. `selected` points into `items`, so that list must not grow once something has been
 * chosen.
 */
#include "classic/game1/editor/Palettes.h"

#include "platform/display/InputEvents.h"

#include <algorithm>
#include <fmt/format.h>

namespace ks::classic::game1 {
namespace {

// Indexed by `Tab`, so the order has to match the enum.
constexpr std::array PALETTE_NAMES{"build_mc", "characters_mc", "backgrounds_mc"};
// Button 0 shows background 1, button 1 shows 2 and button 2 shows 0; the last two keep their own
// numbers.
constexpr std::array BASE_BACKGROUND_ORDER{1, 2, 0, 3, 4};
constexpr GlowFilter TAB_GLOW{.color = 0xFF9900, .blurX = 2, .blurY = 2, .strength = 10};

} // namespace

Palettes::Palettes(const Edition& edition, std::shared_ptr<MovieClip> panel, Callback<int> onBackground)
    : edition(edition), panel(std::move(panel)), onBackground(std::move(onBackground)) {}

void Palettes::setUp() {
    for (const Tab tab : {BUILD, CHARACTERS, BACKGROUNDS})
        onClick(*panel, fmt::format("tab{}", static_cast<int>(tab)), {this, [this, tab] { open(tab); }});
    // These calls must follow the order of `PieceType::all()`: w takes indices 0 to 5, f 6 to 14,
    // p 15 to 17 and c 18 to 22.
    addItems(BUILD, 'w', 6);
    addItems(BUILD, 'f', 9);
    addItems(BUILD, 'p', 3);
    addItems(CHARACTERS, 'c', 5);
    for (int i = 0; i < edition.backgrounds; ++i) {
        const std::string name = fmt::format("backgrounds_mc.b{}", i);
        const int background = edition.isExpansion ? i : BASE_BACKGROUND_ORDER[i];
        panel->clip(name)->setButtonMode(true);
        onClick(*panel, name, {this, [this, background] { onBackground(background); }});
    }
}

/// The items take the piece types in turn.
void Palettes::addItems(Tab tab, char letter, int count) {
    // The expansion's blocks are dragged straight out of the palette, so they answer the press itself.
    const auto gesture = edition.isExpansion && tab == BUILD ? MouseEvent::MOUSE_DOWN : MouseEvent::CLICK;
    for (int number = 0; number < count; ++number) {
        // The handler keeps an index, not a pointer, because later additions may move the vector's
        // elements.
        const size_t index = items.size();
        const auto clip = panel->clip(fmt::format("{}.{}{}", PALETTE_NAMES[tab], letter, number));
        clip->setButtonMode(true);
        clip->setMouseChildren(false);
        clip->addEventListener(gesture, {this, [this, index] { select(&items[index]); }});
        items.push_back({tab, &PieceType::all()[index], clip});
    }
}

void Palettes::open(Tab tab) {
    for (int i = 0; const char* palette : PALETTE_NAMES) {
        panel->child(palette)->setVisible(i == tab);
        panel->child(fmt::format("tab{}", i))->setFilters(i == tab ? Filters{TAB_GLOW} : Filters{});
        ++i;
    }
    // Opening the tab that is already open keeps the player's choice.
    if (selected && selected->tab == tab)
        return;
    // The backgrounds have no entries in `items`, so their tab ends with nothing selected.
    const auto first = std::ranges::find(items, tab, &Item::tab);
    select(first == items.end() ? nullptr : &*first);
}

void Palettes::select(const Item* item) {
    selected = item;
    for (const Item& each : items)
        setGlowing(*each.clip, &each == item);
}

} // namespace ks::classic::game1
