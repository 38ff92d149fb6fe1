#include "common/Global.h"
#include "common/campaign/Levels.h"
#include "common/campaign/MapsData.h"
#include "editors/scene/SceneEditor.h"
#include "engine/common/BundleObjectSerializer.h"
#include "engine/dynamics/EntityBundle.h"
#include "engine/managers/EntityManager.h"
#include "platform/host/Host.h"
#include "platform/widgets/TextWidget.h"
#include "support/Journey.h"
#include "support/LongPaste.h"

#include <fmt/format.h>

namespace ks::test {
namespace {

using namespace drive;
using common::Global;
using editors::SceneEditor;

void openWithImport(const char* key) {
    open(key);
    ASSERT_TRUE(waitUntil([] { return shows("IMPORT"); }, 30'000));
}

void openTextBox(const char* key, const char* box = "=IMPORT") {
    openWithImport(key);
    click(box);
    click("scene_txt");
}

constexpr const char* CASTLE_REFUSAL =
    "That text is too long to be a castle, so it was not pasted. Your castle is unchanged.";
constexpr const char* MAP_REFUSAL = "That text is too long to be a map, so it was not pasted. Your map is unchanged.";

TEST_F(LongPaste, EveryImportFieldRefusesItBeforeItGoesInAndSaysSo) {
    expectEachRefuses({
        {"castle editor", [] { openTextBox("editor"); }, CASTLE_REFUSAL},
        {"map editor", [] { openTextBox("map_editor"); }, MAP_REFUSAL},
    });
}

/// A field that shows a castle's code, or takes its name, lays out a paste as slowly as an import field does.
TEST_F(LongPaste, TheFieldsThatShowACodeOrTakeANameRefuseItToo) {
    expectEachRefuses({
        {"castle editor's export box", [] { openTextBox("editor", "=EXPORT"); }, CASTLE_REFUSAL},
        {"map editor's export box", [] { openTextBox("map_editor", "=EXPORT"); }, MAP_REFUSAL},
        // The field, and the objective's row, keep the name it had.
        {"castle editor's objective name",
         [] {
             openWithImport("editor");
             click("settings_tool");
             click("=EDIT OBJECTIVES");
             click("=ADD");
             click("=killX | Pretty Name");
             click("name_txt");
         },
         "killX | Pretty Name"},
    });
}

/// The editor on the stage once its tools are up; none before.
SceneEditor* readyEditor() {
    for (const auto& child : runningShell().children())
        if (auto* editor = dynamic_cast<SceneEditor*>(child.get()); editor && !editor->curTool().empty())
            return editor;
    return nullptr;
}

std::string zoomBoxText() {
    const auto box = std::dynamic_pointer_cast<InputText>(find("zoom_txt"));
    return box ? box->text() : "(no zoom box)";
}

using ZoomPaste = Journey;

/// Digits, which the box takes, so that one cut to the box's four would change the zoom.
TEST_F(ZoomPaste, TheZoomBoxesRefuseALongPasteWholeAndKeepTheirZoom) {
    const std::string longPaste(1'000'000, '5');
    for (const char* editorKey : {"editor", "map_editor"}) {
        restart();
        open(editorKey);
        ASSERT_TRUE(waitUntil([] { return readyEditor() != nullptr; })) << editorKey;
        click("camera_tool");
        const double zoom = readyEditor()->camera().zoom;
        const std::string shown = zoomBoxText();
        click("zoom_txt");
        key("Ctrl+A");
        paste(longPaste);
        EXPECT_EQ(zoomBoxText(), shown) << editorKey;
        EXPECT_EQ(readyEditor()->camera().zoom, zoom) << editorKey;
    }
}

/// A scene pasted into either editor, as a player might make one: a shipped scene with one of its entities copied
/// onto the same spot until it holds `count`.
std::string pile(const std::string& code, std::string_view copiedClass, std::size_t count) {
    using Serializer = engine::BundleObjectSerializer;
    const engine::BundlePtr scene = Serializer::fromJson(code);
    const auto entities = scene->getBundleArray("entities");
    const auto copied = std::ranges::find_if(
        *entities, [&](const engine::BundlePtr& entity) { return entity->asEntity()->classname == copiedClass; });
    const engine::BundlePtr copy = *copied;
    while (entities->size() < count)
        entities->push_back(copy);
    return Serializer::toJson(*scene);
}

class PastedScene : public Journey {
protected:
    static SceneEditor& openEditor(std::string_view key) {
        open(key);
        if (!waitUntil([] { return readyEditor() != nullptr; }, 1000))
            throw Error("No editor came up.");
        return *readyEditor();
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
    const std::size_t shipped = entitiesOf(editor);
    ASSERT_FALSE(editor.dialogBox);

    import(pile(castle, "Block", 1000));
    EXPECT_TRUE(shows("That castle has 1000 pieces, and a castle can have at most 500. Your castle is unchanged."));
    EXPECT_EQ(entitiesOf(editor), shipped);
    click("=OK");

    import(pile(castle, "Block", 500));
    ASSERT_FALSE(editor.dialogBox);
    EXPECT_EQ(entitiesOf(editor), 500u);
    // The editor's own text of the most pieces goes back in, so the bound on pasted text leaves room for it.
    click("=EXPORT");
    click("=COPY TO CLIPBOARD");
    click("close_btn");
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
    EXPECT_TRUE(shows("That map has 101 pieces, and a map can have at most 100. Your map is unchanged."));
    EXPECT_EQ(entitiesOf(editor), shipped);
    click("=OK");

    import(pile(map, "MapEntity", 100));
    EXPECT_FALSE(editor.dialogBox);
    EXPECT_EQ(entitiesOf(editor), 100u);
}

} // namespace
} // namespace ks::test
