#include "platform/data/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>

// The library's events are built straight into a Value: its own ordered record finds a key by walking the record,
// where the catalogue's long records want a map, and no document is built twice.

namespace platform {

namespace {

using Json = nlohmann::ordered_json;

/// Takes the parser's events. A repeated key keeps its first place and takes its last value.
class Builder : public nlohmann::json_sax<Json> {
public:
    explicit Builder(std::string_view text) : m_text(text) {}

    Value result() { return std::move(m_result); }

    bool null() override { return place(); }
    bool boolean(bool value) override { return place(value); }
    bool number_integer(number_integer_t value) override { return place(double(value)); }
    bool number_unsigned(number_unsigned_t value) override { return place(double(value)); }
    bool number_float(number_float_t value, const string_t&) override { return place(value); }
    bool string(string_t& value) override { return place(std::move(value)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return open(false); }
    bool key(string_t& key) override
    {
        Open& record = m_open.back();
        const auto [place, isNew] = record.places.try_emplace(key, record.fields.size());
        if (isNew)
            record.fields.push_back({std::move(key), {}});
        record.key = place->second;
        return true;
    }
    bool end_object() override { return place(std::move(close().fields)); }
    bool start_array(std::size_t) override { return open(true); }
    bool end_array() override { return place(std::move(close().items)); }

    bool parse_error(std::size_t byte, const std::string&, const nlohmann::detail::exception& error) override
    {
        // The library's message begins with its own name for the error and the place, counted in its own way.
        const std::string_view problem = error.what();
        const auto line = 1 + std::ranges::count(m_text.substr(0, byte), '\n');
        throw ParseError("JSON line " + std::to_string(line) + ": " +
                         std::string(problem.substr(std::min(problem.find(": ") + 2, problem.size()))));
    }

private:
    struct Open {
        bool isList;
        Value::List items = {};
        Value::Record fields = {};
        std::map<std::string, std::size_t, std::less<>> places = {};
        std::size_t key = 0;
    };

    bool open(bool isList)
    {
        if (m_open.size() > std::size_t(deepestNesting))
            throw ParseError("JSON: nested more than " + std::to_string(deepestNesting) + " deep");
        m_open.push_back({isList});
        return true;
    }

    Open close()
    {
        Open closed = std::move(m_open.back());
        m_open.pop_back();
        return closed;
    }

    /// Builds the value where it belongs, since GCC takes the move of a fresh variant for a read of it.
    template <class... Making>
    bool place(Making&&... making)
    {
        if (m_open.empty())
            m_result = Value(std::forward<Making>(making)...);
        else if (Open& inside = m_open.back(); inside.isList)
            inside.items.emplace_back(std::forward<Making>(making)...);
        else
            inside.fields[inside.key].value = Value(std::forward<Making>(making)...);
        return true;
    }

    std::string_view m_text;
    std::vector<Open> m_open;
    Value m_result;
};

/// Whole numbers within reach of a double's precision are written without a fraction, as they always were.
Json toJson(const Value& value)
{
    constexpr double largestWhole = 1e15;
    if (value.isRecord()) {
        Json record = Json::object();
        for (const auto& [key, field] : value.record())
            record.emplace(key, toJson(field));
        return record;
    }
    if (value.isList()) {
        Json list = Json::array();
        for (const Value& item : value.list())
            list.push_back(toJson(item));
        return list;
    }
    if (value.isText())
        return value.text();
    if (value.isBool())
        return value.boolean();
    const double number = value.number(NAN);
    if (!std::isfinite(number))
        return nullptr;
    if (std::abs(number) < largestWhole && number == std::trunc(number))
        return std::int64_t(number);
    return number;
}

} // namespace

Value readJson(std::string_view text)
{
    Builder builder(text);
    Json::sax_parse(text, &builder);
    return builder.result();
}

std::string writeJson(const Value& value)
{
    return toJson(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace platform
