#pragma once

#include "GamesAS/kit/StrokeTool.h"
#include "platform/data/Value.h"
#include "shell/shared/PageThumbnail.h"

namespace pipkinvale {

// The records of the stores. Each `from` yields nothing for a damaged one.

/// Of "ColoringPage". The pen's width is not stored: it follows from the colour.
struct PartStroke {
    static constexpr double pencilWidth = 30;
    static constexpr double eraserWidth = 50;

    /// The name of the part whose area it lies in.
    std::string block;
    Stroke stroke;

    Value toValue() const;
    static std::optional<PartStroke> from(const Value& value);
};

/// Of "ColoringMonster": a stroke, or a clearing of all the strokes before it.
struct BodyStroke {
    static constexpr double width = 18;

    /// Of a clearing: the colour in use, and the start of the last stroke, if there was one.
    Stroke stroke;
    bool erase = false;

    Value toValue() const;
    static std::optional<BodyStroke> from(const Value& value);
};

/// Of "ColorByNumber", where `colorBlock` names the swatch, and of "SurpriseColoring", where it is "0xRRGGBB".
struct BlockFill {
    std::string blockName;
    std::string colorBlock;

    Value toValue() const;
    static std::optional<BlockFill> from(const Value& value);
};

/// The child's work on the pages of one category: a list of records for each page that was touched, and the thumbnail
/// that the category screen shows. A change that cannot be written stays in memory and goes out with the next one.
class PageStore {
public:
    /// The category's prefix, such as "ColoringPage".
    explicit PageStore(std::string prefix) : m_prefix(std::move(prefix)) {}

    /// Whether the page was touched; its list may be empty.
    bool has(int page) const;
    /// In the order of their making, without the damaged ones.
    template <class Record>
    std::vector<Record> records(int page) const
    {
        std::vector<Record> found;
        for (const Value& value : list(page))
            if (auto record = Record::from(value))
                found.push_back(std::move(*record));
        return found;
    }

    /// Gives a page that has none an empty list, in memory.
    void touch(int page);

    // Each writes the store at once, and tells whether that worked.
    template <class Record>
    bool append(int page, const Record& record)
    {
        return appendValue(page, record.toValue());
    }
    /// Empties the list of a page that has one.
    bool empty(int page);
    /// As if the page had never been touched.
    bool forget(int page);

    /// Draws `picture` alone on white, as large as it is shown, or just `region` of the stage; so no control, banner
    /// or transition needs hiding. Writes nothing for a page that was never touched or a picture that is hidden.
    /// This is the last thing done to a page, so it also frees the memory of its saved records.
    bool writeThumbnail(int page, const Node& picture, std::optional<Rect> region = {}) const;

private:
    PageThumbnail placeOf(int page) const { return {m_prefix, std::to_string(page)}; }
    std::string keyOf(int page) const { return placeOf(page).key(); }
    const Value::List& list(int page) const;
    bool appendValue(int page, Value record);

    std::string m_prefix;
};

/// The page that a button's suffix names, from 1 to `pageCount`. Any other text opens page 1.
int pageNumberOf(const std::string& suffix, int pageCount);

} // namespace pipkinvale
