#include "platform/text/Fonts.h"

#include "platform/core/Files.h"

#include <filesystem>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

namespace ks::inline platform {
namespace {

constexpr const char* STORYBOOK = "Cardo";
constexpr const char* PLAIN = "DejaVu Sans";
constexpr const char* FIXED_WIDTH = "Liberation Mono";

constexpr std::pair<std::string_view, Typeface> TYPEFACES[] = {
    {PLAIN, {PLAIN}},
    {"Verdana", {PLAIN}},
    {"Arial", {PLAIN}},
    {"Arial Rounded MT Bold", {PLAIN, true}},
    {FIXED_WIDTH, {FIXED_WIDTH}},
    {"Courier New", {FIXED_WIDTH}},
};

/// Only the fonts beside the program count, so text measures alike on every machine. A program without baked data
/// falls back on the system's copies.
void useShippedFonts(PangoFontMap* map) {
    const std::filesystem::path folder = programFolder() / "data" / "fonts";
    if (!std::filesystem::is_directory(folder))
        return;
    FcConfig* config = FcConfigCreate();
    for (const auto& file : std::filesystem::directory_iterator(folder))
        FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.path().c_str()));
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), config);
    FcConfigDestroy(config);
}

PangoContext* makeTypesetter() {
    PangoFontMap* map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    useShippedFonts(map);
    PangoContext* context = pango_font_map_create_context(map);
    g_object_unref(map);

    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, false);
    pango_context_set_language(context, pango_language_from_string("en"));
    return context;
}

} // namespace

Typeface typefaceNamed(std::string_view font) {
    for (const auto& [name, typeface] : TYPEFACES)
        if (name == font)
            return typeface;
    return {STORYBOOK};
}

PangoContext* typesetter() {
    // Fonts never change and are slow to open, so they are kept for the life of the process.
    static PangoContext* const context = makeTypesetter();
    return context;
}

} // namespace ks::inline platform
