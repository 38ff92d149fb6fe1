#pragma once

#include "classic/game1/shell/BonanzoProgress.h"
#include "classic/game1/shell/Main.h"

namespace ks::inline platform {
struct GameShareReply;
struct OnlineReply;
} // namespace ks::inline platform

namespace ks::game {
class LogoClip;
}

namespace ks::classic::game1 {

class VZI;

/// The expansion's game, owned by its root. It reads its store once. No button leads to its editor or its logos, and
/// the shipped game gives it no online service.
class MainKPS1BZ final : public Main {
public:
    static constexpr const char* TARVEX_LOGO = "main_tarvexLogo";
    static constexpr const char* PEMBY_LOGO = "main_pembyLogo";
    static constexpr const char* BRISKO_LOGO = "main_briskoLogo";
    static constexpr const char* WUMBLO_LOGO = "main_wumbloLogo";
    static constexpr const char* ALL_LOGOS = "main_allLogos";

    explicit MainKPS1BZ(ContextPtr context) : Main(std::move(context)), progress(levels()) {}

    /// Shares castles through the wrapper, and asks it for the castle whose link started the game.
    void connect(std::shared_ptr<VZI> wrapper);
    /// For the wrapper's constructor.
    void handleOnlineError(const OnlineReply& reply) const;

private:
    void setUp() override;

    bool hasProgress() const override { return progress.total().crushed > 0; }
    void resetProgress() override;
    void handleLevelComplete(const game::GameEvent& event) override;

    void startMenu() override;
    void endMenu() override;
    void startMap() override;
    void startGame() override { showBattle(progress.unlockedProjectiles(), !hasProgress()); }
    void endGame() override;
    void startOutro() override;
    std::shared_ptr<Editor> makeEditor() override;
    void endEditor() override;
    void leaveIntro() override { changeState(MAP); }
    void leaveOutro() override;
    void leaveBattle() override { changeState(MAP); }
    void leaveModule() override;

    void handleLevelSelect();
    void handleAreaChanged(std::optional<int> area);
    void reportMapProgress() const;

    void addLogoStates();
    void playLogo(const std::shared_ptr<game::LogoClip>& logo, Point place, const char* next);
    /// A waiting castle cuts the logos short.
    void checkDizeroData(const char* next) { changeState(dizeroData.empty() ? next : MENU); }

    void handleGetData(const GameShareReply& reply);
    void handleSharing(const game::GameEvent& event);
    void handleSharingFinished(const GameShareReply& reply);

    BonanzoProgress progress;
    /// The area in which the map opens; none is the overview.
    std::optional<int> mapIndex;
    std::shared_ptr<VZI> vzi;
    /// A shared castle that waits to be opened in the editor.
    std::string dizeroData;
};

} // namespace ks::classic::game1
