#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pipkinvale {

/// Every address, identifier and key that the app knows, as docs/settings.md describes them.
/// What is empty is off: with the defaults the app opens no connection and no link.
struct Settings {
    std::string remoteFlags;
    std::string analytics;
    struct {
        std::string address;
        std::string bannerUnit;
        std::string interstitialUnit;
        std::string consent;
        std::vector<std::string> probes;
    } adverts;
    struct {
        std::string address;
        std::string appKey;
    } secondAdverts;
    /// The folder of the promotion feeds.
    std::string contentStorage;
    std::string website;
    std::string supportMail;
    struct {
        std::string address;
        std::string thisApp;
        std::string rhymesApp;
        std::string coloringApp;
        std::string gamesApp;
    } store;

    /// Throws platform::ParseError. An address that is no web address is dropped with a warning.
    static Settings parse(std::string_view json);
    /// Throws std::runtime_error, naming the file and what is wrong with it.
    static Settings read(const std::string& path);
};

/// A path under a folder's address; empty when that address is.
std::string addressUnder(std::string_view folder, std::string_view path);

bool isWebAddress(std::string_view text);

} // namespace pipkinvale
