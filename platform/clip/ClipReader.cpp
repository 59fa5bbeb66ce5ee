#include "platform/clip/ClipEncoding.h"
#include "platform/clip/ClipFormat.h"

#include <algorithm>
#include <bit>

namespace platform {
namespace {

using namespace encoding;

constexpr std::size_t largestFile = 64 << 20;
constexpr int mostFrames = 1'000'000;
constexpr int deepestNesting = 64;
constexpr int longestMaskChain = 4;
constexpr std::int64_t mostInstances = 250'000;
constexpr float largestReal = 1e7F;

/// Reads the format's plain values, each checked, and knows where in the file it is.
class Cursor {
public:
    explicit Cursor(std::string_view bytes) : m_bytes(bytes) {}

    /// Names the place in error messages for as long as it lives.
    class Place {
    public:
        Place(Cursor& cursor, const char* what, std::size_t index) : m_cursor(cursor)
        {
            cursor.m_places.emplace_back(what, index);
        }
        ~Place() { m_cursor.m_places.pop_back(); }

    private:
        Cursor& m_cursor;
    };

    [[noreturn]] void fail(const std::string& problem) const
    {
        std::string where = "byte " + std::to_string(m_offset);
        for (const auto& [what, index] : m_places)
            where += ", " + std::string(what) + " " + std::to_string(index);
        throw ClipFormatError(where + ": " + problem);
    }

    std::size_t remaining() const { return m_bytes.size() - m_offset; }

    std::string_view take(std::size_t size)
    {
        if (size > remaining())
            fail("the file ends too early");
        m_offset += size;
        return {m_bytes.data() + m_offset - size, size};
    }

    std::uint8_t byte() { return std::uint8_t(take(1)[0]); }

    std::uint8_t byteBelow(unsigned limit, const char* what)
    {
        const std::uint8_t value = byte();
        if (value >= limit)
            fail("unknown " + std::string(what) + " " + std::to_string(value));
        return value;
    }

    std::uint64_t number()
    {
        std::uint64_t value = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const std::uint8_t next = byte();
            value |= std::uint64_t(next & 0x7F) << shift;
            if (next < 0x80)
                return value;
        }
        fail("a number is negative or too large");
    }

    int numberWithin(int low, int high, const char* what)
    {
        const auto value = std::int64_t(number());
        if (value < low || value > high)
            fail(std::string(what) + " " + std::to_string(value) + " is not within " + std::to_string(low) + " to " +
                 std::to_string(high));
        return int(value);
    }

    /// The length of a list, which cannot be longer than the rest of the file has room for.
    std::size_t count(std::size_t smallestItem)
    {
        const std::uint64_t value = number();
        if (value > remaining() / smallestItem)
            fail("a list of " + std::to_string(value) + " does not fit the rest of the file");
        return std::size_t(value);
    }

    float real()
    {
        const auto* b = reinterpret_cast<const std::uint8_t*>(take(4).data());
        const auto value = std::bit_cast<float>(b[0] | b[1] << 8 | b[2] << 16 | std::uint32_t(b[3]) << 24);
        if (!(std::abs(value) <= largestReal))
            fail("a real number is out of range");
        return value;
    }

    float length()
    {
        const float value = real();
        if (value < 0)
            fail("a length is negative");
        return value;
    }

    /// An easing may overshoot, so a value beyond the ends is no fault.
    float fraction() { return std::clamp(real(), 0.F, 1.F); }
    Point point() { return {real(), real()}; }
    Color color() { return {byte(), byte(), byte(), byte()}; }
    std::string text() { return std::string(take(count(1))); }

