/*
 * Brings one feed from the content storage into memory through a chain of callbacks. The remote
 * version decides whether the cached icons are loaded as they are or the list and its icons are
 * downloaded first. The new records collect in m_refreshed and reach the store only in commit,
 * after the last icon file has been written. Parsing and decoding run on workers, while the steps
 * between them use the members. A step that fails does not call the next, so m_ready stays false.
 */
#include "services/promotion/PromotionFeed.h"

#include "platform/core/Workers.h"
#include "platform/data/Strings.h"
#include "platform/data/Xml.h"
#include "platform/display/Bitmap.h"
#include "platform/net/Http.h"
#include "platform/storage/Files.h"
#include "platform/storage/Store.h"
#include "services/Settings.h"
#include "shell/shared/Utilities.h"

#include <limits>

namespace pipkinvale {
namespace {

// What a server can make us download, keep and decode.
constexpr std::size_t largestVersionFile = 1 << 10;
constexpr std::size_t largestList = 64 << 10;
constexpr std::size_t largestIconFile = 1 << 20;
// Together with the limit above, this allows one refresh at most 48 MiB of icons.
constexpr std::size_t mostApps = 48;
constexpr int longestIconSide = 1024;
constexpr int longestKeptSide = 512;
/// Icons are sized by their height, so a sliver would reach across many screens.
constexpr int widestIconAspect = 4;

constexpr const char* listCopy = "DynamicMoreApps.xml";
constexpr const char* versionKey = "versionNumber";
constexpr const char* recordsKey = "Data";

/// A text that is no number is not-a-number: never newer, and always different.
double versionIn(const std::string& text)
{
    // An empty version file counts as 0, the same as a cache that has never been filled.
    return trimmed(text).empty() ? 0 : toDouble(text).value_or(std::numeric_limits<double>::quiet_NaN());
}

double iconScale(const std::string& text)
{
    constexpr double usualScale = 0.2;
    const double scale = toDouble(text).value_or(0);
    // "0.35" is kept, while "0", "1.5" and a text that is no number all become 0.2.
    return scale > 0 && scale <= 1 ? scale : usualScale;
}

/// Throws ParseError for a list that we will not follow.
Value::List recordsIn(const XmlElement& list)
{
    const auto links = list.all("download/list");
    const auto images = list.all("functions/Img");
    // Links and descriptions are paired by their position, so each link needs a description.
    // Descriptions beyond the last link are ignored.
    if (links.empty() || links.size() > mostApps || images.size() < links.size())
        throw ParseError("it has no apps, too many, or fewer descriptions than icons");

    Value::List records;
    for (std::size_t i = 0; i < links.size(); ++i) {
        const XmlElement& image = *images[i];
        const std::string link = trimmed(links[i]->text);
        const std::string& name = image.attribute("Image");
        // The name is joined to the cache folder as it stands, so it has to be a plain one. An
        // icon named like the list would overwrite the list's copy.
        if (!isPlainFileName(name) || name == listCopy)
            throw ParseError("\"" + name + "\" is no name for an icon file");
        if (!isWebAddress(link))
            throw ParseError("\"" + link + "\" is no web address");
        records.emplace_back(Value::Record{{"downloadLink", link},
                                           {"name", name},
                                           {"type", image.attribute("type")},
                                           {"scale", image.attribute("scale")},
                                           {"autoplay", image.attribute("autoplay")},
                                           {"clickLink", image.attribute("ImageClicklink")},
                                           {"id", image.attribute("id")},
                                           {"appName", image.attribute("Name")}});
    }
    return records;
}

Value::List setsIn(const XmlElement& list)
{
    Value::List sets;
    for (const XmlElement* set : list.all("section/set")) {
        // A subset of "1,2,3" becomes one list of three texts.
        const auto members = split(set->child("subset").text, ",");
        sets.emplace_back(Value::List(members.begin(), members.end()));
    }
    return sets;
}

struct AppList {
    Value::List records;
    Value::List sets;
    /// Why the list is refused; empty for a good one.
    std::string fault;
};

AppList readList(const std::string& xml)
{
    // This runs on a worker, so the error travels back as text in the result, and refresh can log
    // it with the feed's name.
    try {
        const XmlElement list = readXml(xml);
        return {recordsIn(list), setsIn(list)};
    } catch (const ParseError& error) {
        return {.fault = error.what()};
    }
}

std::optional<Image> readIcon(const std::string& bytes)
{
    const auto icon = Image::decode(bytes, longestIconSide);
    // An icon of 400 by 100 passes and one of 401 by 100 does not. A tall, narrow one is not
    // refused here.
    if (!icon || icon->width() > widestIconAspect * icon->height())
        return {};
    // An icon of 1024 by 256 gets the scale 0.5 and is kept as 512 by 128. Rounding up keeps a
    // thin side from vanishing: 1 by 1024 becomes 1 by 512, not 0 by 512.
    const double scale = double(longestKeptSide) / std::max(icon->width(), icon->height());
    return scale < 1 ? icon->scaled(int(std::ceil(icon->width() * scale)), int(std::ceil(icon->height() * scale)))
                     : icon;
}

} // namespace

ClipPtr PromotedApp::makeIcon(double heightFraction) const
{
    const auto clip = Clip::make("promotedApp");
    clip->add(Bitmap::make(icon));
    Utilities::scalingHeight(clip, heightFraction);
    return clip;
}

// The feed keeps a reference to the row, which therefore has to outlive it.
PromotionFeed::PromotionFeed(const FeedRow& row, std::string contentStorage)
    : m_row(row), m_contentStorage(std::move(contentStorage))
{
}

void PromotionFeed::start()
{
    if (m_contentStorage.empty())
        return;
    // Gives compareVersion a number to read on the first run, and after a wipe whose refresh did
    // not finish.
    if (Store& cache = store(m_row.name); !cache.has(versionKey))
        cache.set(versionKey, 0);
    download(remoteFile("versionInfo/", ".txt"), largestVersionFile,
             [this](const std::string& text) { compareVersion(versionIn(text)); });
}

void PromotionFeed::download(const std::string& address, std::size_t sizeLimit,
                             std::function<void(const std::string&)> arrived)
{
    http().send(m_pass, {.url = address, .sizeLimit = sizeLimit}, [arrived](const HttpResponse& response) {
        // Any other response ends the pass here. That holds for the version file too, so without
        // it even a complete cache is not loaded.
        if (response.ok())
            arrived(response.body);
    });
}

void PromotionFeed::compareVersion(double remote)
{
    const double cached = store(m_row.name).get(versionKey).number();
    // With 5 cached and 3 remote, the strip keeps its cache and the splash feed refreshes. A
    // version that is no number also refreshes only the splash feed, as it compares unequal to
    // everything and greater than nothing.
    if (const bool isDue = m_row.wipesOnChange ? remote != cached : remote > cached; !isDue)
        return loadIcon(0);
    if (m_row.wipesOnChange) {
        // The old icons are gone before the new list arrives, so a refresh that fails after this
        // leaves that feed with nothing cached.
        store(m_row.name).clear();
        files().remove(m_row.name);
    }
    // Held back until commit. In the store now, it would make a refresh that broke off look
    // finished to the next run.
    m_refreshed.set(versionKey, remote);
    download(remoteFile("xmlForThumbs/", ".xml"), largestList, [this](const std::string& xml) { refresh(xml); });
}

void PromotionFeed::refresh(const std::string& xml)
{
    // The copy is written before the list is checked, so a refused list can lie in the folder. The
    // records in the store are what loadIcon goes by.
    if (!files().write(cacheFile(listCopy), xml))
        return;
    const auto read = [xml] { return readList(xml); };
    workers().run(m_pass, read, [this](AppList list) {
        if (!list.fault.empty())
            return logWarning(std::string("the list of ") + m_row.name + " is refused: " + list.fault);
        m_refreshed.set(recordsKey, std::move(list.records));
        m_refreshed.set("sets", std::move(list.sets));
        downloadIcon(0);
    });
}

void PromotionFeed::downloadIcon(std::size_t index)
{
    const Value::List& records = m_refreshed[recordsKey].list();
    if (index == records.size())
        return commit();
    // The next download starts only after this icon has been written, so reaching the end of the
    // list means that every file is in place.
    download(records[index]["downloadLink"].text(), largestIconFile,
             [this, index, name = records[index]["name"].text()](const std::string& bytes) {
                 if (files().write(cacheFile(name), bytes))
                     downloadIcon(index + 1);
             });
}

void PromotionFeed::commit()
{
    Store& cache = store(m_row.name);
    // The version goes in with the records that it belongs to. After a pass that stopped earlier,
    // the next run compares against the old version, or 0 after a wipe, and can try again.
    for (const auto& [key, value] : m_refreshed.record())
        cache.edit(key) = value;
    cache.flush();
    m_refreshed = {};
    loadIcon(0);
}

void PromotionFeed::loadIcon(std::size_t index)
{
    const Value::List& records = store(m_row.name).get(recordsKey).list();
    if (index == records.size()) {
        // A list without apps ends as not ready, so isReady also promises at least one app.
        m_ready = !m_apps.empty();
        return;
    }
    const FileRef file = cacheFile(records[index]["name"].text());
    // The file is read here and only the decoding is left to the worker. A file that cannot be
    // read passes on as empty bytes.
    const auto read = [bytes = files().read(file).value_or("")] { return readIcon(bytes); };
    workers().run(m_pass, read, [this, index, file, record = records[index]](const std::optional<Image>& icon) {
        // One bad icon stops the whole feed: those before it stay in m_apps, but m_ready is not
        // set.
        if (!icon)
            return logWarning(file.path + " is missing, or is no icon");
        m_apps.push_back({record["type"].text(), record["clickLink"].text(), iconScale(record["scale"].text()), *icon});
        loadIcon(index + 1);
    });
}

std::string PromotionFeed::remoteFile(const std::string& folder, const std::string& extension) const
{
    // A remoteName of "x" gives "versionInfo/x.txt" for the version and "xmlForThumbs/x.xml" for
    // the list.
    return addressUnder(m_contentStorage, folder + m_row.remoteName + extension);
}

FileRef PromotionFeed::cacheFile(const std::string& name) const
{
    // The folder carries the row's name, which keeps the files of the two feeds apart and lets a
    // wipe remove one feed's files alone.
    return {Root::Storage, m_row.name + ("/" + name)};
}

} // namespace pipkinvale
