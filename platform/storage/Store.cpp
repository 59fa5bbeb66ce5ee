/*
 * A store keeps its values in one main JSON file, and large or released ones in files of their
 * own. The main file holds an absent value in place of each of those; the constructor looks for
 * these marks, and `get` reads the file behind one at first use. Changed keys collect until
 * `flush` has written everything, so a failed flush can be repeated.
 */
#include "platform/storage/Store.h"

#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/data/Strings.h"
#include "platform/storage/Files.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

/// In bytes of JSON.
constexpr std::size_t largestSmallValue = 16'384;

/// Absent for a file that is missing or damaged.
Value readValue(const std::string& path, bool mustBeRecord)
{
    const auto bytes = files().read({Root::Storage, path});
    if (!bytes)
        return {};
    try {
        Value value = readJson(*bytes);
        if (mustBeRecord && !value.isRecord())
            throw ParseError("it is not a record");
        return value;
    } catch (const ParseError& error) {
        logWarning("the store " + path + " is damaged and set aside: " + error.what());
        // The original goes only once the copy is written, so a full disk loses nothing.
        if (files().write({Root::Storage, path + ".damaged"}, *bytes))
            files().remove(path);
        return {};
    }
}

} // namespace

Store::Store(const std::string& name) : m_stem("stores/" + percentEncode(name)), m_values(readValue(mainFile(), true))
{
    for (const auto& [key, value] : m_values.record())
        if (value.isAbsent() && files().exists({Root::Storage, ownFile(key)}))
            m_large.insert(key);
    m_unread = m_large;
}

std::string Store::ownFile(std::string_view key) const
{
    return folder() + "/" + percentEncode(key) + ".json";
}

const Value& Store::get(std::string_view key) const
{
    // Reading happens inside a const method, so even calls to `get` must not overlap on two
    // threads.
    if (const auto unread = m_unread.find(key); unread != m_unread.end()) {
        m_values.set(key, readValue(ownFile(key), false));
        m_unread.erase(unread);
    }
    return m_values[key];
}

const Value::Record& Store::all() const
{
    for (const std::string& key : m_large)
        get(key);
    return m_values.record();
}

bool Store::set(std::string_view key, Value value)
{
    // The shortcut is skipped while changes are unsaved, so that setting an equal value still
    // retries an earlier failed write.
    if (!hasUnsavedChanges() && get(key) == value)
        return true;
    edit(key) = std::move(value);
    return flush();
}

bool Store::erase(std::string_view key)
{
    m_unread.erase(std::string(key));
    m_changed.emplace(key);
    m_values.erase(key);
    return flush();
}

bool Store::clear()
{
    // Marking every key keeps the store unsaved if a removal fails, and a later flush then writes
    // the empty state.
    for (const Value::Field& field : m_values.record())
        m_changed.insert(field.key);
    m_values = Value::Record{};
    m_large = m_unread = {};
    m_written.clear();
    if (!files().remove(mainFile()) || !files().remove(folder()))
        return false;
    m_changed.clear();
    return true;
}

Value& Store::edit(std::string_view key)
{
    get(key);
    // The value was loaded first, or a later `get` would read the old file over the edit.
    m_changed.emplace(key);
    return m_values.edit(key);
}

bool Store::flush()
{
    // In this order, a crash at any moment leaves each value either as it was or as it is.
    if (!std::ranges::all_of(m_changed, [this](const std::string& key) { return writeIfLarge(key); }) ||
        !writeMainFile())
        return false;
    // Own files go last, since the main file on the disk refers to them until it is rewritten.
    for (const std::string& key : std::exchange(m_changed, {}))
        if (!m_large.contains(key) && files().exists({Root::Storage, ownFile(key)}))
            files().remove(ownFile(key));
    return true;
}

void Store::release(std::string_view key)
{
    const std::string name(key);
    if (m_changed.contains(name) || m_unread.contains(name) || !m_values.has(name))
        return;
    // A small value lies in the main file beside all the others, and is moved to a file of its own first. It comes back
    // into the main file when it next changes.
    if (!m_large.contains(name)) {
        if (!files().write({Root::Storage, ownFile(name)}, writeJson(m_values[name])))
            return;
        m_large.insert(name);
        // On failure the main file still holds the value itself, so the key must not count as
        // large.
        if (!writeMainFile())
            return void(m_large.erase(name));
    }
    // Goes past the store's own `edit`, since dropping a value from memory is no change to save.
    m_values.edit(key) = Value();
    m_unread.insert(name);
}

bool Store::writeIfLarge(const std::string& key)
{
    const std::string json = writeJson(m_values[key]);
    // Exactly 16,384 bytes still go into the main file; one more means a separate file.
    if (json.size() <= largestSmallValue) {
        m_large.erase(key);
        return true;
    }
    m_large.insert(key);
    return files().write({Root::Storage, ownFile(key)}, json);
}

bool Store::writeMainFile()
{
    Value::Record fields;
    for (const auto& [key, value] : m_values.record())
        fields.push_back({key, m_large.contains(key) ? Value() : value});
    std::string json = writeJson(std::move(fields));
    // A change inside a large value leaves this text as it was, and saves a write.
    if (json != m_written && !files().write({Root::Storage, mainFile()}, json))
        return false;
    m_written = std::move(json);
    return true;
}

Stores::~Stores()
{
    // The last chance to save: a failure here cannot be reported to a caller.
    for (auto& [name, store] : m_open)
        if (store.hasUnsavedChanges())
            store.flush();
}

Store& Stores::open(const std::string& name)
{
    return m_open.try_emplace(name, name).first->second;
}

} // namespace platform
