#pragma once

#include "platform/core/Current.h"
#include "platform/data/Value.h"

#include <map>
#include <set>

namespace platform {

/// Named values that outlast the run. A damaged store is set aside and reads as empty.
/// A write that fails returns false and logs a warning; the change stays in memory, and goes out with the next write.
///
/// A large value lies in a file of its own, which is read when the value is first asked for and written only when it
/// has changed. So a stroke on one page of a full coloring book costs no more than that page.
class Store {
public:
    /// For Stores only; everyone else calls `store(name)`.
    explicit Store(const std::string& name);
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    const Value& get(std::string_view key) const;
    bool has(std::string_view key) const { return m_unread.contains(key) || m_values.has(key); }
    bool isLarge(std::string_view key) const { return m_large.contains(key); }
    const Value::Record& all() const;

    // Each of these writes the store at once.
    bool set(std::string_view key, Value value);
    bool erase(std::string_view key);
    /// Removes the store's file too.
    bool clear();

    /// Changes a value in memory: for a large one, or for several small ones that `flush` must write together.
    /// The reference is valid until the next key is added or erased.
    Value& edit(std::string_view key);
    bool flush();
    bool hasUnsavedChanges() const { return !m_changed.empty(); }
    /// Frees the memory of a value that is safe on the disk, moving a small one to a file of its own for that. It is
    /// read again when it is next asked for. A value whose move cannot be written stays in memory.
    void release(std::string_view key);

private:
    using Keys = std::set<std::string, std::less<>>;

    /// It has null in the places of the large values, which lie in the folder.
    std::string mainFile() const { return m_stem + ".json"; }
    std::string folder() const { return m_stem + ".large"; }
    std::string ownFile(std::string_view key) const;
    bool writeIfLarge(const std::string& key);
    bool writeMainFile();

    std::string m_stem;
    mutable Value m_values;
    Keys m_large;
    mutable Keys m_unread;
    Keys m_changed;
    /// What the main file holds, once this run has written it.
    std::string m_written;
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
