#pragma once

#include "platform/data/ParseError.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct XmlElement {
    std::string name;
    std::map<std::string, std::string, std::less<>> attributes;
    /// The text directly inside, with its white space.
    std::string text;
    std::vector<XmlElement> children;

    /// Empty when there is none.
    const std::string& attribute(std::string_view key) const;
    /// The first child of that name, or an empty element.
    const XmlElement& child(std::string_view childName) const;
    /// The children of that name in document order. A path such as "download/list" goes down through all of each.
    std::vector<const XmlElement*> all(std::string_view path) const;
};

/// The root element of a UTF-8 document, whose comments may hold "--". Throws ParseError.
XmlElement readXml(std::string_view text);

} // namespace platform
