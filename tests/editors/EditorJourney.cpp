/*
 * Implements the steps that the editor tests are written in: opening an editor, picking and
 * placing items, filling in fields, and passing scenes through the export and import dialogs. Each
 * step acts through clicks, keys and the wheel, and looks up the showing editor anew, because NEW
 * or a change of screen can replace it. The comparison at the end of an exchange walks two bundles
 * side by side and accepts additions in the saved one.
 */
#include "editors/EditorJourney.h"

#include "engine/common/BundleObjectSerializer.h"
#include "engine/dynamics/EntityBundle.h"
#include "platform/host/Host.h"
#include "platform/widgets/Component.h"

#include <algorithm>

namespace ks::test {

using namespace drive;
using editors::SceneEditor;

namespace {

// Looks only at the shell's direct children and gives null while another screen is showing.
SceneEditor* shownEditor() {
    for (const auto& child : runningShell().children())
        if (auto* editor = dynamic_cast<SceneEditor*>(child.get()))
            return editor;
    return nullptr;
}

// Locating a spot throws when the item can't be reached, which is turned into a plain answer for
// the scrolling loop.
bool isReachable(const std::string& item) {
    try {
        Spot(item).locate();
        return true;
    } catch (const Error&) {
        return false;
    }
}

// Declared ahead because the two functions call each other: a bundle checks its values, and a
// value may hold further bundles.
void expectKept(const engine::Bundle& written, const engine::Bundle& saved, const std::string& path);

void expectKeptValue(const std::string& key, const engine::Bundle& written, const engine::Bundle& saved,
                     const std::string& path) {
    // Saves are in single precision.
    constexpr double TOLERANCE = 1e-3;
    // The key must come from the written bundle, as the lookup isn't checked. The type found here
    // decides how the two values are compared.
    const engine::Bundle::Data& value = written.hash().find(key)->second.value;
    if (std::holds_alternative<double>(value)) {
        // A missing number counts as 0, so a save may leave out a zero, but leaving out a 5 fails.
        EXPECT_NEAR(saved.contains(key) ? saved.getDouble(key) : 0, written.getDouble(key), TOLERANCE) << path;
    } else if (std::holds_alternative<engine::SharedList<std::string>>(value)) {
        EXPECT_TRUE(std::ranges::equal(saved.strings(key), written.strings(key))) << path;
    } else if (std::holds_alternative<engine::SharedList<engine::BundlePtr>>(value)) {
        // The sizes must match before the loop indexes both lists. On failure only this value is
        // abandoned, and the caller goes on with the next key.
        ASSERT_EQ(saved.bundles(key).size(), written.bundles(key).size()) << path;
        for (size_t index = 0; index < written.bundles(key).size(); ++index)
            expectKept(*written.bundles(key)[index], *saved.bundles(key)[index], fmt::format("{}[{}]", path, index));
    } else if (const auto* inner = std::get_if<engine::BundlePtr>(&value)) {
        ASSERT_TRUE(saved.getBundle(key)) << path;
        expectKept(**inner, *saved.getBundle(key), path);
    } else {
        EXPECT_TRUE(saved.contains(key) && saved.hash().find(key)->second.value == value) << path;
    }
}

/// A save may spell out defaults that the written text leaves out.
void expectKept(const engine::Bundle& written, const engine::Bundle& saved, const std::string& path) {
    if (const engine::EntityBundle* entity = written.asEntity()) {
        ASSERT_TRUE(saved.asEntity()) << path;
        EXPECT_EQ(saved.asEntity()->classname, entity->classname) << path;
        EXPECT_EQ(saved.asEntity()->targetname, entity->targetname) << path;
    }
    // Only the written keys are visited, so extra keys in the save pass. The path grows on the way
    // down, for example to "name.entities[2].tag", and names the spot in a failure.
    for (const std::string& key : written.getAllKeys())
        expectKeptValue(key, written, saved, path + "." + key);
}

} // namespace

void EditorJourney::openEditor(std::string_view key) {
    open(key);
    awaitEditor();
}

void EditorJourney::awaitEditor() {
    // The editor counts as ready only once it has a current tool; its mere presence among the
    // children isn't enough.
    if (!waitUntil([] { return shownEditor() && !shownEditor()->curTool().empty(); }, 1000))
        throw Error("No editor came up.");
}

SceneEditor& EditorJourney::editor() {
    if (!shownEditor())
        throw Error("No editor is showing.");
    return *shownEditor();
}

void EditorJourney::selectAt(Point point) {
    click("selection_tool");
    clickAt(point);
}

// Winds the list back to its top and then moves down until the item can be reached. Text rows,
// marked by "=", go in steps of 1 and pictures in steps of 20. After 1000 turns it gives up
// silently, and the caller's click has to report the missing item.
void EditorJourney::scrollTo(const std::string& item, Point overList) {
    move(overList);
    wheel(10'000);
    waitFrames();
    for (int turn = 0; turn < 1000 && !isReachable(item); ++turn) {
        wheel(item.starts_with('=') ? -1 : -20);
        waitFrames();
    }
}

void EditorJourney::pick(const std::string& section, const std::string& item) {
    if (editor().curTool() != editors::BUILD_TOOL)
        click("build_tool");
    const engine::Entity* preview = editor().preview.target();
    // The item is already in hand, so the catalogue needn't be scrolled again.
    if (preview && preview->targetname() == item)
        return;
    click("=" + section);
    // The wheel acts on what lies under the pointer, so it is held 30 below the section's heading,
    // over the list.
    scrollTo(item, Spot("=" + section).locate() + Point{0, 30});
    click(item);
}

// Takes the last savable entity for the new one, so the click must really place something;
// otherwise this returns an older entity. It works for any tool that places on a click, such as
// the joint tool.
engine::EntityPtr EditorJourney::placeAt(Point point) {
    clickAt(point);
    return placed("Entity").back();
}

std::vector<engine::EntityPtr> EditorJourney::placed(std::string_view classname) {
    std::vector<engine::EntityPtr> found = editor().entities().findAll(classname);
    std::erase_if(found, [](const engine::EntityPtr& entity) { return !entity->isSavable; });
    return found;
}

// Clears the field before typing, so an empty text leaves it empty.
void EditorJourney::fillIn(const std::string& field, std::string_view text) {
    click(field);
    key("Ctrl+A");
    key("Backspace");
    type(text);
    waitFrames();
}

void EditorJourney::choose(const std::string& box, const std::string& item) {
    click(box);
    scrollTo("=" + item, Spot(box).locate() + Point{0, 20});
    click("=" + item);
}

// A widget is usable only if it and all its ancestors are enabled, so one disabled panel rules out
// everything inside it. A name that isn't found counts as not usable.
bool EditorJourney::isUsable(std::string_view name) {
    const auto object = find(name);
    for (const DisplayObject* each = object.get(); each; each = each->parent())
        if (const auto* widget = dynamic_cast<const Component*>(each); widget && !widget->enabled())
            return false;
    return object != nullptr;
}

// Goes through the clipboard, whose earlier content is lost.
std::string EditorJourney::exported() {
    click("=EXPORT");
    click("=COPY TO CLIPBOARD");
    closeDialog();
    return Host::current().clipboard();
}

// If the text is refused, the error box stays open and the caller has to dismiss it before the
// next click.
void EditorJourney::import(std::string_view text) {
    click("=IMPORT");
    click("scene_txt");
    paste(text);
    click("=LOAD AS NEW DIZERO");
}

void EditorJourney::expectToSurviveExchange(const engine::Bundle& code, const std::string& name) {
    using Serializer = engine::BundleObjectSerializer;
    import(Serializer::toJson(code));
    // Any box still open here is the import's refusal; without this check the export below would
    // compare the previous scene.
    ASSERT_FALSE(editor().dialogBox) << name << " was refused";
    expectKept(code, *Serializer::fromJson(exported()), name);
}

} // namespace ks::test
