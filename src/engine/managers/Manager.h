#pragma once

#include "engine/dynamics/Dispatcher.h"
#include "engine/dynamics/WeakRef.h"
#include "engine/events/EngineEvents.h"
#include "platform/core/Time.h"

namespace ks::engine {

class Kernel;

/// The base of the seven managers that a kernel owns.
class Manager : public Dispatcher {
public:
    explicit Manager(Kernel& kernel);

    WeakRef<Kernel> kernel;

protected:
    void tearDown() override;

    /// 0, 1, 2 and so on.
    unsigned getUID() { return _idCntr++; }

private:
    unsigned _idCntr = 0;
};

} // namespace ks::engine
