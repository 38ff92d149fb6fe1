/*
 * Writes a contact as one line of text: point, normal, depth, hash and stored impulses, with
 * vectors in the edition's form.
 */
#include "classic/physics/dynamics/Contact.h"

#include "platform/core/Numbers.h"

#include <fmt/format.h>

namespace ks::classic::physics {

std::string Contact::toString(const Edition& edition) const {
    return fmt::format("Contact: p={} n={} dist={} hash={} jnAcc={} jtAcc={}", p.toString(edition), n.toString(edition),
                       numberText(dist), hash, numberText(jnAcc), numberText(jtAcc));
}

} // namespace ks::classic::physics
