#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace platform {

/// Typed data, as stores and JSON hold it. Absent, false and "true" all differ, and records keep their order.
/// Reading never fails: a missing key is absent, and a value of another type yields the fallback.
///
///     Value stroke = Value::Record{{"hex", "xFF0000"}, {"obArr", Value::List{}}};
///     for (const auto& [key, button] : catalogue["ButtonsData"][category].record()) ...
class Value {
public:
    struct Field;
    using List = std::vector<Value>;
    using Record = std::vector<Field>;

    Value() = default;
    template <class Number>
    requires std::is_arithmetic_v<Number> Value(Number number)
    {
        if constexpr (std::is_same_v<Number, bool>)
            m_data = number;
        else
            m_data = double(number);
    }
    Value(const char* text) : m_data(std::string(text)) {}
    Value(std::string text) : m_data(std::move(text)) {}
    Value(List list);
    Value(Record record);

    bool isAbsent() const { return std::holds_alternative<std::monostate>(m_data); }
    bool isBool() const { return std::holds_alternative<bool>(m_data); }
    bool isNumber() const { return std::holds_alternative<double>(m_data); }
    bool isText() const { return std::holds_alternative<std::string>(m_data); }
    bool isList() const { return std::holds_alternative<List>(m_data); }
    bool isRecord() const { return std::holds_alternative<Record>(m_data); }

    bool boolean(bool fallback = false) const;
    double number(double fallback = 0) const;
    /// Drops the fraction. A number too large for an int yields the fallback.
    int integer(int fallback = 0) const;
    /// Each is empty for a value of another type.
    const std::string& text() const;
    const List& list() const;
    const Record& record() const;

    const Value& operator[](std::string_view key) const;
    bool has(std::string_view key) const { return !(*this)[key].isAbsent(); }

    // Changing. A value of another type first becomes an empty record, or an empty list.

    /// The value under a key, which is added at the end when it is new. Valid until the next key is added or erased.
    Value& edit(std::string_view key);
    void set(std::string_view key, Value value) { edit(key) = std::move(value); }
    void erase(std::string_view key);
    List& editList();
    void append(Value item) { editList().push_back(std::move(item)); }

    bool operator==(const Value& other) const;

private:
    Record& editRecord();

    std::variant<std::monostate, bool, double, std::string, List, Record> m_data;
};

struct Value::Field {
    std::string key;
    Value value;

    bool operator==(const Field&) const = default;
};

} // namespace platform
