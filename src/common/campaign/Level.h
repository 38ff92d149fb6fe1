#pragma once

#include "common/campaign/CodedRecord.h"
#include "utils/DigitCryptor.h"
#include "utils/StringCryptor.h"

#include <limits>

namespace ks::common {

/// One castle of the campaign and the player's results on it. `Levels` holds it for the whole run.
class Level : public CodedRecord {
public:
    static constexpr int INFINITE_PROJECTILES = std::numeric_limits<int>::max();

    Level(std::string name, std::string code, std::string prettyName = {}, std::string_view group = {});

    std::string group() const { return heldGroup.value(); }

    // What the code says. A bad code counts as an empty level.
    int totalObjectives() const;
    int totalProjectiles() const;
    int totalBlockCount(std::string_view classname, std::string_view targetname = {}) const;

    bool completed() const { return results.completed.value() == 1; }
    void setCompleted(bool completed) { results.completed.setValue(completed); }
    /// The fewest shots and the best score of the wins without reinforcements; 0 before the first.
    int shots() const;
    void setShots(int shots) { results.shots.setValue(shots); }
    double score() const { return results.score.value(); }
    void setScore(double score) { results.score.setValue(score); }
    /// Whether it was won with reinforcements, and the best fraction destroyed that way.
    bool usedBackup() const { return results.usedBackup.value() != 0; }
    void setUsedBackup(bool used) { results.usedBackup.setValue(used); }
    double backupPercent() const { return results.backupPercent.value(); }
    void setBackupPercent(double fraction) { results.backupPercent.setValue(fraction); }

    bool getObjectiveComplete(int objective) const;
    /// The list of flags grows only by one at a time: an objective beyond the next is ignored.
    void setObjectiveComplete(int objective, bool complete);
    int totalCompletedObjectives() const;
    bool completedAllObjectives() const { return totalCompletedObjectives() == totalObjectives(); }

    void reset();

    /// Writes nothing unless the level is completed.
    void serialize(Bundle& bundle) const override;
    void deserialize(const Bundle& bundle) override;

    /// Its place over all the level tables, from 0.
    int index = 0;

private:
    struct Results {
        utils::DigitCryptor completed, shots, score, usedBackup, backupPercent;
    };

    std::span<const BundlePtr> playerList(std::string_view key) const;

    utils::StringCryptor heldGroup;
    Results results;
    std::vector<utils::DigitCryptor> objectives;
    mutable BundlePtr player;
};

} // namespace ks::common
