/*
 * Opens the castle editor and the viewer, and turns their events into questions, saves and changes
 * of state. A castle passes between them, and on to a test in the GAME state, through
 * navigator->castle: the event's name and code are stored there, and the next screen reads them as
 * it starts. So the castle has to be set or cleared before the state changes. Sharing is handed to
 * the sharing flow, whose answer goes straight back to the editor.
 */
#include "classic/game2/root/BuilderFlow.h"

#include "classic/game2/builder/DizeroViewer.h"
#include "classic/game2/builder/Editor.h"

namespace ks::classic::game2 {

BuilderFlow::BuilderFlow(const RootServices& services, std::shared_ptr<SharingFlow> sharing)
    : Flow(services), sharing(std::move(sharing)) {}

void BuilderFlow::setUp() {
    Flow::setUp();
    navigator->addState(AppState::EDITOR, {this, &BuilderFlow::startEditor});
    navigator->addState(AppState::VIEWER, {this, &BuilderFlow::startViewer});
}

void BuilderFlow::startEditor() {
    const auto editor = navigator->show(make<Editor>(context, memory));
    editor->init(*popups, navigator->castle.dizeroName, navigator->castle.dizeroCode, record().savedDizeros);
    listenToEditor(*editor, {editor, &Editor::showSubmitResponse});
}

void BuilderFlow::startViewer() {
    const auto viewer = navigator->show(make<DizeroViewer>(context));
    viewer->init(*popups, navigator->castle.dizeroName, navigator->castle.dizeroCode);
    listenToViewer(*viewer);
}

// The share listener keeps its own copy of the answer, because it runs long after this call has
// returned.
void BuilderFlow::listenToEditor(Screen& editor, const SharingFlow::Answer& answerShare) {
    const auto settle = [this](const KPS2Event& event) { carryTo(AppState::VIEWER, event); };
    const auto share = [this, answerShare](const KPS2Event& event) { sharing->shareDizero(event.params, answerShare); };
    editor.addEventListener(KPS2Event::RESTART, {this, &BuilderFlow::askForNewDizero});
    editor.addEventListener(KPS2Event::GOTO_MAIN_MENU, {this, &BuilderFlow::askToLeave});
    editor.addEventListener(KPS2Event::GOTO_TEST, {this, settle});
    editor.addEventListener(KPS2Event::GOTO_GAME, {this, &BuilderFlow::playTest});
    editor.addEventListener(KPS2Event::SHARE_DIZERO, {this, share});
    editor.addEventListener(KPS2Event::SAVE_DIZERO, {this, &BuilderFlow::storeDizeros});
    // Without sharing there is no browser to open, yet SHARE_DIZERO is still heard: shareDizero()
    // then refuses after a delay.
    if (edition.hasSharing)
        editor.addEventListener(KPS2Event::GOTO_SHARE, {sharing, &SharingFlow::openBrowser});
}

void BuilderFlow::listenToViewer(Screen& viewer) {
    const auto edit = [this](const KPS2Event& event) { carryTo(AppState::EDITOR, event); };
    viewer.addEventListener(KPS2Event::GOTO_GAME, {this, &BuilderFlow::playTest});
    viewer.addEventListener(KPS2Event::GOTO_EDITOR, {this, edit});
}

void BuilderFlow::askForNewDizero() {
    const auto onYes = [this] {
        // Must come before the restart, which runs startEditor() again and would otherwise load
        // the old castle.
        forgetDizero();
        navigator->restartState();
    };
    popups->showYesNoPopup("Are you sure you want to create a new castle?\nYou will lose any unsaved progress.",
                           {this, onYes});
}

void BuilderFlow::askToLeave() {
    const auto onYes = [this] {
        forgetDizero();
        navigator->changeState(AppState::MENU);
    };
    popups->showYesNoPopup("Are you sure you want to leave the Dizero Builder?\nYou will lose any unsaved progress.",
                           {this, onYes});
}

void BuilderFlow::forgetDizero() {
    navigator->clearCurDizero();
    navigator->gotoBackState.clear();
}

void BuilderFlow::carryTo(std::string_view state, const KPS2Event& event) {
    navigator->setCurDizero(event.params.dizeroName, event.params.dizeroCode);
    navigator->changeState(state);
}

void BuilderFlow::playTest(const KPS2Event& event) {
    navigator->setCurDizero(event.params.dizeroName, event.params.dizeroCode);
    // EDITOR as the back state makes this no campaign level, so a win isn't recorded. The back
    // button leads to the editor, even if the test began in the viewer.
    navigator->play(AppState::EDITOR);
}

void BuilderFlow::storeDizeros(const KPS2Event& event) {
    // The event brings the whole list, which replaces the stored one rather than adding to it.
    record().savedDizeros = event.params.savedDizeros;
    saves->save();
}

} // namespace ks::classic::game2
