/*
 * Describes a bundle by its class name and target name, leaving out whichever is empty.
 */
#include "engine/dynamics/EntityBundle.h"

namespace ks::engine {

std::string EntityBundle::toString() const {
    std::vector<std::string> names;
    if (!classname.empty())
        names.push_back("classname=" + classname);
    if (!targetname.empty())
        names.push_back("targetname=" + targetname);
    return describe(std::move(names));
}

} // namespace ks::engine
