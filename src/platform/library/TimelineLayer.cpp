/*
 * Builds and moves the child that one layer of a timeline describes. The constructor unpacks spans
 * and tracks from the record and keeps the rest of it for create, which makes the content, applies
 * name, blend mode, filters and mouse settings, and then poses the child for a frame. From then on
 * move carries the child from frame to frame through the same tracks. Pose and tracks share one
 * table that maps channel names to setters.
 */
#include "platform/library/TimelineLayer.h"

#include "platform/core/Error.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/library/Library.h"
#include "platform/library/MovieClip.h"
#include "platform/text/TextField.h"

#include <algorithm>
#include <fmt/format.h>

namespace ks::inline platform {
namespace {

// Reads the whole transform, changes one part and writes it back, so tracks for red and blue can
// run on one object without undoing each other.
template <double ColorTransform::*part>
void setColorPart(DisplayObject& object, double value) {
    ColorTransform colors = object.colorTransform();
    colors.*part = value;
    object.setColorTransform(colors);
}

// The names that poses and tracks may use. Every setter takes a double, so visible counts anything
// but 0 as true.
constexpr std::pair<std::string_view, TimelineLayer::Setter> CHANNELS[] = {
    {"x", [](DisplayObject& object, double value) { object.setX(value); }},
    {"y", [](DisplayObject& object, double value) { object.setY(value); }},
    {"scaleX", [](DisplayObject& object, double value) { object.setScaleX(value); }},
    {"scaleY", [](DisplayObject& object, double value) { object.setScaleY(value); }},
    {"rotation", [](DisplayObject& object, double value) { object.setRotation(value); }},
    {"alpha", [](DisplayObject& object, double value) { object.setAlpha(value); }},
    {"visible", [](DisplayObject& object, double value) { object.setVisible(value != 0); }},
    {"red", &setColorPart<&ColorTransform::redMultiplier>},
    {"green", &setColorPart<&ColorTransform::greenMultiplier>},
    {"blue", &setColorPart<&ColorTransform::blueMultiplier>},
    {"redOffset", &setColorPart<&ColorTransform::redOffset>},
    {"greenOffset", &setColorPart<&ColorTransform::greenOffset>},
    {"blueOffset", &setColorPart<&ColorTransform::blueOffset>},
};

// Rows of five for red, green, blue and alpha. The three colour rows are alike and their weights
// add up to 1, so white stays white while pure red, 255, becomes 76.5 in each channel. Alpha
// passes unchanged.
constexpr ColorMatrixFilter GREYSCALE{
    {0.3, 0.59, 0.11, 0, 0, 0.3, 0.59, 0.11, 0, 0, 0.3, 0.59, 0.11, 0, 0, 0, 0, 0, 1, 0}};

TimelineLayer::Setter setterOf(std::string_view channel) {
    for (const auto& [name, setter] : CHANNELS)
        if (name == channel)
            return setter;
    // Raised while a layer is constructed if the name is in a track, but not before create if it
    // is in the pose.
    throw ParseError(fmt::format("A clip animates the unknown property \"{}\".", channel));
}

Rgb colorOf(const Value& source) {
    return static_cast<Rgb>(source["color"].intOr(0));
}

Filter filterOf(const Value& source) {
    const std::string type = source["type"].toText();
    // One number serves both directions, so baked blurs are equally wide and high.
    const double blur = source["blur"].numberOr(0);
    if (type == "glow")
        return GlowFilter{.color = colorOf(source),
                          .alpha = source["alpha"].toNumber(),
                          .blurX = blur,
                          .blurY = blur,
                          .strength = source["strength"].toNumber(),
                          .inner = source["inner"].toBool(),
                          .knockout = source["knockout"].toBool()};
    if (type == "shadow")
        return DropShadowFilter{.distance = source["distance"].toNumber(),
                                .angle = source["angle"].toNumber(),
                                .color = colorOf(source),
                                .alpha = source["alpha"].toNumber(),
                                .blurX = blur,
                                .blurY = blur,
                                .strength = source["strength"].toNumber(),
                                .inner = source["inner"].toBool()};
    if (type == "blur")
        return BlurFilter{.blurX = blur, .blurY = blur};
    // Any type but the three above ends here.
    return GREYSCALE;
}

std::shared_ptr<DisplayObject> createTextField(const Value& source) {
    const std::string align = source["align"].toText();
    const auto field = make<TextField>();
    field->setFormat({.font = source["font"].toText(),
                      .size = source["size"].toNumber(),
                      .color = colorOf(source),
                      .bold = source["bold"].toBool(),
                      .italic = source["italic"].toBool(),
                      .align = align == "center"  ? TextAlign::Center
                               : align == "right" ? TextAlign::Right
                                                  : TextAlign::Left,
                      .leading = source["leading"].toNumber()});
    field->setSize(source["width"].toNumber(), source["height"].toNumber());

    const bool editable = source["editable"].toBool();
    const bool wraps = source["wrap"].toBool();
    field->setWordWrap(wraps);
    // Fixed text may hold line breaks even when it does not wrap. Only an editable field without
    // wrapping is kept to a single line.
    field->setMultiline(wraps || !editable);
    field->setEditable(editable);
    // Editing, selecting and the mouse go together, so fixed text lets clicks through to what lies
    // below.
    field->setSelectable(editable);
    field->setMouseEnabled(editable);
    field->setMaxChars(source["maxChars"].intOr(0));
    field->setShrinkToFit(source["fit"].toBool());
    if (source["html"].toBool())
        field->setHtmlText(source["words"].toText());
    else
        field->setText(source["words"].toText());
    return field;
}

std::shared_ptr<DisplayObject> createBitmap(const Picture& picture) {
    const auto bitmap = make<Bitmap>(picture.texture);
    // The corner places the texture relative to the child's origin, which pose and tracks then
    // move.
    bitmap->setOffset(picture.corner);
    bitmap->setHitsByAlpha(true);
    return bitmap;
}

// Drawn is Shape for a bare fill and MovieClip for one that needs a name or mouse settings; both
// offer graphics().
template <class Drawn>
std::shared_ptr<DisplayObject> createFill(const Value& source) {
    const auto drawn = make<Drawn>();
    drawn->graphics().beginFill(colorOf(source), source["alpha"].toNumber());
    drawn->graphics().drawRect(rectangleOf(source["box"]));
    drawn->graphics().endFill();
    return drawn;
}

} // namespace

Rectangle rectangleOf(const Value& list) {
    return {list[0].toNumber(), list[1].toNumber(), list[2].toNumber(), list[3].toNumber()};
}

TimelineLayer::TimelineLayer(Value description) : source(std::move(description)) {
    // A span is a pair of first and last frame, and a missing number counts as 1.
    for (const Value& span : source["spans"].items())
        spans.push_back({span[0].intOr(1), span[1].intOr(1)});
    for (const auto& [channel, track] : source["tracks"].members()) {
        // The setter is looked up once here, so that playing a frame needs no search by name.
        tracks.push_back({.set = setterOf(channel), .firstFrame = track["first"].intOr(1)});
        for (const Value& sample : track["samples"].items())
            tracks.back().samples.push_back(sample.toNumber());
    }
    // The samples now live in tracks, and the record need not hold them a second time. This must
    // wait until the loop over them is done.
    source.erase("tracks");
}

bool TimelineLayer::isPresent(int frame) const {
    // Both ends belong to a span: with 1 to 10 and 20 to 30, frames 10 and 20 are in and frame 15
    // is out.
    return spans.empty() ||
           std::ranges::any_of(spans, [frame](Span span) { return span.first <= frame && frame <= span.last; });
}

std::shared_ptr<DisplayObject> TimelineLayer::create(Library& library, int frame) const {
    const std::shared_ptr<DisplayObject> child = createContent(library);
    child->setName(source["name"].textOr(""));
    // A missing or unknown blend name gives Normal.
    child->setBlendMode(blendModeNamed(source["blend"].textOr("")).value_or(BlendMode::Normal));

    Filters filters;
    for (const Value& filter : source["filters"].items())
        filters.push_back(filterOf(filter));
    child->setFilters(std::move(filters));

    // The key's presence is what counts, not its value. A container must also shut out its
    // children, or they would still take the mouse.
    if (InteractiveObject* target = child->asInteractive(); target && source.has("ignoresMouse")) {
        target->setMouseEnabled(false);
        if (auto* container = dynamic_cast<DisplayObjectContainer*>(target))
            container->setMouseChildren(false);
    }

    // The pose comes before the tracks, so a channel that is in both ends with its value for this
    // frame.
    for (const auto& [channel, value] : source["pose"].members())
        setterOf(channel)(*child, value.toNumber());
    for (const Track& track : tracks)
        track.set(*child, track.at(frame));
    return child;
}

std::shared_ptr<DisplayObject> TimelineLayer::createContent(Library& library) const {
    // Only what code can find, or the mouse must pass through, needs to be more than a bare drawing.
    const bool isBare = !source.has("name") && !source.has("ignoresMouse");
    // The kinds are tried in a fixed order: text, fill, picture and last the symbol, which is what
    // remains when no other key is there.
    if (source.has("text"))
        return createTextField(source["text"]);
    if (source.has("fill"))
        return isBare ? createFill<Shape>(source["fill"]) : createFill<MovieClip>(source["fill"]);
    if (source.has("picture"))
        return createBitmap(library.picture(source["picture"].toText()));

    const std::string symbol = source["symbol"].toText();
    // A symbol that is a mere picture becomes a light Bitmap. One that is bound, named or closed
    // to the mouse has to be a real clip.
    if (isBare && library.hasPicture(symbol) && !library.isBound(symbol))
        return createBitmap(library.picture(symbol));

    const std::shared_ptr<MovieClip> clip = library.createClip(symbol);
    // The start may be a frame label or a frame number. Without either the clip stays as
    // createClip left it.
    if (const Value& start = source["start"]; start.isText())
        clip->gotoAndStop(start.toText());
    else if (start.isNumber())
        clip->gotoAndStop(start.intOr(1));
    return clip;
}

void TimelineLayer::move(DisplayObject& child, int fromFrame, int toFrame) const {
    for (const Track& track : tracks)
        if (const double value = track.at(toFrame); value != track.at(fromFrame))
            track.set(child, value);
}

double TimelineLayer::Track::at(int frame) const {
    // Frames outside the track take its nearest sample. With firstFrame 5 and samples 10, 20, 30,
    // frame 3 gives 10, frame 6 gives 20 and frame 99 gives 30.
    return samples[std::clamp(frame - firstFrame, 0, static_cast<int>(samples.size()) - 1)];
}

} // namespace ks::inline platform
