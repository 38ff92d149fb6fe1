#pragma once

#include "classic/physics/Edition.h"
#include "classic/physics/dynamics/BodyContact.h"
#include "classic/physics/util/IntrusiveList.h"
#include "classic/physics/util/Pool.h"

namespace ks::classic::physics {

class Arbiter;

/// A space's records of which bodies touch, from which the bodies get their news once a frame.
class ContactLedger {
public:
    /// Counts a new arbiter, before its bodies know of it.
    void open(Arbiter& arbiter);
    /// Counts a dropped arbiter out.
    void close(const Arbiter& arbiter) const;
    /// Tells both bodies of each record, newest record first, and forgets the contacts that have ended.
    void deliver(const Edition& edition, bool toStaticBodies);

private:
    IntrusiveList<BodyContact> bodyContacts;
    Pool<BodyContact> bodyContactPool;
};

} // namespace ks::classic::physics
