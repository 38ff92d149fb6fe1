/*
 * Runs what both editions share: the state machine, the screens, the battle, the store and its
 * notices. `setUp` builds the lasting parts and registers the states, `onFirstShown` enters the
 * menu, and `onFrame` then drives the current state. An edition supplies the progress, the map,
 * the editor and the ways out of intro, ending and battle. Screens and editors are made on
 * entering a state and destroyed on leaving it, while the one battle is kept and only put on and
 * taken off.
 */
#include "classic/game1/shell/Main.h"

#include "classic/game1/battle/Battle.h"
#include "classic/game1/editor/Editor.h"
#include "classic/game1/shell/StoreNotices.h"
#include "game/GameEvent.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Key.h"
#include "platform/display/Stage.h"

#include <fmt/format.h>

namespace ks::classic::game1 {
namespace {

using game::GameEvent;

constexpr std::string_view STORE_NAME = "KeepsmashVZ3";
constexpr std::string_view MUSIC = "MainMusicSnd";
constexpr Seconds MUSIC_FADE = 0.5;
constexpr double MENU_FRAME_RATE = 48;

namespace stored = utils::stored;

/// What both editions read of their store: how far the player is.
constexpr utils::StoredKey BOTH_EDITIONS[] = {{"levels", &stored::number}, {"projectiles", &stored::number}};
/// And what the expansion reads besides, its editor's castles among them.
constexpr utils::StoredKey EXPANSION[] = {{"castlesCrushed", &stored::numbers},
                                          {"alreadyWon", &stored::flag},
                                          {"alreadyWonGold", &stored::flag},
                                          {"castles", &stored::texts}};

bool readableByBase(const Value& copy) {
    return utils::holdsKeys(copy, BOTH_EDITIONS);
}

bool readableByExpansion(const Value& copy) {
    // The expansion saves the shared keys too, so its copy must pass both tests.
    return readableByBase(copy) && utils::holdsKeys(copy, EXPANSION);
}

} // namespace

// The pointer is copied to the base and not moved, because the members after it still need it.
Main::Main(ContextPtr context) : Module(context), context(context), fsm(context->stateErrors()) {}

void Main::setUp() {
    Module::setUp();
    // The edition decides which keys a stored copy is tested for.
    context->store().init(STORE_NAME, context->isExpansion() ? &readableByExpansion : &readableByBase);
    notices = make<StoreNotices>(context, shared(this));
    // Set only once `notices` exists, because `tellOfSaves` passes on to it.
    context->store().tellPlayer = {this, &Main::tellOfSaves};
    castles = loadLevels(*context);
    // Made once for the module's life, so its two listeners are added once and not at every
    // battle.
    game = Battle::create(context);
    game->addEventListener(GameEvent::LEVEL_COMPLETE, {this, &Main::handleLevelComplete});
    game->addEventListener(GameEvent::MAIN_MENU, {this, &Main::leaveBattle});

    const Callback<> remove{this, &Main::removeScreen};
    addState(MENU, {this, &Main::startMenu}, {this, &Main::endMenu});
    addState(INTRO, {this, &Main::startIntro}, remove);
    addState(MAP, {this, &Main::startMap}, remove);
    addState(OUTRO, {this, &Main::startOutro}, remove);
    addState(CREDITS, {this, &Main::startCredits}, remove);
    // Only the battle and the editor need an update each frame; both take their time from `ftu`.
    addState(GAME, {this, &Main::startGame}, {this, &Main::endGame},
             {this, [this] { game->update(ftu.elapsed(), ftu.dt); }});
    addState(EDITOR, {this, &Main::startEditor}, {this, &Main::endEditor},
             {this, [this] { editor->update(ftu.elapsed(), ftu.dt); }});
}

void Main::tearDown() {
    // Nobody waits behind a notice that can no longer be answered.
    notices->destroy();
    // The machine goes before the editor and the battle, which its states refer to.
    fsm.destroy();
    destroyAndReset(editor);
    game->destroy();
    Module::tearDown();
}

void Main::onFirstShown() {
    // Keys are heard on the stage itself, which is why this waits until the module is shown.
    stage()->addEventListener(KeyboardEvent::KEY_DOWN, {this, &Main::handleKey});
    addEventListener(Event::ENTER_FRAME, {this, &Main::onFrame});
    changeState(MENU);
    // Comes last, when the menu and the notices are in place to show what it has to tell.
    context->store().tellDamage();
}

void Main::onSleep() {
    // Ends the menu without leaving its state, so that `onWake` can tell from the state that it
    // must be started again. Other screens stay as they are.
    if (state() == MENU)
        endMenu();
    // Off the stage a notice cannot be answered, and would keep every other message waiting: it comes back later.
    notices->sleep();
}

void Main::onWake() {
    if (state() == MENU)
        startMenu();
    notices->wake();
}

void Main::tellOfSaves(const utils::SaveUtil::Notice& notice) {
    // Off the stage, a save that another store's made of this one is told where the player is, not at a visit that
    // may never come. Nothing else of its saves can happen there; were it to, it would wait on the game's own board.
    if (stage() || !notice.refusedSave)
        notices->tell(notice);
    else
        tellThroughTheShell(*notice.refusedSave);
}

void Main::onFrame() {
    // The clock goes first, because the states' updates read its time and step.
    ftu.update();
    fsm.update();
}

void Main::addState(std::string_view key, const Callback<>& start, const Callback<>& end, const Callback<>& update) {
    fsm.addState(key, {.onStart = start, .onUpdate = update, .onComplete = end});
}

Callback<> Main::goTo(const char* key) {
    // The callback keeps the bare pointer, so `key` must outlive it, as the state names do.
    return {this, [this, key] { changeState(key); }};
}

MovieClip& Main::showScreen(std::shared_ptr<MovieClip> clip) {
    // Usually the state just left has removed its screen already, and at the first menu there is
    // none, so removal must also work with nothing shown.
    removeScreen();
    screen = addChild(std::move(clip));
    // The new screen was added on top, so the notices are lifted above it again. `showBattle` and
    // `startEditor` do the same.
    notices->raise();
    return *screen;
}

void Main::removeScreen() {
    destroyAndReset(screen);
}

void Main::loopMusic(Seconds fadeIn) const {
    context->sound().loopFadeTo(MUSIC, fadeIn);
}

void Main::turnPage() const {
    context->sound().play("PaperTurnSnd", 0.2);
}

void Main::report(std::string_view achievement, double value) const {
    reportMedal(fmt::format("{}{}", context->rules.achievementPrefix, achievement), value);
}

void Main::startMenu() {
    Stage::current().setFrameRate(MENU_FRAME_RATE);
    loopMusic();
    const MovieClip& menu = showScreen(context->ownClip("MainMenuMC"));
    // Hidden at each start; `handleNewGame` brings it up when there is progress to lose.
    menu.child("CONFIRM_NEW")->setVisible(false);
    onClick(menu, "newGame_btn", {this, &Main::handleNewGame});
    onClick(menu, "CONFIRM_NEW.btn_yes", {this, &Main::startNewGame});
    // Bound to `screen` and not to the module, because it holds a reference to that very clip.
    onClick(menu, "CONFIRM_NEW.btn_no", {screen, [&menu] { menu.child("CONFIRM_NEW")->setVisible(false); }});
    onClick(menu, "playMoreGames_btn", context->link("home"));
    onClick(menu, "credits_btn", goTo(CREDITS));
    onClick(menu, "exit_btn", {this, &Main::leaveModule});
}

void Main::handleNewGame() {
    if (hasProgress())
        screen->child("CONFIRM_NEW")->setVisible(true);
    else
        startNewGame();
}

/// The store keeps the old game until a level ends.
void Main::startNewGame() {
    // Set before the change of state, because the way on from the intro can lead straight into a
    // battle, which reads the level and the progress.
    curLevel = 0;
    resetProgress();
    changeState(INTRO);
}

void Main::startIntro() {
    context->sound().fadeTo(MUSIC, MUSIC_FADE, 1, 0.5);
    onClick(showScreen(context->ownClip("IntroMC")), "continue_mc", {this, &Main::leaveIntro});
    turnPage();
}

void Main::startOutro() {
    loopMusic();
    onClick(showScreen(context->ownClip("EndingMC")), "continue_mc", {this, &Main::leaveOutro});
    turnPage();
}

void Main::startCredits() {
    const MovieClip& credits = showScreen(context->ownClip("CreditsMC"));
    onClick(credits, "back_btn", goTo(MENU));
    onClick(credits, "credit_btn", context->link("credits"));
}

void Main::playLevel(int level) {
    // Must precede the change, as `showBattle` picks the castle by `curLevel`.
    curLevel = level;
    changeState(GAME);
}

void Main::showBattle(int upgrade, bool withTutorial) {
    // The battle joins the display list before `init` runs. `at` throws if `curLevel` is not in
    // the table.
    addChild(game)->init(castles.at(curLevel), curLevel, upgrade, withTutorial);
    notices->raise();
    context->sound().stop(MUSIC);
}

void Main::endGame() {
    // Taken off but not destroyed, since the next battle uses the same object.
    game->clear();
    removeChild(game);
}

void Main::startEditor() {
    // A new editor at each visit, so nothing of the last one carries over in the object itself.
    editor = addChild(makeEditor());
    notices->raise();
    editor->addEventListener(GameEvent::MAIN_MENU, goTo(MENU));
    context->sound().fadeOutAll(MUSIC_FADE);
}

void Main::endEditor() {
    destroyAndReset(editor);
}

void Main::handleKey(KeyboardEvent& event) {
    // The listener sits on the stage and may still be called while the module is off it, when the
    // key is not the module's to handle.
    if (!stage() || event.keyCode != Key::BACK)
        return;
    // Done before the state is looked at, so in the intro, ending, credits and editor the key's
    // default action is held back too, though nothing else happens here.
    event.preventDefault();
    if (state() == MENU)
        leaveModule();
    else if (state() == MAP)
        changeState(MENU);
    else if (state() == GAME)
        changeState(MAP);
}

} // namespace ks::classic::game1
