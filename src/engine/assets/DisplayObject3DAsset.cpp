/*
 * Builds images and movie clips, or a 2D texture atlas, from a recipe that names other assets.
 * Acquiring only remembers the asset manager; the named assets are looked up at each creation, so
 * this one may load before them. For a display object, `collectTextures` gathers the frames,
 * `makeObject` picks the class, and `displayObjectFromBundle` then sets pivot, scale and blend
 * mode. A recipe that cannot be met yields an empty result, not an exception.
 */
#include "engine/assets/DisplayObject3DAsset.h"

#include "debug/Debug.h"
#include "engine/Kernel.h"
#include "engine/assets/TextureAsset.h"
#include "engine/assets/TextureAtlasAsset.h"
#include "engine/managers/AssetManager.h"
#include "platform/core/Numbers.h"
#include "platform/sprites/ImageClip.h"

#include <fmt/format.h>
#include <pugixml.hpp>

namespace ks::engine {
namespace {

using debug::Debug;

/// The items of the list named like the key with an "s", and then the key's own value.
std::vector<std::string> namesUnder(const Bundle& recipe, const std::string& key) {
    // With "assetKeys" holding b and c and "assetKey" holding a, the result is b, c, a. The order
    // matters: it becomes the frame order of a clip, and an image shows the first.
    const auto listed = recipe.strings(key + "s");
    std::vector<std::string> names(listed.begin(), listed.end());
    if (auto single = recipe.getString(key))
        names.push_back(std::move(*single));
    return names;
}

void reportMissingRegion(const std::string& region, const std::string& assetKey) {
    Debug::error(fmt::format("Atlas key '{}' is invalid and cannot be found on asset '{}'.", region, assetKey));
}

std::vector<Texture> regionTextures(const TextureAtlasAsset& atlas, const std::vector<std::string>& regions) {
    if (regions.empty())
        Debug::error(fmt::format("Asset '{}' requires 1 or more atlasKeys specified.", atlas.key()));
    std::vector<Texture> textures;
    for (const std::string& region : regions) {
        // All or nothing: one missing region discards the textures found so far, so a clip never
        // plays with gaps.
        if (!textures.emplace_back(atlas.getTexture(region))) {
            reportMissingRegion(region, atlas.key());
            return {};
        }
    }
    return textures;
}

// `textures` must not be empty, since an image takes the first; the caller checks this.
std::shared_ptr<Image> makeObject(const Bundle& recipe, std::vector<Texture> textures) {
    const auto type = recipe.getString("type");
    if (type == "image")
        return make<Image>(textures.front());
    if (type == "movieClip") {
        auto clip = make<ImageClip>(std::move(textures), recipe.contains("fps") ? recipe.getInt("fps") : 1);
        // Loops unless the recipe says otherwise.
        clip->setLoop(!recipe.contains("loop") || recipe.getBool("loop"));
        return clip;
    }
    Debug::error("Invalid type of displayObject specified.", type);
    return nullptr;
}

} // namespace

bool DisplayObject3DAsset::acquire(Kernel& kernel) {
    _assets = kernel.assetManager;
    return true;
}

std::shared_ptr<Image> DisplayObject3DAsset::create() {
    return loaded() && params() ? displayObjectFromBundle(*params()) : nullptr;
}

std::shared_ptr<Image> DisplayObject3DAsset::displayObjectFromBundle(const Bundle& recipe) {
    auto textures = collectTextures(recipe);
    auto object = textures.empty() ? nullptr : makeObject(recipe, std::move(textures));
    if (!object)
        return nullptr;
    // Without an "offset" the object turns and scales about its middle.
    if (Point pivot; recipe.read("offset", pivot))
        object->setPivot(pivot);
    else
        object->centrePivot();
    if (Point scale{1, 1}; recipe.read("scale", scale))
        object->setScale(scale.x, scale.y);
    if (const auto name = recipe.getString("blendMode"))
        object->setBlendMode(blendModeNamed(*name).value_or(BlendMode::Normal));
    return object;
}

std::vector<Texture> DisplayObject3DAsset::collectTextures(const Bundle& recipe) const {
    const auto keys = namesUnder(recipe, "assetKey");
    // Only a single key can name an atlas. Among several keys, each must be a `TextureAsset`, and
    // an atlas there is reported as unsupported.
    if (const auto atlas = keys.size() == 1 ? _assets->findAs<TextureAtlasAsset>(keys.front()) : nullptr)
        return regionTextures(*atlas, namesUnder(recipe, "atlasKey"));

    std::vector<Texture> textures;
    for (const std::string& key : keys) {
        const auto image = _assets->findAs<TextureAsset>(key);
        if (!image) {
            reportUnsupportedAsset(key);
            return {};
        }
        // An asset without a texture is skipped, whereas one that is not found ends the whole
        // collection.
        if (image->texture)
            textures.push_back(image->texture);
    }
    return textures;
}

std::optional<TextureAtlas> DisplayObject3DAsset::createTextureAtlas2D() {
    if (!loaded() || !params())
        return std::nullopt;
    const auto keys = namesUnder(*params(), "assetKey");
    // The 2D atlas has one source picture, so several keys cannot be served.
    if (keys.size() != 1)
        return std::nullopt;
    const auto source = _assets->findAs<TextureAtlasAsset>(keys.front());
    if (!source)
        reportUnsupportedAsset(keys.front());
    const auto regions = namesUnder(*params(), "atlasKey");
    if (!source || regions.empty())
        return std::nullopt;

    TextureAtlas atlas(game::SpriteSheet(source->bitmapData), 1);
    if (source->atlasXML)
        atlas.fromSubTextureXML(source->atlasXML->root());
    Point pivot;
    if (!params()->read("offset", pivot)) {
        const auto rect = atlas.getFrameRect(regions.front());
        if (!rect) {
            reportMissingRegion(regions.front(), keys.front());
            return std::nullopt;
        }
        // Without an "offset" the first region sets the pivot for the whole atlas: 64 by 48 gives
        // (32, 24).
        pivot = {rect->width / 2, rect->height / 2};
    }
    // Negated, because the offset shifts the picture until its pivot lies on the origin; (32, 24)
    // becomes (-32, -24).
    atlas.setOffset(toInt32(-pivot.x), toInt32(-pivot.y));
    atlas.setFrame(regions.front());
    return atlas;
}

} // namespace ks::engine
