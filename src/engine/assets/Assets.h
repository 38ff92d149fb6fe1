#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ks::engine {

/// The registry of Keepsmash Wandrel's data files. Each is a text of the main `Library`, where its name is "Assets_"
/// and its short name; that is how manifests refer to it.
struct Assets {
    struct File {
        std::string registeredName() const;
        /// Throws `ArgumentError` when the library lacks it.
        std::string text() const;

        std::string_view shortName;
    };

    static constexpr File CampaignLevelsCSV{"CampaignLevelsCSV"};
    static constexpr File PremiumForestLevelsCSV{"PremiumForestLevelsCSV"};
    static constexpr File PremiumVolcanoLevelsCSV{"PremiumVolcanoLevelsCSV"};
    static constexpr File MapsCSV{"MapsCSV"};
    static constexpr File GameAssetsXML{"GameAssetsXML"};
    static constexpr File MapAssetsXML{"MapAssetsXML"};

    /// The registered names of the files above, and of the prototype files, atlas descriptors and part animations,
    /// which only the manifests ask for.
    static std::vector<std::string> registeredNames();
};

} // namespace ks::engine
