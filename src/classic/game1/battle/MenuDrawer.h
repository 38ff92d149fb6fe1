#pragma once

#include "classic/game1/Context.h"

namespace ks::classic::game1 {

/// Works the drop-down menu that the battle's HUD and the editors have. Owned by whoever owns the clip.
class MenuDrawer : public Object {
public:
    MenuDrawer(ContextPtr context, std::shared_ptr<MovieClip> menu, Callback<> onMainMenu);

    bool isOpen() const;
    /// Closes it at once.
    void putUp();
    void toggleSound();

    /// Told whether the drawer has begun to open or to close.
    Callback<bool> onMove;

protected:
    void setUp() override;

private:
    void handleMenuClicked();
    void handleQualityClicked();
    void showSound();

    ContextPtr context;
    std::shared_ptr<MovieClip> menu;
    Callback<> onMainMenu;
};

} // namespace ks::classic::game1
