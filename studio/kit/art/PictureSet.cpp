/*
 * Looks pictures up by name in a JSON set that is read at the first request. Each entry holds SVG
 * text, which is drawn when first asked for and then reused at every size. An unknown name ends in
 * an exception that lists the nearest names. The map's keys do not change after loading, so
 * lookups need no lock.
 */
#include "studio/kit/art/PictureSet.h"

#include "studio/kit/Files.h"
#include "studio/kit/art/Svg.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <mutex>
#include <stdexcept>

namespace studio {
namespace {

/// The only clip path in the set is a picture's own square.
constexpr Rect pictureSquare{0, 0, 32, 32};
constexpr std::size_t suggestionCount = 8;

class PictureSet {
public:
    static PictureSet& instance()
    {
        static PictureSet set;
        return set;
    }

    std::vector<std::string> names() const
    {
        std::vector<std::string> result;
        for (const auto& [name, entry] : m_entries)
            result.push_back(name);
        return result;
    }

    /// Null for an unknown name.
    const Art* find(const std::string& name)
    {
        const auto found = m_entries.find(name);
        if (found == m_entries.end())
            return nullptr;
        Entry& entry = found->second;
        // Threads that ask at the same time wait for one drawing. If drawing throws, the flag
        // stays unset and the next call tries again.
        std::call_once(entry.drawn, [&entry] {
            entry.art = drawSvg(entry.svg);
            // The square is in the SVG's own coordinates, so clipping must come before the flip
            // and the centring.
            if (entry.svg.find("clip-path") != std::string::npos)
                entry.art = entry.art.clippedTo(box(pictureSquare));
            entry.art = (entry.flipped ? entry.art.flipped() : entry.art).centred();
        });
        return &entry.art;
    }

private:
    // The flag can be neither copied nor moved, so entries are made in place by the map's
    // operator[].
    struct Entry {
        std::string svg;
        bool flipped = false;
        std::once_flag drawn;
        Art art;
    };

    PictureSet()
    {
        const QJsonDocument set = QJsonDocument::fromJson(QByteArray::fromStdString(readFile(PIPKINVALE_PICTURE_SET)));
        const QJsonObject icons = set["icons"].toObject(), aliases = set["aliases"].toObject();
        for (const QString& name : icons.keys())
            m_entries[name.toStdString()].svg = icons[name]["body"].toString().toStdString();
        // Icons are loaded before this, since an alias copies its parent's text. A parent that is
        // not in the map makes at() throw.
        for (const QString& name : aliases.keys()) {
            Entry& entry = m_entries[name.toStdString()];
            entry.svg = m_entries.at(aliases[name]["parent"].toString().toStdString()).svg;
            entry.flipped = aliases[name]["hFlip"].toBool();
        }
    }

    std::map<std::string, Entry> m_entries;
};

/// The fewest changes of single letters that make `word` appear somewhere in `text`.
int changesToFind(const std::string& word, const std::string& text)
{
    // The first row is all zeros, because a match may start anywhere in the text at no cost.
    std::vector<int> above(text.size() + 1), row = above;
    for (char letter : word) {
        row[0] = above[0] + 1;
        for (std::size_t i = 1; i < row.size(); ++i)
            row[i] = std::min({above[i] + 1, row[i - 1] + 1, above[i - 1] + (letter != text[i - 1])});
        std::swap(above, row);
    }
    // After the last swap, above holds the row for the whole word. Its minimum lets the match end
    // anywhere: "cot" against "cat-face" gives 1.
    return std::ranges::min(above);
}

} // namespace

std::vector<std::string> pictureNames()
{
    return PictureSet::instance().names();
}

std::vector<std::string> pictureNamesLike(const std::string& name)
{
    std::vector<std::tuple<int, std::size_t, std::string>> ranked;
    for (const std::string& known : pictureNames()) {
        // The added hyphens allow whole words only: "red-apple" contains "apple", but not "app".
        const bool isPartOfName = ('-' + name + '-').find('-' + known + '-') != std::string::npos;
        ranked.emplace_back(isPartOfName ? 0 : changesToFind(name, known), known.size(), known);
    }
    // Fewest changes come first, then shorter names, then alphabetical order.
    std::ranges::sort(ranked);
    std::vector<std::string> result;
    // The set must hold at least this many names, or at() throws.
    for (std::size_t i = 0; i < suggestionCount; ++i)
        result.push_back(std::get<std::string>(ranked.at(i)));
    return result;
}

Art picture(const std::string& name, double size)
{
    if (const Art* art = PictureSet::instance().find(name))
        return art->fitted(size, size);
    std::string message = "no picture is called \"" + name + "\"; the nearest are";
    for (const std::string& near : pictureNamesLike(name))
        message += ' ' + near;
    throw std::invalid_argument(message);
}

} // namespace studio
