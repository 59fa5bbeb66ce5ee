/*
 * Parses the bytes of a clip file into a ClipDocument and refuses with a ClipFormatError what
 * breaks the rules checked here. DocumentReader walks the file once, front to back: header,
 * symbols, root, exports, fonts. The free functions read the smaller parts from the same Cursor,
 * so each must take exactly the bytes that the writer put there, in the same order. Symbols are
 * kept in a list, and a timeline finds its children there by index, together with their depth and
 * instance count, from which its own follow.
 */
#include "platform/clip/ClipEncoding.h"
#include "platform/clip/ClipFormat.h"
#include "platform/clip/Cursor.h"

#include <algorithm>

namespace platform {
namespace {

using namespace encoding;

constexpr std::size_t largestFile = 64 << 20;
constexpr int mostFrames = 1'000'000;
constexpr int deepestNesting = 64;
constexpr int longestMaskChain = 4;
constexpr std::int64_t mostInstances = 250'000;

Path readPath(Cursor& in)
{
    Path path;
    path.setFillRule(Path::FillRule(in.byteBelow(2, "fill rule")));
    const std::string_view verbs = in.take(in.count(1));
    if (!verbs.empty() && Path::Verb(verbs.front()) != Path::Verb::Move)
        in.fail("a path does not start with a move");
    const auto curves = std::size_t(std::ranges::count(verbs, char(Path::Verb::Cubic)));
    // A curve takes three points and another verb at most one, so move, curve, close gives 3 + 2 =
    // 5 for the 4 in use. A point is 8 bytes long, so the rest of the file caps what a damaged
    // verb list can reserve.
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
            // A braced list is evaluated from left to right, which keeps the points in file order.
            // As arguments of cubicTo the three reads could run in any order.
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
    // The limit is twice the highest flag: 0 to 7 covers each mix of the three flags, and a byte
    // with a higher bit fails. The key and track flags are checked in the same way.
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
    // Lives outside the lambda, so each key starts as a copy of the one before and changes just
    // what its flags name. If key 1 sets alpha to 0.5 and key 2 has NewPosition alone, key 2 still
    // has alpha 0.5. Its frame is also the lower bound for the next, so frames may repeat but not
    // go back.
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
            // Added after it is read in full, so its own index is still out of range for
            // reference() while its tracks are read.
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

    // The result points into m_symbols and holds until that list grows, which it does not do while
    // a symbol is being read.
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
        // At least 1, so the remainder below cannot divide by zero. 24 frames allow a beat of 8
        // but not of 5, which leaves 4.
        timeline.beat = m_in.numberWithin(1, frames, "beat");
        if (frames % timeline.beat != 0)
            m_in.fail("a beat of " + std::to_string(timeline.beat) + " frames does not divide " +
                      std::to_string(frames));
        int depth = 1;
        std::vector<std::int64_t> instances;
        timeline.tracks = m_in.list("track", 7, [&] {
            const Entry& child = reference();
            depth = std::max(depth, child.depth + 1);
            instances.push_back(child.instances);
            return readTrack(child.symbol, frames);
        });
        // Carried from label to label as the lower bound, so label frames may repeat but not go
        // back.
        int labelled = 1;
        timeline.labels = m_in.list("label", 2, [&] {
            return Label{labelled = m_in.numberWithin(labelled, frames, "frame"), m_in.text()};
        });
        timeline.stops = m_in.list("stop", 1, [&] { return m_in.numberWithin(1, frames, "frame"); });
        if (m_in.byteBelow(2, "window flag"))
            timeline.window = readPath(m_in);

        if (depth > deepestNesting)
            m_in.fail("timelines are nested more than " + std::to_string(deepestNesting) + " deep");
        // The timeline itself, its tracks, and its fullest frame. Two shapes on frames 1 to 10 and
        // 5 to 20 overlap, so that is 1 + 2 + 2 = 5. Checked at each timeline, since nesting
        // multiplies: if each holds ten of the last at once, starting from a shape, the totals run
        // 21, 221, 2221, 22221, 222221, and the sixth is refused.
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
        // Just a rough bound, since the track it names may come later in the list. masksOf()
        // checks it once all tracks are known.
        if (flags & Masked)
            track.mask = m_in.numberWithin(0, int(mostInstances), "mask");
        track.keys = readKeys(m_in, frameCount);
        return track;
    }

    /// The objects of the frame that has the most. A mask counts again for each track that it masks.
    std::int64_t busiestFrame(const std::vector<Track>& tracks, const std::vector<std::int64_t>& instances)
    {
        // Each track adds its objects at its first frame and takes them away one past its last;
        // the running sum is then the load of each frame.
        std::vector<std::pair<int, std::int64_t>> changes;
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            std::int64_t objects = instances[i];
            for (std::size_t mask : masksOf(tracks, i))
                objects += instances[mask];
            changes.emplace_back(tracks[i].first, objects);
            changes.emplace_back(tracks[i].last + 1, -objects);
        }
        // Pairs sort by frame and then by amount, so at an equal frame what leaves goes before
        // what comes. A track that ends on frame 10 and one that starts on 11 are not counted
        // together.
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
            // Four masks are let through and a fifth fails. This also ends a circle, such as a
            // track that names itself as its mask.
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
