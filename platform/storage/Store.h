#pragma once

#include "platform/core/Current.h"
#include "platform/data/Value.h"

#include <map>

namespace platform {

/// Named values that outlast the run. A damaged store is set aside and reads as empty.
/// A write that fails returns false and logs a warning; the change stays in memory, and goes out with the next write.
class Store {
public:
    /// For Stores only; everyone else calls `store(name)`.
    explicit Store(const std::string& name);
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    const Value& get(std::string_view key) const { return m_values[key]; }
    bool has(std::string_view key) const { return m_values.has(key); }
    const Value::Record& all() const { return m_values.record(); }

    // Each of these writes the store at once.
    bool set(std::string_view key, Value value);
    bool erase(std::string_view key);
    /// Removes the store's file too.
    bool clear();

    /// Changes a value in memory: for a large one, or for several that must be written together by `flush`.
    /// The reference is valid until the next key is added or erased.
    Value& edit(std::string_view key);
    bool flush();
    bool hasUnsavedChanges() const { return m_unsaved; }

private:
    std::string m_path;
    Value m_values;
    bool m_unsaved = false;
};

/// Keeps each store from its first use to the end of the run, when it writes those with unsaved changes.
class Stores : public Current<Stores> {
public:
    ~Stores();

    Store& open(const std::string& name);

private:
    std::map<std::string, Store> m_open;
};

/// The one store of that name, shared by all who ask for it.
inline Store& store(const std::string& name)
{
    return Stores::current().open(name);
}

} // namespace platform
