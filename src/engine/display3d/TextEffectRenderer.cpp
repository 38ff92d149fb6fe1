/*
 * Shows text in a field that hangs under a pivot sprite, offset by half its own size. The
 * inherited code moves, turns and fades the pivot, so the text stays centred on the effect. `show`
 * does the centring, so a box size read by `deserialize` takes full effect at the next `show`,
 * such as the one on activation.
 */
#include "engine/display3d/TextEffectRenderer.h"

#include "engine/dynamics/TextEffect.h"
#include "engine/views/View.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace ks::engine {
namespace {

void readColor(const Bundle& bundle, Rgb& color) {
    // Keeps the low 24 bits, so 0xFF3366CC becomes 0x3366CC. Without the key the colour stays as
    // it was.
    if (bundle.contains("color"))
        color = bundle.getInt("color") & 0xFFFFFF;
}

GlowFilter readGlow(const Bundle& bundle) {
    GlowFilter glow;
    readColor(bundle, glow.color);
    bundle.read("alpha", glow.alpha);
    // `blur` sets both axes and the later keys override it: `blur` 4 with `blurX` 8 gives 8 by 4.
    bundle.read("blur", glow.blurX);
    bundle.read("blur", glow.blurY);
    bundle.read("blurX", glow.blurX);
    bundle.read("blurY", glow.blurY);
    bundle.read("strength", glow.strength);
    bundle.read("quality", glow.quality);
    bundle.read("inner", glow.inner);
    bundle.read("knockout", glow.knockout);
    return glow;
}

} // namespace

TextEffectRenderer::TextEffectRenderer() : textField(make<TextField>()) {
    textField->setFormat({.align = TextAlign::Center});
    textField->setShrinkToFit(true);
    textField->setCenteredVertically(true);
    auto pivot = make<Sprite>();
    pivot->addChild(textField);
    setDisplayObject(pivot);
}

void TextEffectRenderer::activate() {
    EffectRenderer::activate();
    show(entity.as<TextEffect>() ? entity.as<TextEffect>()->text : textField->text());
}

void TextEffectRenderer::show(std::string_view text) {
    // Copied first, because `activate` may pass the field's own text.
    textField->setText(std::string(text));
    textField->setPosition(-textField->width() / 2, -textField->height() / 2);
}

void TextEffectRenderer::enterView(View& view) {
    EffectRenderer::enterView(view);
    // At a zoom of 2 the pivot is scaled to 0.5, and the two cancel out on screen.
    displayObject()->setScale(1 / view.camera->zoom);
}

void TextEffectRenderer::deserialize(const Bundle& bundle) {
    EffectRenderer::deserialize(bundle);
    // Scaling over the life would overwrite the scale that `enterView` sets.
    _scaling = false;
    // Starts from the present size, so a bundle may give one side alone.
    Point box{textField->width(), textField->height()};
    bundle.read("width", box.x);
    bundle.read("height", box.y);
    textField->setSize(box.x, box.y);

    TextFormat format = textField->format();
    bundle.read("fontName", format.font);
    bundle.read("fontSize", format.size);
    readColor(bundle, format.color);
    bundle.read("bold", format.bold);
    bundle.read("italic", format.italic);
    bundle.read("underline", format.underline);
    textField->setFormat(format);

    if (const auto glow = bundle.getBundle("glowFilter"))
        textField->setFilters({readGlow(*glow)});
}

} // namespace ks::engine
