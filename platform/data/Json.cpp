#include "platform/data/Json.h"

#include "platform/data/Strings.h"

#include <QString>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

// Qt's JSON classes sort a record's keys, and the order of the catalogue's keys is the order on screen.

namespace platform {

namespace {

constexpr std::string_view escapeLetters = "\"\\bfnrt/";
constexpr std::string_view escapedCharacters = "\"\\\b\f\n\r\t/";

class Reader {
public:
    explicit Reader(std::string_view text) : m_text(text) {}

    Value document()
    {
        take("\xEF\xBB\xBF");
        Value result = value(0);
        skipSpace();
        if (m_at < m_text.size())
            fail("text after the end");
        return result;
    }

private:
    Value value(int depth)
    {
        if (depth > deepestNesting)
            fail("nested too deeply");
        if (takeMark("{"))
            return record(depth);
        if (take("["))
            return list(depth);
        if (take("\""))
            return text();
        if (take("true"))
            return true;
        if (take("false"))
            return false;
        if (take("null"))
            return {};
        return number();
    }

    Value::Record record(int depth)
    {
        Value::Record fields;
        std::map<std::string, std::size_t> places;
        if (takeMark("}"))
            return fields;
        do {
            expect("\"");
            std::string key = text();
            expect(":");
            const auto [place, isNew] = places.try_emplace(key, fields.size());
            if (isNew)
                fields.push_back({std::move(key), {}});
            fields[place->second].value = value(depth + 1);
        } while (takeMark(","));
        expect("}");
        return fields;
    }

    Value::List list(int depth)
    {
        Value::List items;
        if (takeMark("]"))
            return items;
        do
            items.push_back(value(depth + 1));
        while (takeMark(","));
        expect("]");
        return items;
    }

    std::string text()
    {
        std::string result;
        while (!take("\"")) {
            if (m_text.substr(m_at).starts_with("\\u"))
                result += unicodeEscapes();
            else if (take("\\"))
                result += escape();
            else
                result += character();
        }
        return result;
    }

    char character()
    {
        if (m_at == m_text.size() || std::uint8_t(m_text[m_at]) < ' ')
            fail("a text is not closed");
        return m_text[m_at++];
    }

    char escape()
    {
        const auto index = escapeLetters.find(character());
        if (index == std::string_view::npos)
            fail("unknown escape");
        return escapedCharacters[index];
    }

    /// A whole run of them, since one character may take two.
    std::string unicodeEscapes()
    {
        QString units;
        while (take("\\u")) {
            const auto digits = m_text.substr(m_at, 4);
            std::uint16_t unit = 0;
            if (std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16).ptr - digits.data() != 4)
                fail("four hexadecimal digits expected");
            units += QChar(unit);
            m_at += 4;
        }
        return units.toStdString();
    }

    double number()
    {
        double result = 0;
        const auto [end, error] = std::from_chars(m_text.data() + m_at, m_text.data() + m_text.size(), result);
        if (error != std::errc() || !std::isfinite(result))
            fail("a value expected");
        m_at = std::size_t(end - m_text.data());
        return result;
    }

    void skipSpace() { m_at = std::min(m_text.find_first_not_of(" \t\r\n", m_at), m_text.size()); }

    bool take(std::string_view word)
    {
        const bool found = m_text.substr(m_at).starts_with(word);
        m_at += found ? word.size() : 0;
        return found;
    }

    bool takeMark(std::string_view mark)
    {
        skipSpace();
        return take(mark);
    }

    void expect(std::string_view mark)
    {
        if (!takeMark(mark))
            fail("'" + std::string(mark) + "' expected");
    }

    [[noreturn]] void fail(const std::string& problem) const
    {
        const auto line = 1 + std::ranges::count(m_text.substr(0, m_at), '\n');
        throw ParseError("JSON line " + std::to_string(line) + ": " + problem);
    }

    std::string_view m_text;
    std::size_t m_at = 0;
};

void writeText(std::string& out, std::string_view text)
{
    constexpr std::string_view hex = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        if (std::uint8_t(c) >= ' ' && c != '"' && c != '\\')
            out += c;
        else if (const auto index = escapedCharacters.find(c); index != std::string_view::npos)
            out += {'\\', escapeLetters[index]};
        else
            out += {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 15]};
    }
    out += '"';
}

template <class Items, class WriteItem>
void writeSeries(std::string& out, char open, const Items& items, char close, WriteItem writeItem)
{
    out += open;
    for (const auto& item : items) {
        if (&item != &items.front())
            out += ',';
        writeItem(item);
    }
    out += close;
}

void write(std::string& out, const Value& value)
{
    if (value.isRecord()) {
        writeSeries(out, '{', value.record(), '}', [&](const Value::Field& field) {
            writeText(out, field.key);
            out += ':';
            write(out, field.value);
        });
    } else if (value.isList()) {
        writeSeries(out, '[', value.list(), ']', [&](const Value& item) { write(out, item); });
    } else if (value.isText()) {
        writeText(out, value.text());
    } else if (value.isBool()) {
        out += value.boolean() ? "true" : "false";
    } else {
        out += value.isNumber() && std::isfinite(value.number()) ? numberText(value.number()) : "null";
    }
}

} // namespace

Value readJson(std::string_view text)
{
    return Reader(text).document();
}

std::string writeJson(const Value& value)
{
    std::string out;
    write(out, value);
    return out;
}

} // namespace platform
