#include "editors/EditorJourney.h"

#include "engine/dynamics/EntityBundle.h"
#include "platform/host/Host.h"
#include "platform/widgets/Component.h"

namespace ks::test {

using namespace drive;
using editors::SceneEditor;

namespace {

SceneEditor* shownEditor() {
    for (const auto& child : runningShell().children())
        if (auto* editor = dynamic_cast<SceneEditor*>(child.get()))
            return editor;
    return nullptr;
}

bool isReachable(const std::string& item) {
    try {
        Spot(item).locate();
        return true;
    } catch (const Error&) {
        return false;
    }
}

} // namespace

void EditorJourney::openEditor(std::string_view key) {
    open(key);
    awaitEditor();
}

void EditorJourney::awaitEditor() {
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
    if (preview && preview->targetname() == item)
        return;
    click("=" + section);
    scrollTo(item, Spot("=" + section).locate() + Point{0, 30});
    click(item);
}

engine::EntityPtr EditorJourney::placeAt(Point point) {
    clickAt(point);
    return placed("Entity").back();
}

std::vector<engine::EntityPtr> EditorJourney::placed(std::string_view classname) {
    std::vector<engine::EntityPtr> found = editor().entities().findAll(classname);
    std::erase_if(found, [](const engine::EntityPtr& entity) { return !entity->isSavable; });
    return found;
}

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

bool EditorJourney::isUsable(std::string_view name) {
    const auto object = find(name);
    for (const DisplayObject* each = object.get(); each; each = each->parent())
        if (const auto* widget = dynamic_cast<const Component*>(each); widget && !widget->enabled())
            return false;
    return object != nullptr;
}

std::string EditorJourney::exported() {
    click("=EXPORT");
    click("=COPY TO CLIPBOARD");
    closeDialog();
    return Host::current().clipboard();
}

void EditorJourney::import(std::string_view text) {
    click("=IMPORT");
    click("scene_txt");
    paste(text);
    click("=LOAD AS NEW DIZERO");
}

void EditorJourney::expectSameEntities(const engine::Bundle& saved, const engine::Bundle& code,
                                       const std::string& name) {
    const auto describe = [](const engine::Bundle& scene) {
        std::vector<std::string> lines;
        for (const engine::BundlePtr& entity : scene.bundles("entities")) {
            Point position;
            entity->read("x", position.x);
            entity->read("y", position.y);
            lines.push_back(fmt::format("{} {} {:.1f} {:.1f}", entity->asEntity()->classname,
                                        entity->asEntity()->targetname, position.x, position.y));
        }
        return lines;
    };
    EXPECT_EQ(describe(saved), describe(code)) << name;
}

} // namespace ks::test
