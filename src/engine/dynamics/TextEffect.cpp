/*
 * Declares `text` as a property that prototypes can set, and gives the effect a
 * `TextEffectRenderer`.
 */
#include "engine/dynamics/TextEffect.h"

#include "engine/display3d/TextEffectRenderer.h"
#include "engine/dynamics/MetaData.h"

namespace ks::engine {

void TextEffect::defineClass() {
    MetaData::beginEntityDef<TextEffect, Effect>().definePrototypeProperty("text", &TextEffect::text);
}

void TextEffect::createRenderers() {
    setRenderer(make<TextEffectRenderer>());
}

} // namespace ks::engine
