#pragma once

#include "editors/Catalogue.h"
#include "engine/dynamics/EntityBundle.h"
#include "engine/dynamics/WeakRef.h"
#include "platform/display/Sprite.h"

namespace ks::engine {
class Kernel;
}

namespace ks::editors {

/// The square thumbnail of a catalogue item. It makes its picture when it first reaches the stage, so a long list makes
/// only those that are looked at, and then sends `Event::RESIZE`.
class CatalogueIcon : public Sprite {
public:
    /// In degrees.
    CatalogueIcon(double scale, double rotation) : pictureScale(scale), pictureRotation(rotation) {}

protected:
    void setUp() override;
    /// Null for none.
    virtual std::shared_ptr<DisplayObject> createPicture() = 0;

private:
    void showPicture();

    double pictureScale;
    double pictureRotation;
};

/// Shows a symbol of the library.
class Icon : public CatalogueIcon {
public:
    explicit Icon(std::string graphicClass, double scale = 1, double rotation = 0)
        : CatalogueIcon(scale, rotation), graphicClass(std::move(graphicClass)) {}

protected:
    std::shared_ptr<DisplayObject> createPicture() override;

private:
    std::string graphicClass;
};

/// Shows a prototype's "icon", or else the first picture of its renderer. Without a prototype it stays empty.
class BlockIcon : public CatalogueIcon {
public:
    BlockIcon(engine::Kernel& kernel, engine::EntityBundlePtr prototype, double scale = 1, double rotation = 0);

protected:
    std::shared_ptr<DisplayObject> createPicture() override;

private:
    engine::WeakRef<engine::Kernel> kernel;
    engine::EntityBundlePtr prototype;
};

/// Named after the item's target name.
std::shared_ptr<CatalogueIcon> createIcon(engine::Kernel& kernel, const CatalogueItem& item);

} // namespace ks::editors
