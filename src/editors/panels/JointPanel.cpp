/*
 * Offers the kinds of joint as buttons that switch on and off, each followed by its explanation. A
 * kind's index in KINDS is also the index of its button and the number kept in the panel memory,
 * so the three must stay in step. Clicks and the restored choice both go through choose, which
 * stores the kind, lights its button and updates the preview.
 */
#include "editors/panels/JointPanel.h"

#include "editors/Controls.h"
#include "editors/modules/TransformModule.h"
#include "editors/panels/PanelMemory.h"
#include "editors/scene/SceneEditor.h"
#include "platform/library/Library.h"
#include "platform/library/MovieClip.h"

namespace ks::editors {

namespace {

struct JointKind {
    const char* targetname;
    const char* caption;
    const char* icon;
    const char* explanation;
};

constexpr JointKind KINDS[] = {
    {"weld", "Weld Joint", "IconWeldJoint", "Welds two objects together permanently."},
    {"pivot", "Pivot Joint", "IconPivotJoint", "Allows both objects to freely rotate."},
    {"motor", "Motor Joint", "IconMotorJoint", "Spins one object at a constant rate."},
};

constexpr Point BUTTON_SIZE{90, 46};

} // namespace

void JointPanel::addChildren() {
    make<TransformModule>(*editor, this);
    addHint(this, "Choose a joint type.\nClick to place it.");
    addHint(this, "Place the joint over 2 objects to link them.\nPlace over 1 object to link to the world.");

    for (const JointKind& each : KINDS) {
        // The number of buttons made so far is the index of this kind: 0 for "weld", 1 for
        // "pivot". It is captured by value because `buttons` goes on growing.
        const auto toggle = [this, kind = static_cast<int>(buttons.size())] {
            // A click on the lit button turns it off. The stored kind is read at the click, since
            // it may have changed after the button was made.
            choose(kind == service<PanelMemory>().jointKind ? -1 : kind);
        };
        const auto button = make<PushButton>(this, 0, 0, each.caption, Callback<>{this, toggle});
        button->setIcon(Library::main().createClip(each.icon), PushButton::IconPlace::Above);
        button->setSize(BUTTON_SIZE.x, BUTTON_SIZE.y);
        buttons.push_back(button);
        addHint(this, each.explanation);
    }
    // Comes after the loop, so that the remembered button exists and can be lit.
    choose(service<PanelMemory>().jointKind);
}

void JointPanel::choose(int kind) {
    service<PanelMemory>().jointKind = kind;
    // No index equals -1, so that value unlights all the buttons.
    for (int index = 0; index < std::ssize(buttons); ++index)
        buttons[index]->setSelected(index == kind);
    if (kind < 0)
        editor->preview.removePreviewEntity();
    else
        editor->preview.setPreviewEntity("Joint", KINDS[kind].targetname);
}

} // namespace ks::editors
