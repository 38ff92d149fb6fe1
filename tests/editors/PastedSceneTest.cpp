/*
 * Drives the castle editor and the map editor through their import boxes with scenes at the size
 * limit and over it. Each test imports a shipped scene first and counts its entities in the
 * editor; a refused paste must leave that count as it was. Larger scenes come from padding the
 * shipped code with copies of one entity. The castle test also sends the editor's own export back
 * in by way of the clipboard.
 */
#include "common/Global.h"
#include "common/campaign/Levels.h"
#include "common/campaign/MapsData.h"
#include "editors/scene/SceneEditor.h"
#include "engine/common/BundleObjectSerializer.h"
#include "engine/dynamics/EntityBundle.h"
#include "engine/managers/EntityManager.h"
#include "platform/host/Host.h"
#include "support/Journey.h"

#include <fmt/format.h>

namespace ks::test {
namespace {

using namespace drive;
using common::Global;
using editors::SceneEditor;

/// A scene pasted into either editor, as a player might make one: a shipped scene with one of its entities copied
/// onto the same spot until it holds `count`.
std::string pile(const std::string& code, std::string_view copiedClass, std::size_t count) {
    using Serializer = engine::BundleObjectSerializer;
    const engine::BundlePtr scene = Serializer::fromJson(code);
    const auto entities = scene->getBundleArray("entities");
    const auto copied = std::ranges::find_if(
        *entities, [&](const engine::BundlePtr& entity) { return entity->asEntity()->classname == copiedClass; });
    // Taken out before the loop, since growing the list can invalidate the iterator. The search
    // result is not checked, so the scene must hold at least one entity of copiedClass.
    const engine::BundlePtr copy = *copied;
    // The same bundle is added by pointer again and again, and becomes separate entities only when
    // written as JSON. A scene that already holds count or more gets no additions.
    while (entities->size() < count)
        entities->push_back(copy);
    return Serializer::toJson(*scene);
}

class PastedScene : public Journey {
protected:
    static SceneEditor& openEditor(std::string_view key) {
        open(key);
        const auto shown = [] {
            // An editor without a current tool is passed over, because its tools are not up yet.
            for (const auto& child : runningShell().children())
                if (auto* editor = dynamic_cast<SceneEditor*>(child.get()); editor && !editor->curTool().empty())
                    return editor;
            return static_cast<SceneEditor*>(nullptr);
        };
        if (!waitUntil([&] { return shown() != nullptr; }, 1000))
            throw Error("No editor came up.");
        return *shown();
    }

    static void import(std::string_view text) {
        click("=IMPORT");
        click("scene_txt");
        paste(text);
        click("=LOAD AS NEW DIZERO");
    }

    static std::size_t entitiesOf(const SceneEditor& editor) { return editor.snapshot()->bundles("entities").size(); }
};

TEST_F(PastedScene, ACastleOfTooManyPiecesIsRefusedAndOneOfTheMostComesAndGoes) {
    SceneEditor& editor = openEditor("editor");
    const std::string castle = Global::levels().getLevel("grassland_0")->code;
    import(castle);
    // Counted in the editor and not in the text, so the comparison after the refusal is of like
    // with like.
    const std::size_t shipped = entitiesOf(editor);
    ASSERT_FALSE(editor.dialogBox);

    import(pile(castle, "Block", 1000));
    EXPECT_TRUE(shows("That castle has 1000 pieces, and a castle can have at most 500. Your castle is unchanged."));
    EXPECT_EQ(entitiesOf(editor), shipped);
    // Closes the refusal, so that the dialogBox check after the next import speaks for that import
    // alone.
    click("=OK");

    import(pile(castle, "Block", 500));
    ASSERT_FALSE(editor.dialogBox);
    EXPECT_EQ(entitiesOf(editor), 500u);
    // The editor's own text of the most pieces goes back in, so the bound on pasted text leaves room for it.
    click("=EXPORT");
    click("=COPY TO CLIPBOARD");
    click("close_btn");
    // Kept aside while the shipped castle goes in again, which puts the count back, so the final
    // 500 has to come from the exported text.
    const std::string exported = Host::current().clipboard();
    import(castle);
    import(exported);
    EXPECT_FALSE(editor.dialogBox);
    EXPECT_EQ(entitiesOf(editor), 500u);
}

TEST_F(PastedScene, AMapOfTooManyPiecesIsRefusedAndTheMapKept) {
    SceneEditor& editor = openEditor("map_editor");
    const std::string map = Global::mapsData().getMap("grassland")->code;
    import(map);
    ASSERT_FALSE(editor.dialogBox);
    const std::size_t shipped = entitiesOf(editor);

    import(pile(map, "MapEntity", 101));
    // 101 is one over the limit and the 100 below is exactly on it, so the two imports fix the
    // bound from both sides.
    EXPECT_TRUE(shows("That map has 101 pieces, and a map can have at most 100. Your map is unchanged."));
    EXPECT_EQ(entitiesOf(editor), shipped);
    click("=OK");

    import(pile(map, "MapEntity", 100));
    EXPECT_FALSE(editor.dialogBox);
    EXPECT_EQ(entitiesOf(editor), 100u);
}

} // namespace
} // namespace ks::test
