/*
 * Takes an absolute address apart with QUrl and looks up single parameters in the query, which
 * stays encoded until then.
 */
#include "platform/data/Url.h"

#include "platform/data/Strings.h"

#include <QUrl>

namespace platform {

std::optional<Url> Url::parse(std::string_view text)
{
    const QUrl url(QString::fromUtf8(text));
    if (!url.isValid() || url.isRelative())
        return {};
    // QUrl reports a missing port as -1, which becomes an empty optional.
    return Url{.scheme = url.scheme().toStdString(),
               .host = url.host(QUrl::FullyEncoded).toStdString(),
               .port = url.port() < 0 ? std::nullopt : std::optional(url.port()),
               .path = url.path(QUrl::FullyEncoded).toStdString(),
               .query = url.query(QUrl::FullyEncoded).toStdString()};
}

std::optional<std::string> Url::parameter(std::string_view name) const
{
    // Split before decoding, so that an escaped "&" stays inside its value: "q=a%26b" yields "a&b"
    // for "q".
    for (const auto& pair : split(query, "&"))
        if (textBefore(pair, "=") == name)
            return QByteArray::fromPercentEncoding(QByteArray::fromStdString(textAfter(pair, "="))).toStdString();
    return {};
}

} // namespace platform
