/*
 * Makes the thumbnails of catalogue items, either from a library symbol or from an entity's
 * prototype. Nothing is drawn until an icon is added to the stage; showPicture then calls the
 * createPicture of its class, scales and turns the result, and centres it in a square. Without a
 * picture the icon stays empty, but the resize event is still sent.
 */
#include "editors/panels/Icons.h"

#include "engine/Kernel.h"
#include "engine/assets/BitmapDataAsset.h"
#include "engine/assets/DisplayObject3DAsset.h"
#include "engine/managers/AssetManager.h"
#include "engine/managers/PrototypeManager.h"
#include "platform/core/Numbers.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"
#include "platform/library/Library.h"
#include "platform/library/MovieClip.h"

namespace ks::editors {

namespace {

constexpr std::uint32_t CLEAR = 0x00000000;
/// Twice the largest cell. A map's background is many times that, and is drawn down to it.
constexpr double LARGEST_SIDE = 120;

// Rounds up so that a part of a pixel at the right or bottom edge is not cut off: 30.2 by 18
// becomes 31 by 18.
std::shared_ptr<BitmapData> createCanvas(Point size) {
    return std::make_shared<BitmapData>(toInt32(std::ceil(size.x)), toInt32(std::ceil(size.y)), true, CLEAR);
}

// Gives nothing if the bundle has no "asset" string, if no asset of this type is found under it,
// or if the asset yields no atlas.
std::optional<engine::TextureAtlas> textureAtlasFromBundle(engine::AssetManager& assets, const engine::Bundle& bundle) {
    const std::optional<std::string> key = bundle.getString("asset");
    const auto asset = key ? assets.findAs<engine::DisplayObject3DAsset>(*key) : nullptr;
    return asset ? asset->createTextureAtlas2D() : std::nullopt;
}

/// The whole frame, wherever its pivot lies.
std::shared_ptr<Bitmap> pictureOf(engine::TextureAtlas& atlas) {
    // A missing frame counts as an empty one, so both end in a null picture and no canvas without
    // an area is made.
    const Rectangle frame = atlas.currentFrameRect().value_or(Rectangle{});
    if (frame.isEmpty())
        return nullptr;
    const auto canvas = createCanvas({frame.width, frame.height});
    atlas.setTo(-atlas.offsetX, -atlas.offsetY);
    atlas.draw(*canvas);
    return make<Bitmap>(canvas);
}

} // namespace

void CatalogueIcon::setUp() {
    Sprite::setUp();
    addEventListener(Event::ADDED_TO_STAGE, {this, &CatalogueIcon::showPicture});
}

void CatalogueIcon::showPicture() {
    // Taken off at the first call, so that an icon that leaves the stage and comes back does not
    // get a second picture.
    removeEventListener(Event::ADDED_TO_STAGE, {this, &CatalogueIcon::showPicture});
    if (const auto picture = createPicture()) {
        picture->setScale(pictureScale);
        picture->setRotation(pictureRotation);
        // Measured after scaling and turning, so the square suits the picture as shown. An
        // unturned picture of 40 by 20 gets a side of 40 and is placed at 0, 10.
        const double side = std::max(picture->width(), picture->height());
        picture->setPosition((side - picture->width()) / 2, (side - picture->height()) / 2);
        addChild(picture);

        // The whole square takes clicks.
        graphics().beginFill(0, 0);
        graphics().drawRect(0, 0, side, side);
        graphics().endFill();
    }
    dispatchEvent(Event(Event::RESIZE));
}

std::shared_ptr<DisplayObject> Icon::createPicture() {
    const auto graphic = Library::main().createClip(graphicClass);
    const Rectangle bounds = graphic->getBounds(graphic.get());
    // This also keeps a symbol without any size from causing a division by zero below.
    if (bounds.width < 1 || bounds.height < 1)
        return nullptr;
    // Shrinks but does not enlarge: 600 by 300 gets a scale of 0.2 and a canvas of 120 by 60,
    // while 80 by 40 keeps its size.
    const double scale = std::min(1.0, LARGEST_SIDE / std::max(bounds.width, bounds.height));
    const auto canvas = createCanvas(Point{bounds.width, bounds.height} * scale);
    // The symbol's top left corner need not lie at its origin. It is moved there first and scaled
    // afterwards, so the offset shrinks along with the drawing.
    canvas->draw(*graphic, {.matrix = Matrix::translation(-bounds.x, -bounds.y).scale(scale, scale)});
    return make<Bitmap>(canvas);
}

BlockIcon::BlockIcon(engine::Kernel& kernel, engine::EntityBundlePtr prototype, double scale, double rotation)
    : CatalogueIcon(scale, rotation), kernel(&kernel), prototype(std::move(prototype)) {}

std::shared_ptr<DisplayObject> BlockIcon::createPicture() {
    if (!prototype)
        return nullptr;
    engine::AssetManager& assets = *kernel->assetManager;
    // Once the prototype names an icon, the renderer is not tried, even if the asset cannot be
    // found.
    if (const std::optional<std::string> key = prototype->getString("icon")) {
        const auto asset = assets.findAs<engine::BitmapDataAsset>(*key);
        return asset && asset->bitmapData ? make<Bitmap>(asset->bitmapData) : nullptr;
    }
    // The first display object that yields an atlas decides the result, even if its frame turns
    // out to be empty.
    if (const engine::BundlePtr renderer = prototype->getBundle("renderer"))
        for (const engine::BundlePtr& object : renderer->bundles("displayObjects"))
            if (auto atlas = textureAtlasFromBundle(assets, *object))
                return pictureOf(*atlas);
    return nullptr;
}

std::shared_ptr<CatalogueIcon> createIcon(engine::Kernel& kernel, const CatalogueItem& item) {
    std::shared_ptr<CatalogueIcon> icon;
    if (item.graphicClass.empty())
        icon = make<BlockIcon>(kernel, kernel.prototypeManager->find(item.classname, item.targetname), item.scale,
                               item.rotation);
    else
        icon = make<Icon>(item.graphicClass, item.scale, item.rotation);
    icon->setName(item.targetname);
    return icon;
}

} // namespace ks::editors
