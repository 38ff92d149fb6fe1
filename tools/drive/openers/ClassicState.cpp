#include "classic/game1/shell/Main.h"
#include "classic/game2/Main.h"
#include "openers/Openers.h"
#include "platform/display/Stage.h"

#include <fmt/format.h>

namespace ks::drive {
namespace {

/// The first of a kind on the stage, looking down each branch in turn. The first game's expansion is a module that
/// holds the game's own root.
template <class Root>
const Root* find(const DisplayObjectContainer& parent) {
    for (const auto& child : parent.children()) {
        if (const auto* root = dynamic_cast<const Root*>(child.get()))
            return root;
        if (const Root* root = child->asContainer() ? find<Root>(*child->asContainer()) : nullptr)
            return root;
    }
    return nullptr;
}

} // namespace

std::string classicState() {
    const classic::Module* module = nullptr;
    std::string state;
    if (const auto* game1 = find<classic::game1::Main>(Stage::current())) {
        module = game1;
        state = game1->state();
    } else if (const auto* game2 = find<classic::game2::Main>(Stage::current())) {
        module = game2;
        state = game2->services().navigator->state();
    }
    return state.empty() ? state : fmt::format("{} {}", module->edition().name(), state);
}

} // namespace ks::drive
