#pragma once

#include "platform/core/Error.h"
#include "support/Journey.h"

#include <functional>
#include <initializer_list>
#include <string>

namespace ks::test {

/// More than any field of an editor takes, and short of what would take seconds to lay out.
inline const std::string LONG_PASTE(1'000'000, 'x');

/// Whether the pointer can reach it.
inline bool isShowing(const char* name) {
    try {
        drive::Spot(name).locate();
        return true;
    } catch (const Error&) {
        return false;
    }
}

/// A field of an editor, opened as a player opens it, with the focus in it.
struct PastedField {
    const char* name;
    std::function<void()> open;
    /// A text that shows once the paste is refused.
    const char* shown;
};

/// A field refuses a paste too long for it before laying it out, and says so.
class LongPaste : public Journey {
protected:
    /// Opens each field in a run of its own and pastes into it.
    void expectEachRefuses(std::initializer_list<PastedField> fields) {
        for (const auto& [name, openField, shown] : fields) {
            restart();
            openField();
            drive::paste(LONG_PASTE);
            drive::wait(600);
            EXPECT_TRUE(drive::shows(shown)) << name;
            for (const std::string& text : drive::texts())
                EXPECT_LT(text.size(), LONG_PASTE.size()) << name << " took the paste";
        }
    }
};

} // namespace ks::test
