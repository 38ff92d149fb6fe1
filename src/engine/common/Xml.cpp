/*
 * Wraps a pugixml document that is given a root or parsed from text, then walked from its root and
 * printed back. Copies of an `Xml` share one document, so a change made through one shows in the
 * others, and a node must not outlive the last of them.
 */
#include "engine/common/Xml.h"

#include "platform/core/Error.h"

#include <fmt/format.h>
#include <pugixml.hpp>

namespace ks::engine {

Xml::Xml() : _document(std::make_shared<pugi::xml_document>()) {}

Xml Xml::withRoot(const char* name) {
    Xml xml;
    xml._document->append_child(name);
    return xml;
}

Xml Xml::parse(std::string_view text) {
    Xml xml;
    // pugixml copies the buffer, so `text` need not outlive this call.
    const auto result = xml._document->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
        throw ParseError(fmt::format("Malformed XML at offset {}: {}.", result.offset, result.description()));
    return xml;
}

pugi::xml_node Xml::root() const {
    return _document->document_element();
}

std::string Xml::toString() const {
    struct : pugi::xml_writer {
        void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }
        std::string text;
    } writer;
    root().print(writer, "  ");
    return writer.text;
}

std::string elementText(pugi::xml_node element) {
    constexpr std::string_view WHITE_SPACE = " \t\r\n";
    std::string text;
    for (const auto child : element.children())
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text += child.value();
    // For text of white space alone the search gives `npos`, and `npos + 1` wraps to 0, so
    // everything is erased.
    text.erase(text.find_last_not_of(WHITE_SPACE) + 1);
    text.erase(0, text.find_first_not_of(WHITE_SPACE));
    return text;
}

} // namespace ks::engine
