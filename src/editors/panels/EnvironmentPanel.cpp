/*
 * Offers backdrops as icons and, in the level editor, a slider for the time of day. Selecting an
 * icon leads to handlePick, which stores the index in the panel memory and sets the backdrop. The
 * slider sets the current environment again with another time, and showTimeOfDay carries the
 * environment's state back to the slider and its label.
 */
#include "editors/panels/EnvironmentPanel.h"

#include "editors/Controls.h"
#include "editors/castle/LevelEditor.h"
#include "editors/panels/CatalogueBrowser.h"
#include "editors/panels/PanelMemory.h"
#include "games/dynamics/Environment.h"
#include "platform/widgets/Slider.h"
#include "ui/DisplayObjectList.h"

#include <algorithm>

namespace ks::editors {

namespace {
constexpr Point CELL_SIZE{60, 60};
constexpr Point LIST_MARGIN{2, SPACING};
} // namespace

void EnvironmentPanel::addChildren() {
    if (editor.as<LevelEditor>())
        addTimeOfDay();

    filler = icons = addIconList(this, *editor, items);
    fillerMargin = LIST_MARGIN;
    icons->cellSize = CELL_SIZE;
    // handlePick indexes `items` with the selection unchecked, so a click must not be able to
    // leave it at -1.
    icons->allowDeselect = false;
    icons->addEventListener(Event::SELECT, {this, &EnvironmentPanel::handlePick});

    int& remembered = service<PanelMemory>().backdrop;
    const engine::Entity* current = editor->backdrop();
    const auto found = std::ranges::find_if(items, [current](const CatalogueItem& item) {
        return current && item.classname == current->classname() && item.targetname == current->targetname();
    });
    // The backdrop in the scene takes precedence. If it is not among the items, the remembered
    // index stands.
    if (found != items.end())
        remembered = static_cast<int>(found - items.begin());
    // Both editors share the memory, so the index may have been stored for another list and has to
    // fit this one.
    if (remembered >= 0 && remembered < icons->numItems())
        icons->setSelectedIndex(remembered);
    showTimeOfDay();
}

void EnvironmentPanel::addTimeOfDay() {
    const auto slide = [this] {
        editor.as<LevelEditor>()->setEnvironment(editor->backdrop()->targetname(), toInt32(timeSlider->value()));
    };
    addTitle(this, "TIME OF DAY");
    timeSlider = make<Slider>(this, 0, 0, Callback<>{this, slide});
    timeSlider->setName("time_slider");
    timeSlider->setTick(1);
    timeName = make<Label>(this);
}

void EnvironmentPanel::showTimeOfDay() {
    // Only a level editor gets the slider, so in other editors the cast below is not reached.
    if (!timeSlider)
        return;
    games::Environment& environment = *editor.as<LevelEditor>()->environment();
    timeName->setText(environment.getTimeOfDayName());
    // The slider's values are indices: four times of day give a range of 0 to 3. The size becomes
    // a double before the subtraction, so an empty list gives -1 and not a huge unsigned number.
    timeSlider->setRange(0, static_cast<double>(environment.timesOfDay.size()) - 1);
    timeSlider->setValue(environment.timeOfDay);
}

void EnvironmentPanel::handlePick() {
    const int index = service<PanelMemory>().backdrop = icons->selectedIndex();
    editor->setBackdrop(items[index].classname, items[index].targetname);
}

} // namespace ks::editors
