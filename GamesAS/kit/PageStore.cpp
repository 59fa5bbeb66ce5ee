/*
 * Turns strokes and fills into records and back, and keeps them as one list per page in the store
 * named by the category's prefix. Each `toValue` writes the fields that its `from` reads, and the
 * two kinds of stroke share one layout for their points. Appending, emptying and forgetting go to
 * the store at once, while `touch` changes memory only. A page's thumbnail is drawn from a node on
 * screen, not from the records.
 */
#include "GamesAS/kit/PageStore.h"

#include "GamesAS/kit/Swatches.h"
#include "platform/data/Strings.h"
#include "platform/render/Image.h"
#include "platform/storage/Files.h"
#include "platform/storage/Store.h"

namespace pipkinvale {
namespace {

constexpr int thumbnailQuality = 80;

/// Finer than any screen shows, and half as long in the store.
double toHundredths(double coordinate)
{
    return std::round(coordinate * 100) / 100;
}

Value strokeRecord(Value hex, const std::vector<Point>& points)
{
    Value record = Value::Record{{"hex", std::move(hex)}};
    if (!points.empty()) {
        record.set("positionX", toHundredths(points.front().x));
        record.set("positionY", toHundredths(points.front().y));
    }
    Value::List& further = record.edit("obArr").editList();
    for (std::size_t i = 1; i < points.size(); ++i)
        further.push_back(Value::Record{{"curX", toHundredths(points[i].x)}, {"curY", toHundredths(points[i].y)}});
    return record;
}

std::vector<Point> pointsOf(const Value& record)
{
    std::vector<Point> points;
    // A point that lacks a number is left out, and the rest of the stroke stays.
    const auto add = [&points](const Value& x, const Value& y) {
        if (x.isNumber() && y.isNumber())
            points.push_back({x.number(), y.number()});
    };
    add(record["positionX"], record["positionY"]);
    for (const Value& point : record["obArr"].list())
        add(point["curX"], point["curY"]);
    return points;
}

} // namespace

Value PartStroke::toValue() const
{
    Value record = strokeRecord(nameOfColor(stroke.pen.color), stroke.points);
    record.set("block", block);
    return record;
}

std::optional<PartStroke> PartStroke::from(const Value& value)
{
    const auto color = colorOfName(value["hex"].text());
    if (!color)
        return std::nullopt;
    // White, 0xFFFFFF, marks an eraser stroke and gives 50; any other colour gives 30.
    const double width = color->toRgb() == 0xFFFFFF ? eraserWidth : pencilWidth;
    return PartStroke{value["block"].text(), {{*color, width}, pointsOf(value)}};
}

Value BodyStroke::toValue() const
{
    // A number here, where `PartStroke` stores the colour's name; `from` relies on that to tell a
    // damaged record.
    Value record = strokeRecord(stroke.pen.color.toRgb(), stroke.points);
    record.set("erase", erase);
    return record;
}

std::optional<BodyStroke> BodyStroke::from(const Value& value)
{
    if (!value["hex"].isNumber())
        return std::nullopt;
    const Color color = Color::rgb(std::uint32_t(value["hex"].integer()));
    return BodyStroke{{{color, width}, pointsOf(value)}, value["erase"].boolean()};
}

Value BlockFill::toValue() const
{
    return Value::Record{{"blockName", blockName}, {"colorBlock", colorBlock}};
}

std::optional<BlockFill> BlockFill::from(const Value& value)
{
    if (!value["blockName"].isText() || !value["colorBlock"].isText())
        return std::nullopt;
    return BlockFill{value["blockName"].text(), value["colorBlock"].text()};
}

bool PageStore::has(int page) const
{
    return store(m_prefix).has(keyOf(page));
}

const Value::List& PageStore::list(int page) const
{
    return store(m_prefix).get(keyOf(page)).list();
}

void PageStore::touch(int page)
{
    // Without this check a page with work on it would lose its list.
    if (!has(page))
        store(m_prefix).edit(keyOf(page)) = Value::List{};
}

bool PageStore::appendValue(int page, Value record)
{
    store(m_prefix).edit(keyOf(page)).append(std::move(record));
    return store(m_prefix).flush();
}

bool PageStore::empty(int page)
{
    // An untouched page counts as a success and stays untouched, so `has` goes on answering false.
    return !has(page) || store(m_prefix).set(keyOf(page), Value::List{});
}

bool PageStore::forget(int page)
{
    return store(m_prefix).erase(keyOf(page));
}

bool PageStore::writeThumbnail(int page, const Node& picture, std::optional<Rect> region) const
{
    // Comes before the checks, so the memory is freed even when no thumbnail is written.
    store(m_prefix).release(keyOf(page));
    const Rect box = region.value_or(picture.stageBounds());
    if (!has(page) || !picture.isVisible() || box.width < 1 || box.height < 1)
        return false;
    // Moves the corner of the box to the image's origin: for a box of 300 by 200 at (100, 50),
    // stage point (100, 50) becomes pixel (0, 0).
    const Image image = Image::capture(picture, int(box.width), int(box.height),
                                       Matrix::translation(-box.topLeft()) * picture.stageMatrix());
    return files().write({Root::Storage, placeOf(page).path()}, image.toJpeg(thumbnailQuality));
}

int pageNumberOf(const std::string& suffix, int pageCount)
{
    // With 12 pages "7" gives 7, while "0" and "13" give 1.
    const int page = toInt(suffix).value_or(1);
    return page >= 1 && page <= pageCount ? page : 1;
}

} // namespace pipkinvale
