#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// An absolute address, taken apart.
struct Url {
    /// Both in lower case.
    std::string scheme;
    std::string host;
    std::optional<int> port;
    /// Both still percent-encoded.
    std::string path;
    std::string query;

    /// Nothing for a malformed or a relative address.
    static std::optional<Url> parse(std::string_view text);

    /// Whether it is http or https, with a host.
    bool isWeb() const { return (scheme == "http" || scheme == "https") && !host.empty(); }
    /// The decoded value of the first query parameter of that name.
    std::optional<std::string> parameter(std::string_view name) const;
};

} // namespace platform
