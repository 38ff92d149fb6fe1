#pragma once

#include "classic/game1/Context.h"

namespace ks::classic::game1 {

struct DizeroCode;

/// The expansion's card with a castle's name and creator. It dims after a while, and brightens under the pointer.
class DizeroLabel : public MovieClip {
public:
    explicit DizeroLabel(ContextPtr context);

    void show(const DizeroCode& castle);

protected:
    void setUp() override;

private:
    void fadeTo(double opacity, Seconds time, Seconds delay = 0);

    ContextPtr context;
};

} // namespace ks::classic::game1
