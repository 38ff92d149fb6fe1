/*
 * Hands out the shared style and builds text formats in the label colour from its present values.
 */
#include "platform/widgets/Style.h"

#include "platform/core/Runtime.h"
#include "platform/text/TextFormat.h"

namespace ks::inline platform {

Style& Style::current() {
    return service<Style>();
}

TextFormat Style::textFormat() const {
    return {.font = fontName, .size = fontSize, .color = labelText};
}

} // namespace ks::inline platform
