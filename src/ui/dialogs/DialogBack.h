#pragma once

#include "platform/core/Time.h"
#include "ui/clips/SlicedClip.h"

namespace ks::ui {

/// One of the "DialogBack..." plates, which open and close by running through their frames. Its dialog owns it.
class DialogBack : public SlicedClip {
public:
    static constexpr Seconds OPENING = 0.4;
    static constexpr Seconds CLOSING = 0.3;

    using SlicedClip::SlicedClip;

    /// Where the dialog's content goes.
    MovieClip& holder() const { return *clip("container_mc"); }

    void open(const Callback<>& onOpen = {}, Seconds duration = OPENING, Seconds delay = 0);
    void close(const Callback<>& onClosed = {}, Seconds duration = CLOSING);

    /// The same, with the sounds of the shell's dialogs.
    void openAudibly(const Callback<>& onOpen = {});
    void closeAudibly(const Callback<>& onClosed = {});
};

} // namespace ks::ui
