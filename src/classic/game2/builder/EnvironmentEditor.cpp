/*
 * Lets the player swap the castle's background layers through texture buttons, a time slider and
 * weather toggles. Clicks and slider moves end in `choose`, which hands a code to the castle and
 * then redraws the controls from what the castle now holds. Because the panel has no copy of the
 * choice, an imported castle needs only `showLayers` to be shown correctly.
 */
#include "classic/game2/builder/EnvironmentEditor.h"

#include "classic/game2/builder/Editor.h"
#include "classic/game2/builder/controls/Controls.h"
#include "classic/game2/builder/controls/EditorScrollBar.h"

#include <algorithm>
#include <fmt/format.h>

namespace ks::classic::game2 {
namespace {

using EM = EnvironmentMaterial;

// One row of texture buttons. The codes and names run in step, and `chosen` points to the field of
// `Landscape` that holds the row's present code.
struct TextureRow {
    char letter;
    const EM::List<8>& codes;
    const EM::List<8>& names;
    std::string Landscape::*chosen;

    // Row 't' with index 2 gives "textures_mc.t2_btn".
    std::string button(std::size_t index) const { return fmt::format("textures_mc.{}{}_btn", letter, index); }
};

constexpr TextureRow TEXTURE_ROWS[] = {{'t', EM::terrainMaterials, EM::terrainNames, &Landscape::terrain},
                                       {'m', EM::middleMaterials, EM::middleNames, &Landscape::middle},
                                       {'b', EM::backMaterials, EM::backNames, &Landscape::back}};

struct WeatherToggle {
    std::string_view code, button, box, rollOver;
};

constexpr WeatherToggle WEATHER_TOGGLES[] = {
    {EM::WEATHER_RAIN, "toggleRain_btn", "toggleRainBox_mc", "Toggle Rain"},
    {EM::WEATHER_SNOW, "toggleSnow_btn", "toggleSnowBox_mc", "Toggle Snow"},
    {EM::WEATHER_CLOUDY, "toggleClouds_btn", "toggleCloudsBox_mc", "Toggle Clouds"}};

} // namespace

void EnvironmentEditor::init() {
    for (const TextureRow& row : TEXTURE_ROWS)
        for (std::size_t i = 0; i < row.codes.size(); ++i)
            wireButton(row.button(i), row.names[i], {this, [this, code = row.codes[i]] { choose(code); }});
    EditorScrollBar::install(clip("textures_mc"), *this);

    // The slider's range is the indices of `timeMaterials`, so its value picks the code directly.
    const auto chooseTime = [this] { choose(EM::timeMaterials[toUint32(timeOfDay->value())]); };
    timeOfDay = installSlider(*clip("timeOfDay_mc"), {0, EM::timeMaterials.size() - 1}, 0, {this, chooseTime});
    edit.addButtonRollOver(child("timeOfDay_mc"), "Change Time of Day");

    for (const WeatherToggle& toggle : WEATHER_TOGGLES)
        wireButton(toggle.button, toggle.rollOver, {this, [this, code = toggle.code] { toggleWeather(code); }});
    // Comes last because it sets the slider, which must exist by then.
    showLayers();
}

void EnvironmentEditor::update() {
    edit.editorCursor().setTo(EditorCursor::NORMAL);
}

void EnvironmentEditor::choose(std::string_view code) {
    edit.castle().swapBackgroundLayer(code);
    showLayers();
}

// Weather is a single layer, so choosing snow replaces rain, and pressing the toggle that is
// already ticked goes back to clear weather.
void EnvironmentEditor::toggleWeather(std::string_view code) {
    choose(edit.castle().backgroundLayers().weather == code ? EM::WEATHER_CLEAR : code);
}

void EnvironmentEditor::showLayers() {
    const Landscape& layers = edit.castle().backgroundLayers();
    for (const TextureRow& row : TEXTURE_ROWS)
        for (std::size_t i = 0; i < row.codes.size(); ++i)
            markButton(*clip(row.button(i)), row.codes[i] == layers.*row.chosen);

    // The lookup relies on `layers.time` being one of `timeMaterials`, since the resulting index
    // also picks the caption from `timeNames`.
    const auto time =
        static_cast<std::size_t>(std::ranges::find(EM::timeMaterials, layers.time) - EM::timeMaterials.begin());
    timeOfDay->setValue(static_cast<double>(time));
    setFieldText("timeOfDay_txt", EM::timeNames[time]);

    for (const WeatherToggle& toggle : WEATHER_TOGGLES)
        tickBox(*clip(toggle.box), toggle.code == layers.weather);
}

} // namespace ks::classic::game2