    /// The items are read with `readItem`; none is shorter than `smallestItem` bytes.
    template <class Read>
    auto list(const char* what, std::size_t smallestItem, Read readItem)
    {
        std::vector<decltype(readItem())> items;
        const std::size_t size = count(smallestItem);
        items.reserve(size);
        while (items.size() < size) {
            const Place place(*this, what, items.size());
            items.push_back(readItem());
        }
        return items;
    }

private:
    std::string_view m_bytes;
    std::size_t m_offset = 0;
    std::vector<std::pair<const char*, std::size_t>> m_places;
};

Path readPath(Cursor& in)
{
    Path path;
    path.setFillRule(Path::FillRule(in.byteBelow(2, "fill rule")));
    const std::string_view verbs = in.take(in.count(1));
    if (!verbs.empty() && Path::Verb(verbs.front()) != Path::Verb::Move)
        in.fail("a path does not start with a move");
    const auto curves = std::size_t(std::ranges::count(verbs, char(Path::Verb::Cubic)));
    path.reserve(verbs.size(), std::min(verbs.size() + 2 * curves, in.remaining() / 8));
    for (char verb : verbs) {
        switch (Path::Verb(verb)) {
        case Path::Verb::Move:
            path.moveTo(in.point());
            break;
        case Path::Verb::Line:
            path.lineTo(in.point());
            break;
        case Path::Verb::Cubic: {
            const Point points[] = {in.point(), in.point(), in.point()};
            path.cubicTo(points[0], points[1], points[2]);
            break;
        }
        case Path::Verb::Close:
            path.close();
            break;
        default:
            in.fail("unknown path verb");
        }
    }
    return path;
}

Gradient readGradient(Cursor& in)
{
    Gradient gradient{Gradient::Kind(in.byteBelow(2, "gradient kind")), in.point(), in.point()};
    gradient.stops = in.list("stop", 8, [&] { return Gradient::Stop{in.fraction(), in.color()}; });
    if (gradient.stops.empty())
        in.fail("a gradient has no colours");
    return gradient;
}

Figure readFigure(Cursor& in)
{
    const unsigned flags = in.byteBelow(2 * Stroked, "figure flags");
    if ((flags & SolidFill) && (flags & GradientFill))
        in.fail("a figure has two fills");
    Figure figure{readPath(in)};
    if (flags & SolidFill)
        figure.fill = in.color();
    if (flags & GradientFill)
        figure.fill = readGradient(in);
    if (flags & Stroked)
        figure.stroke = Stroke{in.color(), in.length()};
    return figure;
}

ImageData readImage(Cursor& in)
{
    ImageData image{in.text()};
    if (!image.encoded.starts_with("\x89PNG") && !image.encoded.starts_with("\xFF\xD8"))
        in.fail("an image is neither PNG nor JPEG");
    return image;
}

TextData readText(Cursor& in)
{
    return {Rect{in.real(), in.real(), in.length(), in.length()}, in.text(),
            TextStyle{in.text(), in.length(), in.color(), Align(in.byteBelow(3, "alignment")),
                      in.byteBelow(2, "wrapping") != 0}};
}

std::vector<Key> readKeys(Cursor& in, int frameCount)
{
    Key key;
    return in.list("key", 2, [&] {
        key.frame = in.numberWithin(key.frame, frameCount, "frame");
        const unsigned flags = in.byteBelow(2 * NewTint, "key flags");
        Matrix& matrix = key.matrix;
        if (flags & NewAxes)
            matrix = {in.real(), in.real(), in.real(), in.real(), matrix.tx, matrix.ty};
        if (flags & NewPosition)
            matrix = {matrix.a, matrix.b, matrix.c, matrix.d, in.real(), in.real()};
        if (flags & NewAlpha)
            key.alpha = in.fraction();
        if (flags & NewTint)
            key.tint = {in.color(), in.fraction()};
        return key;
    });
}

/// Reads the symbols in order. Each may use only those before it, so that none can contain itself.
class DocumentReader {
public:
    explicit DocumentReader(std::string_view bytes) : m_in(bytes) {}

    ClipDocument read()
    {
        readHeader();
        for (std::size_t left = m_in.count(2); left > 0; --left) {
            const Cursor::Place place(m_in, "symbol", m_symbols.size());
            m_symbols.push_back(readSymbol());
        }
        ClipDocument document{timelineReference("the root")};
        for (std::size_t left = m_in.count(2); left > 0; --left) {
            const std::string name = m_in.text();
            if (!document.exports.emplace(name, timelineReference("the export \"" + name + "\"")).second)
                m_in.fail("\"" + name + "\" is exported twice");
        }
        for (std::size_t left = m_in.count(2); left > 0; --left) {
            const std::string name = m_in.text();
            if (!document.fonts.emplace(name, m_in.text()).second)
                m_in.fail("there are two fonts named \"" + name + "\"");
        }
        if (m_in.remaining() > 0)
            m_in.fail("there are bytes after the end");
        return document;
    }

private:
    struct Entry {
        SymbolPtr symbol;
        int depth = 1;
        /// The most objects that one instance can take, to build or to draw.
        std::int64_t instances = 1;
    };

    void readHeader()
    {
        if (m_in.remaining() > largestFile)
            m_in.fail("the file is too large");
        if (m_in.remaining() < magic.size() || m_in.take(magic.size()) != magic)
            m_in.fail("not a clip file");
        if (const std::uint64_t found = m_in.number(); found != version)
            m_in.fail("unknown version " + std::to_string(found));
    }

