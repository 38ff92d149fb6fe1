#pragma once

#include "classic/game2/builder/BuilderMemory.h"
#include "classic/game2/root/SharingFlow.h"

namespace ks::classic::game2 {

class Screen;

/// The castle builder and its viewer: what the root asks and does when they want to save, share, play or leave.
class BuilderFlow : public Flow {
public:
    BuilderFlow(const RootServices& services, std::shared_ptr<SharingFlow> sharing);

protected:
    void setUp() override;

private:
    void startEditor();
    void startViewer();
    void listenToEditor(Screen& editor, const SharingFlow::Answer& answerShare);
    void listenToViewer(Screen& viewer);

    void askForNewDizero();
    void askToLeave();
    void forgetDizero();
    void carryTo(std::string_view state, const KPS2Event& event);
    void playTest(const KPS2Event& event);
    void storeDizeros(const KPS2Event& event);

    std::shared_ptr<SharingFlow> sharing;
    BuilderMemory memory;
};

} // namespace ks::classic::game2
