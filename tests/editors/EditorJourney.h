#pragma once

#include "editors/castle/LevelEditor.h"
#include "editors/map/MapEditor.h"
#include "engine/managers/EntityManager.h"
#include "support/Journey.h"

namespace ks::inline platform {
inline void PrintTo(const Point& point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}
} // namespace ks::inline platform

namespace ks::test {

/// Works an editor in the running application with the mouse and the keyboard. Points are in the editor's world.
class EditorJourney : public Journey {
protected:
    /// "editor" or "map_editor".
    static void openEditor(std::string_view key);
    static void awaitEditor();
    static editors::SceneEditor& editor();
    static editors::LevelEditor& castle() { return dynamic_cast<editors::LevelEditor&>(editor()); }

    static Point onStage(Point point) { return editor().view->viewToScreen(point); }
    static void clickAt(Point point) { drive::click(onStage(point)); }
    static void drag(Point from, Point to) { drive::drag(onStage(from), onStage(to)); }
    static void selectAt(Point point);

    /// Takes up the build tool with this item of the catalogue.
    static void pick(const std::string& section, const std::string& item);
    static engine::EntityPtr placeAt(Point point);
    /// Those of a class that are part of the scene, so not the preview.
    static std::vector<engine::EntityPtr> placed(std::string_view classname);

    /// Replaces a field's text.
    static void fillIn(const std::string& field, std::string_view text);
    /// Picks from a combo box.
    static void choose(const std::string& box, const std::string& item);
    static void closeDialog() { drive::click("close_btn"); }
    static bool isUsable(std::string_view name);

    static std::string exported();
    static void import(std::string_view text);
    /// Imports a scene and exports it again: the same entities in the same order, with every value that they had.
    static void expectToSurviveExchange(const engine::Bundle& code, const std::string& name);

private:
    /// Turns the wheel over a list until the pointer can reach the item.
    static void scrollTo(const std::string& item, Point overList);
};

} // namespace ks::test
