/*
 * Reads an XML text into a tree of elements and finds elements in it by name. The source first has
 * the hyphens in its comments blanked, then Qt's stream reader walks it while readElement()
 * recurses once for each nested element. Problems found here are raised on the reader itself, so
 * they stop the loops as a syntax error does, and readXml() turns either into one ParseError.
 */
#include "platform/data/Xml.h"

#include "platform/data/Strings.h"

#include <QXmlStreamReader>

#include <algorithm>

namespace platform {

namespace {

/// Qt refuses "--" inside a comment. The line breaks stay, so that an error still names the right line.
std::string withBlankComments(std::string_view source)
{
    std::string text(source);
    for (auto at = text.find("<!"); at != std::string::npos; at = text.find("<!", at)) {
        // In a CDATA section "<!--" is plain text and must keep its hyphens, so the search resumes
        // at the section's end. An unclosed section gives npos, which ends the loop.
        if (text.compare(at, 9, "<![CDATA[") == 0) {
            at = text.find("]]>", at);
        } else if (text.compare(at, 4, "<!--") == 0) {
            // Only what lies between the markers is blanked: "<!--a--b-->" becomes "<!--a  b-->".
            // An unclosed comment is blanked to the end of the text.
            const auto end = std::min(text.find("-->", at + 4), text.size());
            std::replace(text.begin() + std::ptrdiff_t(at + 4), text.begin() + std::ptrdiff_t(end), '-', ' ');
            at = end;
        } else {
            ++at;
        }
    }
    return text;
}

XmlElement readElement(QXmlStreamReader& reader, int depth)
{
    XmlElement element{.name = reader.qualifiedName().toString().toStdString()};
    for (const auto& attribute : reader.attributes())
        element.attributes[attribute.qualifiedName().toString().toStdString()] =
            attribute.value().toString().toStdString();
    // The raised error makes atEnd() true, so the loop below is skipped and the callers' loops
    // stop too. The root has depth 0.
    if (depth > deepestNesting)
        reader.raiseError("nested too deeply");

    // Each child's call consumes that child's own end tag, so the first one seen here closes this
    // element.
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::EndElement) {
        if (reader.isStartElement())
            element.children.push_back(readElement(reader, depth + 1));
        else if (reader.isCharacters())
            element.text += reader.text().toString().toStdString();
    }
    return element;
}

} // namespace

const std::string& XmlElement::attribute(std::string_view key) const
{
    static const std::string none;
    const auto found = attributes.find(key);
    return found == attributes.end() ? none : found->second;
}

const XmlElement& XmlElement::child(std::string_view childName) const
{
    static const XmlElement none;
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found == children.end() ? none : *found;
}

std::vector<const XmlElement*> XmlElement::all(std::string_view path) const
{
    std::vector<const XmlElement*> found{this};
    for (const auto& step : split(path, "/"))
        for (const auto* parent : std::exchange(found, {}))
            for (const auto& element : parent->children)
                if (element.name == step)
                    found.push_back(&element);
    return found;
}

XmlElement readXml(std::string_view text)
{
    QXmlStreamReader reader(QByteArray::fromStdString(withBlankComments(text)));
    // Prefixes stay part of the names, as in "a:b", and need no declaration.
    reader.setNamespaceProcessing(false);
    XmlElement root;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement())
            root = readElement(reader, 0);
        else if (reader.isDTD() && !reader.entityDeclarations().isEmpty())
            reader.raiseError("entities may not be declared"); // they can swell a small file without bound
    }
    if (reader.hasError())
        throw ParseError("XML line " + std::to_string(reader.lineNumber()) + ": " + reader.errorString().toStdString());
    return root;
}

} // namespace platform
