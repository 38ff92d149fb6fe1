#pragma once

#include "engine/dynamics/Bundle.h"
#include "engine/dynamics/ISerializable.h"
#include "platform/core/Callback.h"
#include "platform/core/Time.h"

#include <string>
#include <vector>

namespace ks::games {

/// A line that a character or the king speaks. A value.
class Dialog final : public engine::ISerializable {
public:
    static constexpr Seconds NEVER = -1;

    explicit Dialog(std::string text = {}, Seconds time = NEVER) : text(std::move(text)), time(time) {}

    /// The callback hears the line once, when it is due.
    void start(Callback<const Dialog&> onDue = {}) { callback = std::move(onDue); }
    void update(Millis step);
    bool isDone() const { return elapsed > time * MILLIS_PER_SECOND; }

    void serialize(engine::Bundle& bundle) const override;
    void deserialize(const engine::Bundle& bundle) override;

    std::string text;
    /// Counted from the first update. A line at time 0 is never spoken.
    Seconds time;
    /// The king's lines hold his pose as "frameLabel".
    engine::Bundle data;

private:
    Millis elapsed = 0;
    Callback<const Dialog&> callback;
};

/// Writes the lines under the key, unless there are none.
void saveDialogs(engine::Bundle& bundle, std::string_view key, const std::vector<Dialog>& dialogs);
/// Replaces the lines if the key is present.
void restoreDialogs(const engine::Bundle& bundle, std::string_view key, std::vector<Dialog>& dialogs);

} // namespace ks::games
