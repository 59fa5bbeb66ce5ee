/*
 * Reads and changes a variant that holds one kind of data at a time. The readers check the kind
 * first and fall back to a default or to a shared empty object, so lookups can be chained through
 * missing keys. The changing methods go through editRecord() or editList(), which replace a value
 * of another kind and discard what it held.
 */
#include "platform/data/Value.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {

template <class Type, class Data>
const Type& heldOrEmpty(const Data& data)
{
    // Static, because callers get a reference that must outlive this call.
    static const Type empty;
    const auto* held = std::get_if<Type>(&data);
    return held ? *held : empty;
}

} // namespace

Value::Value(List list) : m_data(std::move(list)) {}

Value::Value(Record record) : m_data(std::move(record)) {}

bool Value::boolean(bool fallback) const
{
    return isBool() ? std::get<bool>(m_data) : fallback;
}

double Value::number(double fallback) const
{
    return isNumber() ? std::get<double>(m_data) : fallback;
}

int Value::integer(int fallback) const
{
    const double value = number(fallback);
    // Checked before the cast, since casting a double out of int's range is undefined. 3e9 yields
    // the fallback, and so does NaN, which fails the comparison; -2.7 becomes -2.
    return std::abs(value) <= std::numeric_limits<int>::max() ? int(value) : fallback;
}

const std::string& Value::text() const
{
    return heldOrEmpty<std::string>(m_data);
}

const Value::List& Value::list() const
{
    return heldOrEmpty<List>(m_data);
}

const Value::Record& Value::record() const
{
    return heldOrEmpty<Record>(m_data);
}

const Value& Value::operator[](std::string_view key) const
{
    static const Value absent;
    const auto field = std::ranges::find(record(), key, &Field::key);
    return field == record().end() ? absent : field->value;
}

Value& Value::edit(std::string_view key)
{
    Record& fields = editRecord();
    if (const auto field = std::ranges::find(fields, key, &Field::key); field != fields.end())
        return field->value;
    fields.push_back({std::string(key), {}});
    return fields.back().value;
}

void Value::erase(std::string_view key)
{
    Record& fields = editRecord();
    if (const auto field = std::ranges::find(fields, key, &Field::key); field != fields.end())
        fields.erase(field);
}

Value::List& Value::editList()
{
    return isList() ? std::get<List>(m_data) : m_data.emplace<List>();
}

Value::Record& Value::editRecord()
{
    return isRecord() ? std::get<Record>(m_data) : m_data.emplace<Record>();
}

bool Value::operator==(const Value& other) const
{
    // Records compare as vectors, so the same fields in another order make them unequal.
    return m_data == other.m_data;
}

} // namespace platform
