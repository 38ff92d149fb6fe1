#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
class xml_node;
} // namespace pugi

namespace ks::engine {

/// An XML document that owns its elements. Only the files that walk it need the XML library's header.
class Xml {
public:
    /// A document with nothing but an empty root element.
    static Xml withRoot(const char* name);
    /// Throws `ParseError` for a text that is not well formed.
    static Xml parse(std::string_view text);

    pugi::xml_node root() const;
    std::string toString() const;

private:
    Xml();

    std::shared_ptr<pugi::xml_document> _document;
};

/// The character content of an element, without comments and without white space at either end.
std::string elementText(pugi::xml_node element);

} // namespace ks::engine
