#pragma once

#include "classic/game1/Context.h"
#include "classic/game1/castle/Levels.h"
#include "classic/module/Module.h"

#include "utils/SaveUtil.h"
#include "utils/states/RecordFSM.h"
#include "utils/time/FrameTime.h"

namespace ks::inline platform {
class KeyboardEvent;
}

namespace ks::game {
class GameEvent;
}

namespace ks::classic::game1 {

class Battle;
class Editor;
class StoreNotices;

/// The frame of the game round the battle: its screens as the states of a machine, and its frame loop. A subclass for
/// each edition keeps the progress and says where each button leads.
class Main : public Module {
public:
    static constexpr const char* MENU = "main_menu";
    static constexpr const char* INTRO = "main_intro";
    static constexpr const char* MAP = "main_map";
    static constexpr const char* GAME = "main_game";
    static constexpr const char* OUTRO = "main_outro";
    static constexpr const char* CREDITS = "main_credits";
    static constexpr const char* EDITOR = "main_editor";

    const std::string& state() const { return fsm.curState(); }
    /// Also the only way to the screens that no button leads to.
    void changeState(std::string key) { fsm.changeState(std::move(key)); }

    const Levels& levels() const { return castles; }
    Battle& battle() const { return *game; }

protected:
    explicit Main(ContextPtr context);

    void setUp() override;
    void tearDown() override;
    void onFirstShown() override;
    void onSleep() override;
    void onWake() override;

    // The edition's progress.
    virtual bool hasProgress() const = 0;
    virtual void resetProgress() = 0;
    virtual void handleLevelComplete(const game::GameEvent& event) = 0;

    // The screens, which an edition extends.
    virtual void startMenu();
    virtual void endMenu() { removeScreen(); }
    virtual void startMap() = 0;
    virtual void startGame() = 0;
    virtual void endGame();
    virtual void startOutro();
    virtual std::shared_ptr<Editor> makeEditor() = 0;
    virtual void endEditor();
    virtual void leaveIntro() = 0;
    virtual void leaveOutro() = 0;
    virtual void leaveBattle() = 0;
    virtual void leaveModule() { requestExit(); }

    void addState(std::string_view key, const Callback<>& start, const Callback<>& end, const Callback<>& update = {});
    Callback<> goTo(const char* key);
    /// Shows the one screen of a state.
    MovieClip& showScreen(std::shared_ptr<MovieClip> clip);
    void removeScreen();
    void playLevel(int level);
    void showBattle(int upgrade, bool withTutorial);
    void loopMusic(Seconds fadeIn = 0.5) const;
    void turnPage() const;
    void report(std::string_view achievement, double value) const;

    const ContextPtr context;
    std::shared_ptr<MovieClip> screen;
    std::shared_ptr<Editor> editor;
    int curLevel = 0;

private:
    void startIntro();
    void startCredits();
    void startEditor();
    void handleNewGame();
    void startNewGame();
    void handleKey(KeyboardEvent& event);
    void tellOfSaves(const utils::SaveUtil::Notice& notice);
    void onFrame();

    utils::RecordFSM fsm;
    utils::FrameTime ftu;
    Levels castles;
    std::shared_ptr<Battle> game;
    /// What the store tells the player; whatever screen comes, a notice that is up stays above it.
    std::shared_ptr<StoreNotices> notices;
};

} // namespace ks::classic::game1
