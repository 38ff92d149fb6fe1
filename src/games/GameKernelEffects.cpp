/*
 * Plays the effects, score texts and sounds of a level and draws physics bodies for debugging.
 * Effects and scores come to nothing in a headless kernel, while sound records are still resolved
 * there. An effect is made first, then placed, and added last.
 */
#include "common/Global.h"
#include "common/Settings.h"
#include "engine/display3d/TextEffectRenderer.h"
#include "engine/dynamics/TextEffect.h"
#include "engine/views3d/GpuView.h"
#include "games/GameKernel.h"
#include "games/common/LevelSounds.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "shapes/Polygon.h"
#include "sound/SoundEngine.h"

namespace ks::games {

using common::Global;
using engine::Effect;
using sound::SoundEngine;

namespace {

constexpr Seconds STOP_FADE = 0.2;
constexpr uint32_t SLEEPING_COLOUR = 0xFFFF00;
constexpr uint32_t AWAKE_COLOUR = 0x00FF00;
constexpr uint32_t CONTACT_COLOUR = 0xFF0000;
constexpr double CONTACT_RADIUS = 2;

// A record without a "targetname" compares unequal to both names, so it does not count as blood.
bool isBlood(const Bundle& record) {
    const auto name = record.getString("targetname");
    return name == "blood_splatter" || name == "characterDeath";
}

} // namespace

bool GameKernel::limitsEffects() {
    return Global::settings().limitEffects;
}

// The settings are checked before anything is made, so a suppressed effect costs no entity. The
// null check below covers a headless kernel and a record that lacks one of its names.
void GameKernel::playEffectAt(const Bundle& record, Point position, double angle) {
    if (limitsEffects() || (Global::settings().disableBlood && isBlood(record)))
        return;
    if (const auto effect = prepareEffect(record)) {
        effect->setTo(position.x, position.y);
        effect->setRotation(angle);
        entityManager->add(effect);
    }
}

void GameKernel::playEffectsAt(const Records& records, Point position, double angle) {
    for (const auto& record : each(records))
        playEffectAt(*record, position, angle);
}

void GameKernel::showScore(std::string_view style, double amount, Point position) {
    if (headless)
        return;
    const auto effect = entityManager->create<engine::TextEffect>(style, true, false);
    effect->text = numberText(amount);
    effect->setTo(position.x, position.y);
    entityManager->add(effect);
}

void GameKernel::prepareScores(std::span<const ShownScore> scores) {
    if (headless)
        return;
    for (const auto& [style, amount] : scores) {
        const auto effect = entityManager->create<engine::TextEffect>(style, true, false);
        // A style whose effect has no text renderer is passed over, and the others are still
        // readied.
        auto* renderer = effect ? dynamic_cast<engine::TextEffectRenderer*>(effect->renderer()) : nullptr;
        if (!renderer)
            continue;
        // The effect is never added to the kernel, so its text goes straight to the renderer.
        renderer->show(numberText(amount));
        Stage::current().drawAhead(renderer->textField);
        // Keeping the effect here keeps its text field alive until tearDown destroys it.
        scoresAhead.push_back(effect);
    }
}

void GameKernel::playSound(const Bundle& record) {
    auto name = record.getString("name");
    if (!name)
        return;
    // The variant is drawn even when the kernel is headless. A solver and a played level thus take
    // the same numbers from rand, and skipping the draw in one of them would shift every later
    // result. "Bomb" with a range from 1 to 3 may become "Bomb2".
    if (const auto variants = variantsOf(record))
        *name += std::to_string(rand.nextIntRange(variants->first, variants->last));
    SoundEngine::play(*name, soundOptionsOf(record));
}

void GameKernel::playSounds(const Records& records) {
    for (const auto& record : each(records))
        playSound(*record);
}

// Which variant was drawn is not remembered, so a record with a range fades out each name that
// soundNamesOf gives for it. A record without a name or a range takes the plain way.
void GameKernel::stopSound(const Bundle& record) {
    if (!record.getString("name") || !variantsOf(record))
        return fadeOutSound(record, STOP_FADE);
    // Beyond the variants that it names, a range from outside names no sound there is.
    for (const std::string& name : soundNamesOf(record))
        SoundEngine::fadeOut(name, STOP_FADE);
}

void GameKernel::stopSounds(const Records& records) {
    for (const auto& record : each(records))
        stopSound(*record);
}

// Sleeping bodies are drawn yellow, awake ones green and contact points red. The drawing is added
// to the view's display list layer, and nothing here clears what was drawn before.
void GameKernel::drawBody(engine::View& view, const physics::Body& body, bool shapes, bool contacts) const {
    auto* gpuView = dynamic_cast<engine::GpuView*>(&view);
    if (!gpuView)
        return;
    Graphics& graphics = gpuView->displayListLayer->graphics();
    if (shapes) {
        const uint32_t colour = body.isSleeping() ? SLEEPING_COLOUR : AWAKE_COLOUR;
        graphics.lineStyle(1, colour);
        for (const physics::Shape& shape : body.shapes()) {
            graphics.beginFill(colour, 0.5);
            if (shape.isCircle()) {
                // A circle's centre is stored relative to its body and has to be converted,
                // whereas outlineAt is given the position and rotation itself.
                const Point centre = body.localToWorld(shape.centre);
                graphics.drawCircle(centre.x, centre.y, shape.radius);
            } else {
                shapes::Polygon(shape.outlineAt(body.position(), body.rotation())).draw(graphics);
            }
            graphics.endFill();
        }
    }
    if (contacts) {
        // The outline style set for the shapes would otherwise carry over to the contact dots.
        graphics.noLine();
        for (const physics::Arbiter& arbiter : body.arbiters()) {
            for (const physics::Contact& contact : arbiter.contacts()) {
                graphics.beginFill(CONTACT_COLOUR);
                graphics.drawCircle(contact.position.x, contact.position.y, CONTACT_RADIUS);
                graphics.endFill();
            }
        }
    }
}

void GameKernel::drawBodies(engine::View& view, bool shapes, bool contacts) const {
    for (const physics::Body* body : space.bodies())
        drawBody(view, *body, shapes, contacts);
}

} // namespace ks::games
