#pragma once

#include "classic/game1/Context.h"
#include "game/LogoClip.h"

namespace ks::classic::game1 {

/// The logo of the expansion's publisher, studio or sponsor. Owned by whoever shows it.
class PartnerLogo : public game::LogoClip {
public:
    struct Kind {
        std::string_view symbol;
        double frameRate;
        int stillFrame;
        bool silentWhenStill;
        /// What a click opens while the logo plays, if anything, and whether it still does afterwards.
        std::string_view link;
        bool linksAfterEnd;
    };

    static constexpr Kind VZIntro{"VZIntro", 45, 112, false, "home", false};
    static constexpr Kind BriskoLogo{"BriskoLogo", 45, 67, true, "", false};
    static constexpr Kind WumbloLogo{"WumbloLogo", 30, 67, true, "sponsor", true};

    PartnerLogo(ContextPtr context, const Kind& kind);

    void initAsStatic() override;

protected:
    void setUp() override;

private:
    void handleClick() const;

    ContextPtr context;
    Kind kind;
};

} // namespace ks::classic::game1
