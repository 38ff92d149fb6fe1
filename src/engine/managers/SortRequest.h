#pragma once

#include "platform/core/Time.h"

namespace ks::engine {

/// Gathers any number of requests into one sort. A request winds the clock up to the threshold, so the sort is due at
/// the next update unless the threshold is raised meanwhile.
class SortRequest {
public:
    void request(Millis threshold) {
        if (!_pending)
            _curSortTime = threshold;
        _pending = true;
    }

    bool isDueAfter(Millis passed, Millis threshold) { return _pending && (_curSortTime += passed) >= threshold; }
    void clear() { _pending = false; }

private:
    bool _pending = false;
    Millis _curSortTime = 0;
};

} // namespace ks::engine
