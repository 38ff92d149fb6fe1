#pragma once

#include "platform/widgets/Component.h"

#include <array>

namespace ks::inline platform {
class Label;
class MovieClip;
} // namespace ks::inline platform

namespace ks::ui {

class SlicedClip;

/// The king speaking one line in a bubble. `Global` makes it, shows it and takes it away at the next click.
class CharacterSpeechDialog : public Component {
public:
    static constexpr std::string_view KING_HAPPY = "king_happy";
    static constexpr std::string_view KING_SAD = "king_sad";
    static constexpr std::string_view KING_DEMANDING = "king_demanding";
    static constexpr std::string_view KING_CRYING = "king_crying";
    static constexpr std::string_view KING_EXPLAINING = "king_explaining";
    static constexpr std::string_view KING_ARGUING = "king_arguing";
    static constexpr std::string_view KING_SCARED = "king_scared";
    static constexpr std::string_view KING_BASHFUL = "king_bashful";
    static constexpr std::string_view KING_TALKING = "king_talking";
    static constexpr std::string_view KING_SMUG = "king_smug";
    static constexpr std::array FRAME_LABELS{KING_HAPPY,   KING_SAD,    KING_DEMANDING, KING_CRYING,  KING_EXPLAINING,
                                             KING_ARGUING, KING_SCARED, KING_BASHFUL,   KING_TALKING, KING_SMUG};

    /// Without a frame label he looks happy.
    explicit CharacterSpeechDialog(DisplayObjectContainer* parent, double x = 0, double y = 0,
                                   std::string_view text = {}, std::string_view frameLabel = {})
        : Component(parent, x, y), text(text), _frameLabel(frameLabel) {}

    /// Plays the entrance.
    void show();
    void draw() override;

    /// A change shows at the next draw.
    std::string text;

protected:
    void init() override;
    void addChildren() override;

private:
    std::string _frameLabel;
    std::shared_ptr<MovieClip> _character;
    std::shared_ptr<SlicedClip> _bubble;
    std::shared_ptr<Label> _label;
    std::shared_ptr<Label> _hint;
};

} // namespace ks::ui
