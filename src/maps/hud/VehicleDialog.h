#pragma once

#include "platform/widgets/Component.h"
#include "utils/DigitCryptor.h"

namespace ks::inline platform {
class Label;
class MovieClip;
} // namespace ks::inline platform
namespace ks::ui {
class DialogBack;
}

namespace ks::maps {

/// The workshop, where each completed area adds a part to a vehicle. Its owner closes it, when `onClose` is called.
class VehicleDialog : public Component {
public:
    struct Options {
        /// Frame k shows part k.
        std::string partGraphic = "Vehicle1PartsAnim";
        /// The label "part" + k shows it with k parts, and from "get" + k part k is fitted.
        std::string vehicleGraphic = "Vehicle1Anim";
        /// How many parts there are; at least one is shown.
        int partNumber = 0;
        /// The last of them is first presented, and then fitted.
        bool newPart = false;
        Callback<> onClose;
    };

    VehicleDialog(DisplayObjectContainer* parent, Options options);

    void show();
    void unshow(const Callback<>& onDone = {});
    void draw() override;

protected:
    void addChildren() override;

private:
    int partNumber() const { return static_cast<int>(_level.value()); }
    void showWorkshopTitle();
    void presentPart();
    void startFitting();
    void handlePartGone();
    void fitPart();
    void offerContinue(Seconds fadeTime, Seconds delay);

    Options options;
    utils::DigitCryptor _level;
    std::shared_ptr<ui::DialogBack> _back;
    std::shared_ptr<Label> _title;
    std::shared_ptr<MovieClip> _part;
    std::shared_ptr<MovieClip> _vehicle;
    std::shared_ptr<MovieClip> _continue;
};

} // namespace ks::maps
