/*
 * Edits the player's active objectives in place: a type, a name, and further fields that depend on
 * the objective's class. Before each showing, clearDetails() removes those further fields, and
 * showEntry() builds the ones that the selected object needs. Picking another type replaces the
 * object in the list, after which the selection is drawn again to tie the fields to the new one.
 */
#include "editors/dialogs/ObjectivesDialogBox.h"

#include "editors/Controls.h"
#include "games/dynamics/Player.h"
#include "games/dynamics/objectives/TallyObjectives.h"
#include "games/dynamics/objectives/TargetXObjective.h"
#include "platform/widgets/ComboBox.h"

namespace ks::editors {

using games::Objective;

namespace {
constexpr const char* FIRST_TYPE = "killX";
constexpr double TYPE_WIDTH = 200;
} // namespace

ObjectivesDialogBox::ObjectivesDialogBox(SceneEditor& editor, games::Player& player, Callback<> onClose)
    : ListDialogBox(editor, "OBJECTIVES", std::move(onClose)), player(shared(&player)) {}

void ObjectivesDialogBox::addDetails() {
    make<Label>(details.get(), 0, 0, "Type:");
    type = addChoice("", TYPE_WIDTH, {this, &ObjectivesDialogBox::handleTypePick});
    for (const std::string& key : Objective::types())
        type->addItem(key);
    prettyName = addField(details.get(), "Pretty Name / Description:", "name_txt", room().width,
                          {this, &ObjectivesDialogBox::handleNameChange});
    parameters = make<VBox>(details.get());
}

int ObjectivesDialogBox::numEntries() const {
    return static_cast<int>(player->activeObjectives.size());
}

std::string ObjectivesDialogBox::rowText(int index) const {
    const Objective& objective = *player->activeObjectives.at(index);
    return objective.type + " | " + objective.prettyName;
}

void ObjectivesDialogBox::addEntry() {
    player->addObjective(FIRST_TYPE, {{"type", FIRST_TYPE}, {"prettyName", "Pretty Name"}});
}

void ObjectivesDialogBox::removeEntry(int index) {
    player->activeObjectives.erase(player->activeObjectives.begin() + index);
}

void ObjectivesDialogBox::clearDetails() {
    // This also runs when nothing is selected, so the fields of a removed objective go with it.
    parameters->removeChildren();
}

void ObjectivesDialogBox::showEntry(int index) {
    Objective* objective = player->activeObjectives.at(index).get();
    type->setSelectedLabel(objective->type);
    prettyName->setText(objective->prettyName);

    // The object's class decides on the fields, not its type string. An objective of none of these
    // three classes shows only its type and name.
    if (auto* aimed = dynamic_cast<games::TargetXObjective*>(objective)) {
        addParameter("Classname:", "classname_txt", aimed->classname,
                     {aimed, [aimed](const std::string& text) { aimed->classname = text; }});
        addParameter("Targetname:", "targetname_txt", aimed->targetname,
                     {aimed, [aimed](const std::string& text) { aimed->targetname = text; }});
    } else if (auto* thrifty = dynamic_cast<games::UnderXShotsObjective*>(objective)) {
        const auto write = [thrifty](const std::string& text) { thrifty->maxShots = toInt32(parseNumber(text)); };
        addParameter("Max Shots:", "limit_txt", numberText(thrifty->maxShots), {thrifty, write});
    } else if (auto* scoring = dynamic_cast<games::GotXScoreObjective*>(objective)) {
        const auto write = [scoring](const std::string& text) {
            const double score = parseNumber(text);
            // A value that is not finite counts as 0, so neither NaN nor infinity reaches the
            // objective.
            scoring->minScore = std::isfinite(score) ? score : 0;
        };
        addParameter("Min Score:", "limit_txt", numberText(scoring->minScore), {scoring, write});
    }
}

void ObjectivesDialogBox::addParameter(std::string label, std::string name, std::string_view text,
                                       Callback<const std::string&> write) {
    // The listener below belongs to the field, so it captures a plain pointer; a shared one would
    // make the field keep itself alive.
    InputText* field = addField(parameters.get(), std::move(label), std::move(name), room().width, {}).get();
    field->setText(text);
    // Attached after the text is set, so that filling the field cannot call `write`.
    field->addEventListener(Event::CHANGE, {field, [field, write] { write(field->text()); }});
}

/// The new kind keeps whatever it shares with the old.
void ObjectivesDialogBox::handleTypePick() {
    // A reference into the list, so the assignment below puts the new object at the same index and
    // the row still matches it.
    std::shared_ptr<Objective>& objective = player->activeObjectives.at(selectedIndex());
    const std::string key = type->selectedItem()->label;
    if (key == objective->type)
        return;
    const engine::BundlePtr values = engine::makeBundle(*objective);
    objective = Objective::ofType(key);
    objective->deserialize(*values);
    // The values come from the old object and may carry its type, so the new key is set last.
    // Otherwise a "killX" objective turned into another kind could still be labelled "killX".
    objective->type = key;
    // The fields on show still write to the replaced object, so they are rebuilt.
    drawSelectedItem();
    relabelSelectedRow();
}

void ObjectivesDialogBox::handleNameChange() {
    player->activeObjectives.at(selectedIndex())->prettyName = prettyName->text();
    relabelSelectedRow();
}

} // namespace ks::editors
