#pragma once

#include "classic/game1/Context.h"
#include "utils/MessageTurns.h"
#include "utils/SaveUtil.h"

#include <memory>

namespace ks::classic::game1 {

class PopUps;

/// Draws what the store tells the player in the module's notice pop-up, in its turn among all the messages of the
/// run, the shell's included (`utils::MessageTurns`). The module's `Main` owns it, and its pop-ups lie on the `Main`
/// above every screen.
class StoreNotices : public utils::MessageBoard {
public:
    StoreNotices(ContextPtr context, const std::shared_ptr<DisplayObjectContainer>& module);

    void tell(const utils::SaveUtil::Notice& notice);
    /// Off the stage a notice cannot be answered: one that is up waits again, and comes back on the next visit.
    void sleep();
    void wake();
    /// Puts a notice that is up above the screen that has just come, or takes the empty layer away.
    void raise();

    bool canShow() const override;
    void draw(utils::MessageTicket ticket, const utils::Message& message) override;
    bool isDrawn(utils::MessageTicket ticket) const override;
    void takeDown(utils::MessageTicket ticket) override;

protected:
    void setUp() override;

private:
    void handleClosed();
    /// The layer takes the pointer over the whole stage while a notice is on it.
    void coverStage();

    ContextPtr context;
    std::weak_ptr<DisplayObjectContainer> module;
    std::shared_ptr<PopUps> layer;
    std::weak_ptr<MovieClip> shown;
    utils::MessageTicket shownTicket = 0;
    bool answered = false;
    bool awake = true;
};

} // namespace ks::classic::game1
