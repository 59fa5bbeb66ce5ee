#include "platform/storage/Store.h"

#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/data/Strings.h"
#include "platform/storage/Files.h"

namespace platform {

namespace {

Value readStore(const std::string& path)
{
    const auto bytes = files().read({Root::Storage, path});
    if (!bytes)
        return Value::Record{};
    try {
        Value values = readJson(*bytes);
        if (!values.isRecord())
            throw ParseError("it is not a record");
        return values;
    } catch (const ParseError& error) {
        logWarning("the store " + path + " is damaged and set aside: " + error.what());
        if (files().write({Root::Storage, path + ".damaged"}, *bytes))
            files().remove(path);
        return Value::Record{};
    }
}

} // namespace

Store::Store(const std::string& name) : m_path("stores/" + percentEncode(name) + ".json"), m_values(readStore(m_path))
{
}

bool Store::set(std::string_view key, Value value)
{
    if (!m_unsaved && get(key) == value)
        return true;
    m_values.set(key, std::move(value));
    return flush();
}

bool Store::erase(std::string_view key)
{
    m_values.erase(key);
    return flush();
}

bool Store::clear()
{
    m_values = Value::Record{};
    m_unsaved = !files().remove(m_path);
    return !m_unsaved;
}

Value& Store::edit(std::string_view key)
{
    m_unsaved = true;
    return m_values.edit(key);
}

bool Store::flush()
{
    m_unsaved = !files().write({Root::Storage, m_path}, writeJson(m_values));
    return !m_unsaved;
}

Stores::~Stores()
{
    for (auto& [name, store] : m_open)
        if (store.hasUnsavedChanges())
            store.flush();
}

Store& Stores::open(const std::string& name)
{
    return m_open.try_emplace(name, name).first->second;
}

} // namespace platform
