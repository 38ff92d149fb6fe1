#include "platform/text/LongInput.h"

#include "platform/core/Event.h"
#include "platform/text/TextField.h"

namespace ks::inline platform {

void refuseLongInput(TextField& field, std::size_t longestBytes, Callback<> onRefused) {
    // The field owns the listener, so it is there whenever the listener runs.
    TextField* const self = &field;
    const auto refuseLong = [self, longestBytes, onRefused](TextEvent& event) {
        const std::size_t kept = self->text().size() - self->selectedText().size();
        if (event.text.size() <= longestBytes && kept <= longestBytes - event.text.size())
            return;
        event.preventDefault();
        onRefused();
    };
    field.addEventListener(TextEvent::TEXT_INPUT, {self, refuseLong});
}

} // namespace ks::inline platform
