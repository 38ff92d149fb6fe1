/*
 * Lets the user edit the properties of a cannon, a motor joint, a piston or a chest. For each
 * kind, serves tells whether an entity fits, updateInputs copies the selected entity into the
 * controls, and apply copies the controls back. Both directions ask the selection for its single
 * entity of that type each time, so no pointer to it is kept and nothing happens when there is
 * none. addChildren must run first, since the other two dereference the controls that it makes.
 */
#include "editors/modules/GadgetModules.h"

#include "editors/Controls.h"
#include "editors/scene/SceneEditor.h"
#include "games/dynamics/Joint.h"
#include "games/dynamics/blocks/BlockCannon.h"
#include "games/dynamics/blocks/BlockChest.h"
#include "games/dynamics/blocks/BlockPiston.h"
#include "math/MathEx.h"
#include "platform/widgets/CheckBox.h"

namespace ks::editors {

using games::BlockCannon;
using games::BlockChest;
using games::BlockPiston;
using games::Joint;
using math::MathEx;

namespace {

constexpr double FIELD_WIDTH = SIDE_WIDTH - 2 * SPACING;

// The limits and the step of a stepper, in the unit that its field shows: LAUNCH_DEGREES runs from
// 0 to 300 in fives, although the cannon takes its angle in radians.
struct Steps {
    double lowest;
    double highest;
    double step;
};

constexpr Steps LAUNCH_DEGREES{0, 300, 5};
constexpr Steps LAUNCH_SPEEDS{0, 900, 25};
constexpr Steps MOTOR_SPEEDS{0.5, 10, 0.5};

void setSteps(NumericStepper& stepper, Steps steps) {
    stepper.setRange(steps.lowest, steps.highest);
    stepper.setStep(steps.step);
}

} // namespace

void GadgetModule::update() {
    // Picks up changes made elsewhere, but not while the HUD has the focus, because a refresh
    // would overwrite what is being typed.
    if (isRefreshFrame() && !editor->hudHasFocus())
        updateInputs();
}

bool BlockCannonModule::serves(const engine::Entity& entity) {
    return dynamic_cast<const BlockCannon*>(&entity) != nullptr;
}

void BlockCannonModule::addChildren() {
    addTitle(this, "CANNON");
    classname = addField(this, "Classname:", "classname_txt", FIELD_WIDTH, onChange());
    targetname = addField(this, "Targetname:", "targetname_txt", FIELD_WIDTH, onChange());
    angle = addStepper(this, "Launch Angle:", "launchAngle_stepper", onChange());
    speed = addStepper(this, "Launch Speed:", "launchSpeed_stepper", onChange());
    setSteps(*angle, LAUNCH_DEGREES);
    setSteps(*speed, LAUNCH_SPEEDS);
}

void BlockCannonModule::updateInputs() {
    if (const auto* cannon = editor->selection.single<BlockCannon>()) {
        classname->setText(cannon->launchClassname);
        targetname->setText(cannon->launchTargetname);
        // The field shows whole degrees: an angle of 1 radian is 57.3 degrees and appears as 57.
        // apply turns the field back into radians.
        angle->setValue(roundHalfUp(cannon->launchAngle() * MathEx::RAD2DEG));
        speed->setValue(cannon->launchVelocity);
    }
}

void BlockCannonModule::apply() {
    // All four fields are written whichever one changed, so they must already show this cannon's
    // values.
    if (auto* cannon = editor->selection.single<BlockCannon>()) {
        cannon->launchClassname = classname->text();
        cannon->launchTargetname = targetname->text();
        cannon->setLaunchAngle(angle->value() * MathEx::DEG2RAD);
        cannon->launchVelocity = speed->value();
    }
}

bool MotorJointModule::serves(const engine::Entity& entity) {
    const auto* joint = dynamic_cast<const Joint*>(&entity);
    // Only motors pass. updateInputs and apply ask for any single Joint and don't look at the type
    // again, so they rely on this test.
    return joint && joint->type == Joint::MOTOR;
}

void MotorJointModule::addChildren() {
    addTitle(this, "MOTOR JOINT");
    speed = addStepper(this, "Speed:", "speed_stepper", onChange());
    // The range starts at 0.5, so the field holds neither zero nor a negative speed; the direction
    // is kept apart in the Reverse box.
    setSteps(*speed, MOTOR_SPEEDS);
    reverse = make<CheckBox>(this, 0, 0, "Reverse", onChange());
}

void MotorJointModule::updateInputs() {
    if (const auto* motor = editor->selection.single<Joint>()) {
        speed->setValue(motor->speed);
        reverse->setSelected(motor->reversed);
    }
}

void MotorJointModule::apply() {
    if (auto* motor = editor->selection.single<Joint>()) {
        motor->speed = speed->value();
        motor->reversed = reverse->selected();
    }
}

bool PistonModule::serves(const engine::Entity& entity) {
    return dynamic_cast<const BlockPiston*>(&entity) != nullptr;
}

void PistonModule::addChildren() {
    addTitle(this, "PISTON");
    extended = make<CheckBox>(this, 0, 0, "Extended", onChange());
}

void PistonModule::updateInputs() {
    if (const auto* piston = editor->selection.single<BlockPiston>())
        extended->setSelected(piston->isExpanded());
}

void PistonModule::apply() {
    // The state goes through setExpanded and is read back with isExpanded, unlike the plain fields
    // of the other gadgets.
    if (auto* piston = editor->selection.single<BlockPiston>())
        piston->setExpanded(extended->selected());
}

bool BlockChestModule::serves(const engine::Entity& entity) {
    return dynamic_cast<const BlockChest*>(&entity) != nullptr;
}

void BlockChestModule::addChildren() {
    addTitle(this, "CHEST");
    itemName = addField(this, "Treasure Item Name:", "itemName_txt", FIELD_WIDTH, onChange());
}

void BlockChestModule::updateInputs() {
    if (const auto* chest = editor->selection.single<BlockChest>())
        itemName->setText(chest->itemName);
}

void BlockChestModule::apply() {
    if (auto* chest = editor->selection.single<BlockChest>())
        chest->itemName = itemName->text();
}

} // namespace ks::editors
