/*
 * Looks the text up before parsing it, so `findEmbedded` reports an absent resource and the
 * handler reports a malformed one, both ending in false.
 */
#include "engine/assets/EmbeddedXMLAsset.h"

#include "debug/Debug.h"
#include "platform/core/Error.h"
#include "platform/library/Library.h"

namespace ks::engine {

bool EmbeddedXMLAsset::acquire(Kernel&) {
    if (!findEmbedded(Resource::Text, url()))
        return false;
    try {
        xml = Xml::parse(Library::main().text(url()));
        return true;
    } catch (const ParseError& error) {
        fireError(error.what());
        debug::Debug::error(url(), error);
        return false;
    }
}

} // namespace ks::engine
