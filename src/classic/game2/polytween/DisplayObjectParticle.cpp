/*
 * Draws a particle as a display object, whose look, size and first frame are chosen from the
 * ranges in ParticleInit. create makes the object or takes up the one that reset left, update
 * refreshes the bounding box, and render moves the object to the particle's place. Setters by name
 * change single properties while it lives. The random draws come from the base class, so its
 * create runs first.
 */
#include "classic/game2/polytween/DisplayObjectParticle.h"

#include "classic/game2/polytween/Particle.h"
#include "classic/game2/polytween/Random.h"
#include "platform/core/Numbers.h"
#include "platform/library/MovieClip.h"

#include <algorithm>
#include <cmath>

namespace ks::classic::game2::polytween {
namespace {

/// One of `count` places, each as likely, for a draw from 0 to 1.
int pick(double draw, int count) {
    // With 4 places a draw of 0.5 gives 2. A draw of exactly 1 would give 4, one too many, and is
    // held at 3.
    return std::min(toInt32(draw * count), count - 1);
}

/// The place `draw` from `value` - `range` across twice the range. A range of 0 or NaN leaves the value.
double around(double value, double range, double draw) {
    // For a value of 10 and a range of 2, a draw of 0.75 gives 8 + 0.75 * 4 = 11.
    return range == 0 || std::isnan(range) ? value : (value - range) + draw * (2 * range);
}

} // namespace

void DisplayObjectParticle::destroy() {
    ParticleRenderer::destroy();
    // clip is a plain pointer into displayObject, so the two are cleared together.
    clip = nullptr;
    displayObject.reset();
}

// The display object is kept for the next use, so what the last particle did to it is undone here.
// Only destroy lets it go.
void DisplayObjectParticle::reset() {
    ParticleRenderer::reset();
    if (clip)
        clip->gotoAndStop(1);
    if (displayObject) {
        place();
        displayObject->setScale(1);
        displayObject->setFilters({});
        displayObject->setBlendMode(BlendMode::Normal);
    }
    tintColour = 0xFFFFFFFF;
    tintStrength = 0;
    randomFrame = killOnLastFrame = false;
}

void DisplayObjectParticle::create(const ParticleInit& init, std::shared_ptr<Particle> particle, Random& random) {
    ParticleRenderer::create(init, particle, random);
    // A reused particle keeps its object, so the draw among the classes is made only when there is
    // none.
    if (!displayObject) {
        const auto& classes = init.displayObjectClasses;
        if (init.displayObjectClass)
            displayObject = init.displayObjectClass();
        else if (!classes.empty())
            displayObject = classes[pick(rand1, static_cast<int>(classes.size()))]();
        // Null for an object without frames, which then skips the frame handling.
        clip = dynamic_cast<MovieClip*>(displayObject.get());
    }
    if (!displayObject)
        return;

    if (auto* container = dynamic_cast<DisplayObjectContainer*>(displayObject.get())) {
        container->setMouseEnabled(init.mouseEnabled);
        container->setMouseChildren(init.mouseChildren);
    }
    if (clip)
        startClip(init);
    applyLook(init);
    applySize(init);
    place();
    // The clip's last frame is to end this particle, as render watches for, and its life must not
    // run out earlier.
    if (killOnLastFrame)
        particle->life = ENDLESS;
}

void DisplayObjectParticle::startClip(const ParticleInit& init) {
    killOnLastFrame = init.killOnLastFrame;
    randomFrame = init.randomFrame;
    // Frames count from 1: a draw of 0.5 in a clip of 10 frames gives 1 + 5 = 6.
    const int frame = randomFrame ? 1 + pick(rand1, clip->totalFrames()) : 1;
    if (init.isNotAnimation)
        clip->gotoAndStop(frame);
    else
        clip->gotoAndPlay(frame);
}

void DisplayObjectParticle::applyLook(const ParticleInit& init) {
    tintColour = init.tint;
    // Tint, alpha and scale share the draw rand1, so a particle high in one range is equally high
    // in the others.
    tintStrength = around(init.tintAmount, init.tintAmountRange, rand1);
    applyTint();
    // Follows the tint, whose colour transform carries an alpha as well.
    displayObject->setAlpha(around(init.alpha, init.alphaRange, rand1));
    if (!init.filters.empty())
        displayObject->setFilters(init.filters);
    if (init.blendMode)
        displayObject->setBlendMode(*init.blendMode);
    displayObject->setCacheAsBitmap(init.cacheAsBitmap);
}

void DisplayObjectParticle::applySize(const ParticleInit& init) {
    // A NaN scale means that the axes are set apart, and the second draw lets their stretch vary
    // independently. Width and height come last, so they win over the scale; NaN leaves them as
    // scaled.
    if (std::isnan(init.scale)) {
        displayObject->setScaleX(around(init.scaleX, init.scaleXRange, rand1));
        displayObject->setScaleY(around(init.scaleY, init.scaleYRange, rand2));
    } else {
        displayObject->setScale(around(init.scale, init.scaleRange, rand1));
    }
    if (!std::isnan(init.width))
        displayObject->setWidth(around(init.width, init.widthRange, rand1));
    if (!std::isnan(init.height))
        displayObject->setHeight(around(init.height, init.heightRange, rand1));
}

void DisplayObjectParticle::update(Ms now, double dt, double fixedDt) {
    ParticleRenderer::update(now, dt, fixedDt);
    if (!displayObject)
        return;
    const double w = width(), h = height();
    // The box is centred on the particle: at x 100 with a width of 20 its left edge is at 90.
    box = {x() - w / 2, y() - h / 2, w, h};
}

void DisplayObjectParticle::render() {
    ParticleRenderer::render();
    if (!displayObject)
        return;
    place();
    // The check for isActive keeps a particle that has already ended from being killed again.
    if (killOnLastFrame && clip && clip->currentFrame() == clip->totalFrames() && particle()->isActive)
        particle()->kill();
}

void DisplayObjectParticle::place() {
    displayObject->setPosition(x(), y());
    displayObject->setRotation(rotation());
}

// The tint and its amount are stored even without a display object; the other names need one.
// Unknown names are ignored.
void DisplayObjectParticle::setProperty(std::string_view name, double value) {
    if (name == "tint") {
        tintColour = toUint32(value);
        applyTint();
    } else if (name == "tintAmount") {
        tintStrength = value;
        applyTint();
    } else if (!displayObject) {
        return;
    } else if (name == "alpha") {
        displayObject->setAlpha(value);
    } else if (name == "scale") {
        displayObject->setScale(value);
    } else if (name == "scaleX") {
        displayObject->setScaleX(value);
    } else if (name == "scaleY") {
        displayObject->setScaleY(value);
    } else if (name == "width") {
        displayObject->setWidth(value);
    } else if (name == "height") {
        displayObject->setHeight(value);
    } else if (name == "redTint") {
        setTintChannel(16, value);
    } else if (name == "greenTint") {
        setTintChannel(8, value);
    } else if (name == "blueTint") {
        setTintChannel(0, value);
    }
}

void DisplayObjectParticle::setTintChannel(int shift, double level) {
    if (tintStrength == 0)
        return;
    // Clears one byte and puts the level there, dropping the top byte. For 0xFF336699, a green
    // level of 0x10 gives 0x330099 + 0x1000 = 0x331099. The level has to stay within 0 to 255, or
    // it carries into the next channel.
    tintColour = (tintColour & 0xFFFFFF & ~(0xFFu << shift)) + (toUint32(level) << shift);
    applyTint();
}

void DisplayObjectParticle::applyTint() {
    if (!displayObject || tintStrength == 0)
        return;
    // The tint is mixed with the object's own colour. At a strength of 0.25, a red of 200 under a
    // red tint of 100 becomes 200 * 0.75 + 100 * 0.25 = 175.
    const double kept = 1 - tintStrength;
    displayObject->setColorTransform(
        {kept, kept, kept, alpha(), redTint() * tintStrength, greenTint() * tintStrength, blueTint() * tintStrength});
}

} // namespace ks::classic::game2::polytween
