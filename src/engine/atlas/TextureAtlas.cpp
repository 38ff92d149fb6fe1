/*
 * Keeps frames by label and sequences as lists of labels, and draws the current frame into a
 * bitmap. `currentFrame` decides what that is, the single `_frame` or the label at the sequence's
 * index, and both `draw` and `stepSequence` go through it. `update` turns elapsed time into steps.
 * Read the descriptors before adding animations, because a stop is marked on the frame itself.
 */
#include "engine/atlas/TextureAtlas.h"

#include "platform/core/Error.h"

#include <fmt/format.h>
#include <pugixml.hpp>

namespace ks::engine {

void TextureAtlas::fromXML(pugi::xml_node descriptor) {
    readSprites(descriptor, _frames);
}

void TextureAtlas::fromSubTextureXML(pugi::xml_node descriptor) {
    readSubTextures(descriptor, _frames);
}

void TextureAtlas::setFrame(std::string_view label) {
    _sequence.reset();
    if (_frames.contains(label))
        _frame = label;
}

void TextureAtlas::addAnimation(std::string_view name, std::vector<std::string> labels, bool loop) {
    if (_sequences.contains(name))
        throw ArgumentError(fmt::format("An animation of name '{}' already exists.", name));
    // `end()` stands for each case with nothing to mark: a looping sequence, an empty one, or a
    // last label without a frame.
    if (const auto last = loop || labels.empty() ? _frames.end() : _frames.find(labels.back()); last != _frames.end())
        last->second.isStop = true;
    _sequences.emplace(name, Sequence{std::move(labels)});
}

void TextureAtlas::playAnimation(std::string_view name, int index, bool seekOnly) {
    _frame.reset();
    const auto found = _sequences.find(name);
    if (found == _sequences.end())
        throw ArgumentError(fmt::format("An animation of name '{}' does not exist.", name));
    _stopped = false;
    // Compared before `_sequence` is overwritten; afterwards every seek would seem to be within
    // the sequence already playing.
    const bool checked = !seekOnly || _sequence != name;
    _sequence = name;
    Sequence& sequence = found->second;
    if (checked && (index < 0 || index >= std::ssize(sequence.labels)))
        throw RangeError(fmt::format("Index {} out of range {}.", index, sequence.labels.size()));
    sequence.frameIndex = index;
}

void TextureAtlas::update(Millis dt) {
    // Whole milliseconds per step: 24 fps gives 41 at speed 1 and 20 at speed 2.
    const Millis step = std::trunc(MILLIS_PER_SECOND / (fps * speed));
    // A rate above 1000 truncates to a step of 0, which would keep the loop below from ending. The
    // negated comparison rejects NaN as well.
    if (_stopped || !_sequence || !(step > 0))
        return;
    // Time short of a step is carried over: from 0, with a step of 41, an update of 100 steps
    // twice and keeps 18.
    for (_elapsed += std::trunc(dt); _elapsed >= step && !_stopped; _elapsed -= step)
        stepSequence();
}

void TextureAtlas::stepSequence() {
    const auto label = currentFrame();
    const auto frame = label ? _frames.find(*label) : _frames.end();
    if (frame == _frames.end())
        return;
    // A stop frame is noticed on the step that would leave it. The index stays there, so the frame
    // remains shown until `playAnimation` clears `_stopped`.
    _stopped = frame->second.isStop;
    if (_stopped)
        return;
    Sequence& sequence = _sequences.at(*_sequence);
    const int count = static_cast<int>(sequence.labels.size());
    // Adding `count - 1` goes back by one without a negative remainder: from index 0 of 5, (0 + 4)
    // % 5 is 4. `count` is not 0, since a label was found above.
    sequence.frameIndex = (sequence.frameIndex + (reversed ? count - 1 : 1)) % count;
}

std::optional<std::string> TextureAtlas::currentFrame() const {
    if (!_sequence)
        return _frame;
    const auto& [labels, index] = _sequences.at(*_sequence);
    // The index can lie outside the labels after an unchecked seek, and then no frame is current.
    return index >= 0 && index < std::ssize(labels) ? std::optional(labels[index]) : std::nullopt;
}

std::optional<Rectangle> TextureAtlas::currentFrameRect() const {
    const auto label = currentFrame();
    return label ? getFrameRect(*label) : std::nullopt;
}

std::optional<Rectangle> TextureAtlas::getFrameRect(std::string_view label) const {
    const auto found = _frames.find(label);
    return found == _frames.end() ? std::nullopt : std::optional(found->second.rect);
}

void TextureAtlas::draw(BitmapData& target) const {
    if (const auto label = currentFrame())
        drawFrame(target, *label);
}

// Throws for an unknown label, so `draw` throws too when a sequence names a frame that no
// descriptor supplied.
void TextureAtlas::drawFrame(BitmapData& target, std::string_view label) const {
    const auto found = _frames.find(label);
    if (found == _frames.end())
        throw ArgumentError(fmt::format("Frame '{}' does not exist.", label));
    const AtlasFrame& frame = found->second;
    _sheet.drawRect(target, frame.offset + Point{1.0 * x + offsetX, 1.0 * y + offsetY}, frame.rect, mergeAlpha);
}

void TextureAtlas::setTo(int newX, int newY) {
    x = newX;
    y = newY;
}

void TextureAtlas::setOffset(int newX, int newY) {
    offsetX = newX;
    offsetY = newY;
}

} // namespace ks::engine
