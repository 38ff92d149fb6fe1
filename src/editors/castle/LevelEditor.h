#pragma once

#include "editors/scene/SceneEditor.h"

namespace ks::inline platform {
class BitmapData;
class Label;
} // namespace ks::inline platform

namespace ks::games {
class Environment;
class GameKernel;
class GameView3D;
class GridRenderer;
class Player;
} // namespace ks::games

namespace ks::editors {

class OnlineCastles;

/// The castle editor. Its kernel is paused except while the castle settles. It talks to the shell by `GameEvent`s:
/// PLAY with the castle as its payload, EXIT and NEW.
class LevelEditor : public SceneEditor {
public:
    LevelEditor();
    ~LevelEditor() override;

    /// The bundle holds a castle under "data"; null starts a new one. Editing begins once the view is ready.
    void initFromBundle(engine::BundlePtr bundle = nullptr);

    games::GameKernel& gameKernel() const;
    // A castle that is being edited has both.
    std::shared_ptr<games::Environment> environment() const;
    std::shared_ptr<games::Player> player() const;

    /// A negative time of day keeps the present one.
    void setEnvironment(std::string name, int timeOfDay = -1);
    /// The new entity takes the saved values of the one selected.
    void swapSelectedEntity(std::string_view classname, std::string_view targetname);
    /// Starts or stops the physics.
    void settle();
    void play();
    void newDizero();
    /// The scene without the grid and the preview.
    std::shared_ptr<BitmapData> takePicture();

    void showObjectives();
    void showProjectiles();
    void showStartDialog();
    void showEndDialog();
    void showCharacterDialog();
    void showSwapperDialog();
    void showHelp();

    void newScene() override { newDizero(); }
    const engine::Entity* backdrop() const override;
    void setBackdrop(std::string_view, std::string_view targetname) override {
        setEnvironment(std::string(targetname));
    }
    std::optional<Rectangle> buildArea() const override;
    Rectangle boundsOf(const engine::Entity& entity) const override;
    bool mayRotate(const engine::Entity& entity) const override;
    Selection::Entities everythingSelectable() const override;

    /// No control leads there, since no shipped game has the online service.
    std::shared_ptr<OnlineCastles> online;

protected:
    void setUp() override;
    void tearDown() override;
    std::optional<std::string> faultOf(const engine::Bundle& scene) const override;
    void adoptScene() override;
    void render() override;
    void handleToolKey(int keyCode) override;

private:
    games::GameView3D& gameView() const;
    void showLoading();
    void handleViewReady(bool ok);
    void handleContextLost();
    void handleViewError(const std::string& message);
    void killEditor();
    bool restoreLevelBundle();
    void frameCastle(bool isEmpty);
    void updateGrid();

    engine::BundlePtr levelBundle;
    std::shared_ptr<Label> loading;
    std::shared_ptr<games::GridRenderer> grid;
};

} // namespace ks::editors
