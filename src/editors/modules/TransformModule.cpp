/*
 * Shows where something is, how large it is and how it is turned, and writes typed values back to
 * an entity. updateInputs picks what to show and sets which fields can be used; it runs on
 * selection, deletion, tool change and mouse release, and on refresh frames. apply goes the other
 * way and writes all the fields that count for its entity at once, so the fields must be up to
 * date before a change arrives. Angles are degrees in the field and radians in the entity.
 */
#include "editors/modules/TransformModule.h"

#include "common/Global.h"
#include "editors/Controls.h"
#include "editors/map/MapEditor.h"
#include "engine/display/EntityRenderer.h"
#include "maps/dynamics/MapEntity.h"
#include "math/MathEx.h"

namespace ks::editors {

using math::MathEx;

namespace {

constexpr double PAIR_GAP = 2;
constexpr double FULL_TURN = 360;
constexpr double ANGLE_STEP = 5;
constexpr double SCALE_STEP = 0.1;

/// Brought within one turn: the field would clamp any other angle, and hand that back at the next change.
double shownDegrees(double radians) {
    // -90 becomes -90 + 360 = 270, and 720 becomes 0. Exactly 360 is kept, because the field's
    // range includes it and the formula would turn it into 0.
    const double degrees = roundHalfUp(radians * MathEx::RAD2DEG);
    return degrees == FULL_TURN ? degrees : degrees - FULL_TURN * std::floor(degrees / FULL_TURN);
}

} // namespace

void TransformModule::addChildren() {
    const Callback<> onChange{this, &TransformModule::apply};
    addTitle(this, "POSITION AND SIZE");
    const auto position = addRow(this, PAIR_GAP), size = addRow(this, PAIR_GAP);
    xInput = addStepper(position.get(), "X:", "x_stepper", onChange);
    yInput = addStepper(position.get(), "Y:", "y_stepper", onChange);
    widthInput = addStepper(size.get(), "W:", "width_stepper", onChange);
    heightInput = addStepper(size.get(), "H:", "height_stepper", onChange);
    // The size is for show: apply never reads these two fields.
    widthInput->setEditable(false);
    heightInput->setEditable(false);
    angleInput = addStepper(this, "Angle:", "angle_stepper", onChange);
    angleInput->setRange(0, FULL_TURN);
    angleInput->setStep(ANGLE_STEP);

    // Only a map has scale fields. Elsewhere the pointers stay null, and the position is limited
    // to DIZERO_BOUNDS instead.
    if (editor.as<MapEditor>()) {
        scaleXInput = addStepper(this, "Scale X:", "scaleX_stepper", onChange);
        scaleYInput = addStepper(this, "Scale Y:", "scaleY_stepper", onChange);
        scaleXInput->setStep(SCALE_STEP);
        scaleYInput->setStep(SCALE_STEP);
    } else {
        constexpr Rectangle AREA = common::Global::DIZERO_BOUNDS;
        xInput->setRange(AREA.left(), AREA.right());
        yInput->setRange(AREA.top(), AREA.bottom());
    }
    updateInputs();
}

void TransformModule::onSelectEntities() {
    StackedComponent::onSelectEntities();
    updateInputs();
}

void TransformModule::onDeleteEntities() {
    StackedComponent::onDeleteEntities();
    updateInputs();
}

void TransformModule::onToolChange(std::string_view tool) {
    StackedComponent::onToolChange(tool);
    updateInputs();
}

/// A drag's last pose must be shown before a change can write the fields back.
void TransformModule::onMouseUpEvent() {
    if (!editor->hudHasFocus())
        updateInputs();
}

void TransformModule::update() {
    // Refreshing stops only while the HUD has the focus and the pointer is over it, so with the
    // pointer back on the scene the fields follow again even if a field still has the focus.
    if (isRefreshFrame() && !(editor->hudHasFocus() && editor->input.rolledOverHud))
        updateInputs();
}

void TransformModule::updateInputs() {
    const Selection& selection = editor->selection;
    const auto& band = editor->selectionTool.selectionRect();
    const engine::Entity* preview = editor->preview.target();
    // A selection band comes first, then the preview, then a single selected entity. With a band
    // there is no entity, so the angle and scale fields are disabled.
    const engine::Entity* entity = band ? nullptr : preview ? preview : selection.single();
    const bool hasSize = band || entity || !selection.empty();

    if (entity) {
        showEntity(*entity);
    } else if (hasSize) {
        // Without a band this is the box around several selected entities, as a single one was
        // handled above.
        const Rectangle box = band.value_or(selection.bounds);
        showPosition(box.topLeft());
        showSize(box);
    } else {
        // With nothing to measure, the position fields follow the pointer.
        showPosition(editor->input.mouseViewPos);
    }

    for (const auto& input : {xInput, yInput}) {
        input->setStep(editor->settings.gridOn ? editor->settings.gridSize : 1);
        // A preview's position can't be typed, which matches apply, where a preview is never
        // moved.
        input->setEditable(entity && !preview);
    }
    widthInput->setEnabled(hasSize);
    heightInput->setEnabled(hasSize);
    // The scale steppers are null outside the map editor, hence the test in the loop.
    for (const auto& input : {angleInput, scaleXInput, scaleYInput})
        if (input)
            input->setEnabled(entity != nullptr);
}

void TransformModule::showPosition(Point position) {
    xInput->setValue(roundHalfUp(position.x));
    yInput->setValue(roundHalfUp(position.y));
}

void TransformModule::showSize(const Rectangle& box) {
    widthInput->setValue(roundHalfUp(box.width));
    heightInput->setValue(roundHalfUp(box.height));
}

void TransformModule::showEntity(const engine::Entity& entity) {
    showPosition(positionOf(entity));
    // Without a renderer there are no bounds to read, and the size fields keep their last values.
    if (entity.renderer())
        showSize(entity.renderer()->bounds.toRectangle());
    angleInput->setValue(shownDegrees(entity.rotation));
    // The scale fields are dereferenced unchecked, so a MapEntity may only turn up where
    // addChildren has made them, in the map editor.
    if (const auto* part = dynamic_cast<const maps::MapEntity*>(&entity)) {
        scaleXInput->setValue(part->scaleX);
        scaleYInput->setValue(part->scaleY);
    }
}

void TransformModule::apply() {
    engine::Entity* preview = editor->preview.target();
    engine::Entity* entity = preview ? preview : editor->selection.single();
    // With several entities selected there is no single target, so a change in the fields does
    // nothing.
    if (!entity)
        return;
    // A preview is turned and scaled but stays where it is; only a selected entity takes the typed
    // position.
    if (!preview)
        entity->setTo(xInput->value(), yInput->value());
    entity->setRotation(angleInput->value() * MathEx::DEG2RAD);
    if (auto* part = dynamic_cast<maps::MapEntity*>(entity)) {
        part->scaleX = scaleXInput->value();
        part->scaleY = scaleYInput->value();
    }
}

} // namespace ks::editors
