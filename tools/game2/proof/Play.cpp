/*
 * Stores a castle's throws as one line of text and reads them back. The file is named after the
 * castle's id, and its path is relative to the working directory. Both directions share one
 * format, with commas inside a throw and blanks between throws.
 */
#include "proof/Play.h"

#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "proof/Campaign.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <sstream>

namespace ks::classic::game2::proof {
namespace {

std::filesystem::path fileOf(const CampaignCastle& castle) {
    return fmt::format("tests/classic/game2_castles/plays/{}.txt", castle.id());
}

} // namespace

std::string toText(const Play& play) {
    std::string text;
    for (const auto& [projectile, swing, trigger, wait] : play)
        text += fmt::format("{}{},{},{},{}", text.empty() ? "" : " ", projectile, swing, trigger, wait);
    return text;
}

Play recordedPlay(const CampaignCastle& castle) {
    // A file that cannot be opened yields no words, so the play comes back empty without an error.
    std::ifstream file(fileOf(castle));
    Play play;
    for (std::string word; file >> word;) {
        // With blanks for commas, the stream operators can split the four fields. A projectile's
        // name therefore must not contain a comma or a blank.
        std::ranges::replace(word, ',', ' ');
        Throw& shot = play.emplace_back();
        if (!(std::istringstream(word) >> shot.projectile >> shot.swing >> shot.trigger >> shot.wait))
            throw Error(fmt::format("{} holds the bad throw \"{}\".", fileOf(castle).string(), word));
    }
    return play;
}

void record(const CampaignCastle& castle, const Play& play) {
    writeFile(fileOf(castle), toText(play) + "\n");
}

} // namespace ks::classic::game2::proof
