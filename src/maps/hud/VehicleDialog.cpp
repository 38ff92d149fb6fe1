/*
 * Runs the workshop dialog as a chain of timed steps. With a new part, `show` opens the back, then
 * `presentPart` displays the part alone, `startFitting` swaps it for the vehicle, and `fitPart`
 * plays the fitting and offers the button. Without one, the vehicle appears at once with all its
 * parts. Each step is started by the end of a tween, by the back's opening or by a timed call, so
 * the order rests on those callbacks.
 */
#include "maps/hud/VehicleDialog.h"

#include "maps/hud/PanelText.h"
#include "platform/display/InputEvents.h"
#include "platform/library/Library.h"
#include "platform/tween/Tweener.h"
#include "sound/SoundEngine.h"
#include "ui/dialogs/DialogBack.h"
#include "utils/Caller.h"

namespace ks::maps {
namespace {

constexpr double WIDTH = 630;
constexpr double HEIGHT = 415;
constexpr double CONTENT_WIDTH = 590;
constexpr Point EXHIBIT{295, 220};
constexpr Rgb TITLE_COLOR = 0x20384D;
constexpr double NEW_PART_TITLE_SIZE = 50;
constexpr double NEW_PART_TITLE_TOP = 13;
constexpr double WORKSHOP_TITLE_SIZE = 30;

constexpr Seconds OPENING_TIME = 0.3;
constexpr Seconds GROWING_TIME = 0.5;
/// Of each fade and shrink, and of the pauses between them.
constexpr Seconds BEAT = 0.2;
constexpr Millis PRESENTATION_TIME = 3000;

} // namespace

// The parameter has been moved from by the time `_level` is set, so the count is read through
// `this->options`. A count below 1 becomes 1.
VehicleDialog::VehicleDialog(DisplayObjectContainer* parent, Options options)
    : Component(parent), options(std::move(options)), _level(std::max(this->options.partNumber, 1)) {}

void VehicleDialog::addChildren() {
    setSize(WIDTH, HEIGHT);
    Library& library = Library::main();
    _back = addChild(make<ui::DialogBack>("BlueDialogBack600x400"));
    _title = addLabel(_back->holder(), NEW_PART_TITLE_SIZE, "NEW PART UNLOCKED", TITLE_COLOR);
    _part = _back->holder().addChild(library.createClip(options.partGraphic));
    _vehicle = _back->holder().addChild(library.createClip(options.vehicleGraphic));
    _continue = addChild(library.createClip("WinContinueBtn"));

    _part->setName("part_mc");
    _vehicle->setName("vehicle_mc");
    _continue->setName("continue_btn");
    _part->setVisible(false);
    _vehicle->setVisible(false);
    if (options.onClose)
        _continue->addEventListener(MouseEvent::CLICK, options.onClose);
}

void VehicleDialog::draw() {
    _back->setX((WIDTH - _back->width()) / 2);
    _back->setHeight(HEIGHT);
    _part->setPosition(EXHIBIT);
    _vehicle->setPosition(EXHIBIT);
    // The button straddles the lower edge, with half its height below the dialog.
    _continue->setPosition((WIDTH - _continue->width()) / 2, HEIGHT - _continue->height() / 2);
}

void VehicleDialog::show() {
    sound::SoundEngine::play("DialogBoxOpen");
    _continue->setVisible(false);
    if (options.newPart) {
        _title->setPosition((CONTENT_WIDTH - _title->width()) / 2, NEW_PART_TITLE_TOP);
        _back->open({this, &VehicleDialog::presentPart}, OPENING_TIME);
    } else {
        showWorkshopTitle();
        _vehicle->setVisible(true);
        _vehicle->gotoAndStop("part" + std::to_string(partNumber()));
        // With nothing to present, the button fades in over 0.1 seconds as soon as the back is
        // open.
        _back->open({this, [this] { offerContinue(BEAT / 2, 0); }}, OPENING_TIME);
    }
}

void VehicleDialog::unshow(const Callback<>& onDone) {
    // Hidden first, so that it cannot be clicked again while the dialog closes.
    _continue->setVisible(false);
    _back->closeAudibly(onDone);
}

void VehicleDialog::showWorkshopTitle() {
    _title->setFontSize(WORKSHOP_TITLE_SIZE);
    _title->setText("The Workshop");
    _title->setPosition(5, 0);
}

void VehicleDialog::presentPart() {
    _part->setVisible(true);
    _part->gotoAndStop(partNumber());
    _part->setScale(0);
    Tweener::main().to(_part, GROWING_TIME, {.scale = 1}, {.ease = Ease::quadOut});
    // The three seconds include the half second in which the part grows.
    utils::Caller::addCall(PRESENTATION_TIME, {this, &VehicleDialog::startFitting});
}

void VehicleDialog::startFitting() {
    Tweener& tweener = Tweener::main();
    tweener.to(_title, BEAT, {.alpha = 0}, {.ease = Ease::linear});
    tweener.to(_part, BEAT, {.scale = 0},
               {.ease = Ease::quadOut, .onComplete = {this, &VehicleDialog::handlePartGone}});

    _vehicle->setVisible(true);
    // The vehicle first appears without the new part: for part 3 it stops at "part2", and
    // `fitPart` then plays from "get3". For part 1 this needs the label "part0".
    _vehicle->gotoAndStop("part" + std::to_string(partNumber() - 1));
    _vehicle->setScale(0);
    // The delay equals the part's shrinking time, so the vehicle starts to grow as the part
    // vanishes. The fitting begins 0.7 seconds after this step starts.
    tweener.to(_vehicle, GROWING_TIME, {.scale = 1},
               {.delay = BEAT, .ease = Ease::quadOut, .onComplete = {this, &VehicleDialog::fitPart}});
}

void VehicleDialog::handlePartGone() {
    _part->setVisible(false);
    // The title has faded out over the same beat as the part shrank, so its text, size and place
    // change unseen.
    showWorkshopTitle();
    Tweener::main().to(_title, BEAT, {.alpha = 1}, {.delay = BEAT, .ease = Ease::linear});
}

void VehicleDialog::fitPart() {
    _vehicle->gotoAndPlay("get" + std::to_string(partNumber()));
    offerContinue(BEAT, BEAT);
}

void VehicleDialog::offerContinue(Seconds fadeTime, Seconds delay) {
    // It stays hidden through the delay, so that it cannot be clicked unseen.
    _continue->setAlpha(0);
    Tweener::main().to(
        _continue, fadeTime, {.alpha = 1},
        {.delay = delay, .ease = Ease::linear, .onStart = {this, [this] { _continue->setVisible(true); }}});
}

} // namespace ks::maps
