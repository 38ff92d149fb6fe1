#pragma once

#include "platform/widgets/Component.h"

#include <memory>

namespace ks::inline platform {
class ImageLoader;
class Label;
class MovieClip;
} // namespace ks::inline platform

namespace ks::ui {
class DialogBack;
}

namespace ks::screens {

class MenuHost;
class SlotColumn;
struct GameChoice;

/// What the title menu opens for a game: Wandrel's save slots, or the two editions of a classic game. It sends
/// `GameEvent::COMPLETE` once a slot is open, `EXIT` to be closed, and `LOGIN` for a click on the user's badge.
class SavesDialogBox : public Component {
public:
    SavesDialogBox(const GameChoice& game, MenuHost& host) : game(game), host(host) {}

    void show();
    void unshow(const Callback<>& onDone);
    void draw() override;

    /// Wandrel's save slots, and not a classic game's two editions.
    bool holdsSlots() const;

    /// Both need the online service.
    void onLogin();
    void onLogout();

protected:
    void addChildren() override;

private:
    void addSlots();
    std::shared_ptr<SlotColumn> addColumn(bool online);
    void addGamePanel();
    void loadSlots();
    void showOnlineSide(bool shown);
    void showOnlineSlots(bool loaded);
    void stopReading();
    void layOutSlots();

    const GameChoice& game;
    MenuHost& host;

    std::shared_ptr<ui::DialogBack> back;
    std::shared_ptr<MovieClip> closeButton;
    std::shared_ptr<MovieClip> gamePanel;

    // Only for Keepsmash Wandrel.
    std::shared_ptr<Label> title;
    std::shared_ptr<SlotColumn> localSlots;
    std::shared_ptr<SlotColumn> onlineSlots;
    std::shared_ptr<MovieClip> loginBadge;
    std::shared_ptr<ImageLoader> avatar;
    std::shared_ptr<Label> failure;
    std::shared_ptr<MovieClip> tryAgain;
};

} // namespace ks::screens