    const Entry& reference()
    {
        const std::uint64_t index = m_in.number();
        if (index >= m_symbols.size())
            m_in.fail("symbol " + std::to_string(index) + " is used before it is defined");
        return m_symbols[index];
    }

    SymbolPtr timelineReference(const std::string& user)
    {
        const SymbolPtr& symbol = reference().symbol;
        if (!std::holds_alternative<TimelineData>(symbol->data))
            m_in.fail(user + " is not a timeline");
        return symbol;
    }

    template <class Data>
    static SymbolPtr share(Data data)
    {
        auto symbol = std::make_shared<Symbol>();
        symbol->data = std::move(data);
        return symbol;
    }

    Entry readSymbol()
    {
        switch (m_in.byteBelow(TimelineSymbol + 1, "symbol kind")) {
        case ShapeSymbol:
            return {share(ShapeData(m_in.list("figure", 3, [this] { return readFigure(m_in); })))};
        case ImageSymbol:
            return {share(readImage(m_in))};
        case TextSymbol:
            return {share(readText(m_in))};
        default:
            return readTimeline();
        }
    }

    Entry readTimeline()
    {
        TimelineData timeline;
        const int frames = timeline.frameCount = m_in.numberWithin(1, mostFrames, "frame count");
        int depth = 1;
        std::vector<std::int64_t> instances;
        timeline.tracks = m_in.list("track", 7, [&] {
            const Entry& child = reference();
            depth = std::max(depth, child.depth + 1);
            instances.push_back(child.instances);
            return readTrack(child.symbol, frames);
        });
        int labelled = 1;
        timeline.labels = m_in.list("label", 2, [&] {
            return Label{labelled = m_in.numberWithin(labelled, frames, "frame"), m_in.text()};
        });
        timeline.stops = m_in.list("stop", 1, [&] { return m_in.numberWithin(1, frames, "frame"); });
        if (m_in.byteBelow(2, "window flag"))
            timeline.window = readPath(m_in);

        if (depth > deepestNesting)
            m_in.fail("timelines are nested more than " + std::to_string(deepestNesting) + " deep");
        const std::int64_t total = 1 + std::ssize(timeline.tracks) + busiestFrame(timeline.tracks, instances);
        if (total > mostInstances)
            m_in.fail("an instance would hold more than " + std::to_string(mostInstances) + " objects");
        return {share(std::move(timeline)), depth, total};
    }

    Track readTrack(const SymbolPtr& symbol, int frameCount)
    {
        Track track{symbol, m_in.text()};
        track.first = m_in.numberWithin(1, frameCount, "first frame");
        track.last = m_in.numberWithin(track.first, frameCount, "last frame");
        track.startFrame = m_in.numberWithin(1, mostFrames, "start frame");
        const unsigned flags = m_in.byteBelow(2 * Masked, "track flags");
        track.hidden = flags & Hidden;
        track.ignoresPointer = flags & IgnoresPointer;
        track.answersForChildren = flags & AnswersForChildren;
        track.stopped = flags & Stopped;
        if (flags & Masked)
            track.mask = m_in.numberWithin(0, int(mostInstances), "mask");
        track.keys = readKeys(m_in, frameCount);
        return track;
    }

    /// The objects of the frame that has the most. A mask counts again for each track that it masks.
    std::int64_t busiestFrame(const std::vector<Track>& tracks, const std::vector<std::int64_t>& instances)
    {
        std::vector<std::pair<int, std::int64_t>> changes;
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            std::int64_t objects = instances[i];
            for (std::size_t mask : masksOf(tracks, i))
                objects += instances[mask];
            changes.emplace_back(tracks[i].first, objects);
            changes.emplace_back(tracks[i].last + 1, -objects);
        }
        std::ranges::sort(changes);
        std::int64_t present = 0, most = 0;
        for (const auto& change : changes)
            most = std::max(most, present += change.second);
        return most;
    }

    /// A track's mask, that mask's mask and so on.
    std::vector<std::size_t> masksOf(const std::vector<Track>& tracks, std::size_t track)
    {
        const Cursor::Place place(m_in, "track", track);
        std::vector<std::size_t> chain;
        for (auto mask = tracks[track].mask; mask; mask = tracks[chain.back()].mask) {
            if (*mask >= std::ssize(tracks))
                m_in.fail("its mask is no track of the timeline");
            if (chain.size() == longestMaskChain)
                m_in.fail("its masks form a circle or too long a chain");
            chain.push_back(std::size_t(*mask));
        }
        return chain;
    }

    Cursor m_in;
    std::vector<Entry> m_symbols;
};

} // namespace

ClipDocument readClip(std::string_view bytes)
{
    return DocumentReader(bytes).read();
}

} // namespace platform
