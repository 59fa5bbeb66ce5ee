/*
 * Reads the settings from JSON and builds addresses from them. read loads the file and passes its
 * text to parse, which runs each address through one check and takes identifiers, keys and the
 * mailbox as they stand. A bad address costs only that one setting, while text that is not a JSON
 * object fails as a whole.
 */
#include "services/Settings.h"

#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/data/Url.h"
#include "platform/storage/Disk.h"

namespace pipkinvale {
namespace {

using namespace platform;

std::string address(const Value& value)
{
    // An empty value means "off" and passes without a warning; only text that is there and is no
    // web address gets one.
    if (value.text().empty() || isWebAddress(value.text()))
        return value.text();
    logWarning("the setting \"" + value.text() + "\" is no web address");
    return {};
}

} // namespace

Settings Settings::parse(std::string_view json)
{
    const Value root = readJson(json);
    // Valid JSON such as a list or a number is refused here, before any field is looked up.
    if (!root.isRecord())
        throw ParseError("the settings must be a JSON object");
    const Value& adverts = root["adverts"];
    const Value& second = root["secondAdverts"];
    const Value& store = root["store"];
    Settings settings{
        .remoteFlags = address(root["remoteFlags"]),
        .analytics = address(root["analytics"]),
        .adverts = {.address = address(adverts["address"]),
                    .bannerUnit = adverts["bannerUnit"].text(),
                    .interstitialUnit = adverts["interstitialUnit"].text(),
                    .consent = address(adverts["consent"])},
        .secondAdverts = {.address = address(second["address"]), .appKey = second["appKey"].text()},
        .contentStorage = address(root["contentStorage"]),
        .website = address(root["website"]),
        .supportMail = root["supportMail"].text(),
        .store = {.address = address(store["address"]),
                  .thisApp = store["thisApp"].text(),
                  .rhymesApp = store["rhymesApp"].text(),
                  .coloringApp = store["coloringApp"].text(),
                  .gamesApp = store["gamesApp"].text()},
    };
    // Probes that are empty or dropped are left out, so the list has no empty entries: three
    // probes with one bad address leave two.
    for (const Value& probe : adverts["probes"].list())
        if (auto text = address(probe); !text.empty())
            settings.adverts.probes.push_back(std::move(text));
    return settings;
}

Settings Settings::read(const std::string& path)
{
    const auto json = readFile(path);
    if (!json)
        throw std::runtime_error("cannot read the settings file " + path);
    try {
        return parse(*json);
    } catch (const ParseError& error) {
        // Only parse errors get the path put in front, so that the message names the file; parse
        // itself does not know it.
        throw std::runtime_error(path + ": " + error.what());
    }
}

std::string addressUnder(std::string_view folder, std::string_view path)
{
    // Without this an unset folder would give "/path", which callers that test for an empty
    // address would take for a set one.
    if (folder.empty())
        return {};
    // Exactly one slash is put in if the folder lacks it: "a" and "a/" with "b" both give "a/b".
    return std::string(folder).append(folder.ends_with('/') ? "" : "/").append(path);
}

bool isWebAddress(std::string_view text)
{
    const auto url = Url::parse(text);
    return url && url->isWeb();
}

} // namespace pipkinvale
