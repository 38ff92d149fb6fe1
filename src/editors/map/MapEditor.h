#pragma once

#include "editors/scene/SceneEditor.h"

namespace ks::maps {
class MapBackground;
}

namespace ks::editors {

/// The editor of one area of the world map. Its kernel is always paused. Every start shows a new map; another comes in
/// by import. It talks to the shell by the `GameEvent`s EXIT and NEW.
class MapEditor : public SceneEditor {
public:
    MapEditor();

    void init() override;

    /// Null once an island has been deleted.
    std::shared_ptr<maps::MapBackground> background() const;
    void setBackground(std::string_view classname, std::string_view targetname);
    void newMap();
    /// Only for a single selected node.
    void showNodeNeighbors();

    void newScene() override { newMap(); }
    const engine::Entity* backdrop() const override;
    void setBackdrop(std::string_view classname, std::string_view targetname) override {
        setBackground(classname, targetname);
    }
    Selection::Entities everythingSelectable() const override;

protected:
    void adoptScene() override;

private:
    void fitCameraTo(const maps::MapBackground& ground);
};

} // namespace ks::editors
