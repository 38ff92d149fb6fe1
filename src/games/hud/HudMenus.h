#pragma once

#include "games/hud/HudPart.h"

namespace ks::games {

class HUDMenuPanel;
class HUDObjectives;
class HUDTutorialPanel;

/// The panels that interrupt a level: the pause menu, the medals menu and the lessons.
class HudMenus : public HudPart {
public:
    using HudPart::HudPart;

    bool showsPanel() const { return _menu || _objectivesMenu || _tutorial; }

    void showMenu();
    void showObjectivesMenu();
    /// `key` names the lesson's clip.
    void showTutorial(std::string_view key);

    // Each lesson is shown once for a save slot. One that cannot be shown now waits for the next occasion.
    void teachWeaponOrProjectile();
    void teachProjectile();

protected:
    void tearDown() override;

private:
    /// False when the subject has been taught before.
    bool teach(const std::string& subject);
    void interrupt();
    void pauseGame();
    void carryOn();
    void closeMenu();
    void showOptions();
    void closeObjectivesMenu();
    void closeTutorial();

    std::shared_ptr<HUDMenuPanel> _menu;
    std::shared_ptr<HUDObjectives> _objectivesMenu;
    std::shared_ptr<HUDTutorialPanel> _tutorial;
};

} // namespace ks::games
