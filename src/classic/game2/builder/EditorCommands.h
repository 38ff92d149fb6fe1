#pragma once

#include "classic/game2/KPS2Event.h"
#include "classic/game2/builder/dialogs/SavedDizeroList.h"
#include "platform/core/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace ks::inline platform {
struct GameShareReply;
}

namespace ks::classic::game2 {

class Editor;
class Popups;

/// The builder's commands that open a dialog or carry the castle elsewhere. The screen owns it and destroys it with
/// itself, which leaves any dialog that is still fading without effect.
class EditorCommands : public Object {
public:
    EditorCommands(Editor& edit, Popups& popups, const std::vector<std::string>& savedCodes);

    void showSave();
    void showLoad();
    void showShare();
    void showTutorial();
    void showSubmitResponse(const GameShareReply& reply);
    void settle() { sendDizero(KPS2Event::GOTO_TEST); }
    void play() { sendDizero(KPS2Event::GOTO_GAME); }

private:
    void showExport();
    void showImport();
    void saveAs(const std::string& name);
    void load(std::size_t index);
    void deleteSaved(std::size_t index);
    void saveSavedDizeros();
    void shareDizeroCode(std::shared_ptr<BitmapData> thumbnail);
    void sendDizero(EventType<KPS2Event> type, std::shared_ptr<BitmapData> thumbnail = nullptr);

    Editor& edit;
    Popups& popups;
    std::vector<SavedDizero> savedDizeros;
};

} // namespace ks::classic::game2
