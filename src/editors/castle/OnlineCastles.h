#pragma once

#include "engine/dynamics/Bundle.h"
#include "engine/dynamics/WeakRef.h"
#include "platform/online/OnlineReplies.h"

namespace ks::inline platform {
class BitmapData;
}

namespace ks::editors {

class LevelEditor;

/// The castle editor's dealings with the online service: the user's saved castles, their codes, and sharing. The
/// editor owns it.
class OnlineCastles : public Object {
public:
    enum class CodeFormat { Json, Bytes };

    explicit OnlineCastles(LevelEditor& editor);

    /// The service's login callback. It opens the user's saved castles.
    void handleVZILogin(const LoginReply& reply);

    // Before a login these only say that one is needed.
    void showSave();
    void showLoad();
    void showShare();

    /// Puts the current saved castle's whole record on the clipboard.
    void copyCode(CodeFormat format = CodeFormat::Json);
    /// A code that cannot be used changes nothing, and gives false.
    bool loadCode(std::string_view text, CodeFormat format = CodeFormat::Json);

    /// Records of "name", "player", "date" and "data", by name. Part of the online device's container.
    engine::BundlePtr editorSaves;
    /// The record last saved or loaded.
    engine::BundlePtr curEditorSave;

private:
    void loadCloudSave();
    bool requireLogin(bool loggedIn);
    void showError(std::string text);
    void handleSaveClick(const std::string& name);
    void handleLoadClick(const std::string& name);
    void handleLoadDeleteClick(const std::string& name);
    void handleShareClick(const std::string& name, std::shared_ptr<BitmapData> thumbnail);
    void handleGameShareSubmitted(const GameShareReply& reply);
    bool restoreRecord(const engine::Bundle& record);

    engine::WeakRef<LevelEditor> editor;
};

} // namespace ks::editors
