/*
 * Turns a ClipDocument into the bytes that readClip takes, field for field in the reader's order;
 * a change on one side needs its match on the other. writeClip asks SymbolTable for the number of
 * each symbol that the document names. The table writes a symbol's children first, then the symbol
 * into a Record of its own, and appends that record to its bytes if it is new. The root, exports
 * and fonts gather in a separate record, because the header, which goes first, needs the final
 * symbol count.
 */
#include "platform/clip/ClipEncoding.h"
#include "platform/clip/ClipFormat.h"

#include <bit>
#include <unordered_map>

namespace platform {
namespace {

using namespace encoding;

/// The bytes of one symbol, or of the file around them.
class Record {
public:
    std::string bytes;

    void byte(unsigned value) { bytes += char(value); }

    // Seven bits a byte, lowest first, with the top bit set where more follow: 300 becomes 0xAC
    // 0x02. The reader takes at most five such bytes, so values must stay below 2^35; a negative
    // int cast to a 64-bit size_t takes ten and is refused there.
    void number(std::size_t value)
    {
        for (; value >= 0x80; value >>= 7)
            byte(unsigned(value) | 0x80);
        byte(unsigned(value));
    }

    // Narrowed to float and written lowest byte first on any machine: 1.0 becomes 00 00 80 3F.
    void reals(std::initializer_list<double> values)
    {
        for (double value : values)
            for (int shift = 0; shift < 32; shift += 8)
                byte(std::bit_cast<std::uint32_t>(float(value)) >> shift);
    }

    void text(const std::string& text)
    {
        number(text.size());
        bytes += text;
    }

    void color(Color color) { bytes += {char(color.red), char(color.green), char(color.blue), char(color.alpha)}; }

    void path(const Path& path)
    {
        byte(unsigned(path.fillRule()));
        number(path.verbs().size());
        for (Path::Verb verb : path.verbs())
            byte(unsigned(verb));
        for (Point point : path.points())
            reals({point.x, point.y});
    }

    void gradient(const Gradient& gradient)
    {
        byte(unsigned(gradient.kind));
        reals({gradient.from.x, gradient.from.y, gradient.to.x, gradient.to.y});
        number(gradient.stops.size());
        for (const Gradient::Stop& stop : gradient.stops) {
            reals({stop.offset});
            color(stop.color);
        }
    }

    void figure(const Figure& figure)
    {
        // Null both without a fill and for a gradient, so the code below tells these two apart by
        // figure.fill.
        const Color* solid = figure.fill ? std::get_if<Color>(&*figure.fill) : nullptr;
        byte((solid ? SolidFill : figure.fill ? GradientFill : 0) | (figure.stroke ? Stroked : 0));
        path(figure.path);
        if (solid)
            color(*solid);
        else if (figure.fill)
            gradient(std::get<Gradient>(*figure.fill));
        if (figure.stroke) {
            color(figure.stroke->color);
            reals({figure.stroke->width});
        }
    }

    // The flags name the groups that differ from `before`, and a group is written whole: if just
    // tx changes, ty follows too. Such a key at frame 5 takes 1 + 1 + 8 = 10 bytes.
    void key(const Key& key, const Key& before)
    {
        const Matrix &now = key.matrix, &was = before.matrix;
        const bool axes = now.a != was.a || now.b != was.b || now.c != was.c || now.d != was.d;
        const bool position = now.tx != was.tx || now.ty != was.ty;
        const bool alpha = key.alpha != before.alpha;
        const bool tint = key.tint != before.tint;
        number(std::size_t(key.frame));
        byte(axes * NewAxes | position * NewPosition | alpha * NewAlpha | tint * NewTint);
        if (axes)
            reals({now.a, now.b, now.c, now.d});
        if (position)
            reals({now.tx, now.ty});
        if (alpha)
            reals({key.alpha});
        if (tint) {
            color(key.tint.color);
            reals({key.tint.amount});
        }
    }
};

/// Numbers the symbols so that each comes after all that it uses, and equal ones share a number.
class SymbolTable {
public:
    std::size_t indexOf(const SymbolPtr& symbol)
    {
        if (!symbol)
            throw ClipFormatError("a symbol is missing");
        if (const auto known = m_byAddress.find(symbol.get()); known != m_byAddress.end())
            return known->second;
        // A new record for each call, since writing a timeline comes back here for its children
        // while its own bytes are half done.
        Record record;
        std::visit([&](const auto& data) { write(record, data); }, symbol->data);
        // The children have their numbers by now, so size() is the next free one. Timelines name
        // children by number, and equal children share one, so equal bytes mean equal contents all
        // the way down. Two equal shapes both get 0, and a timeline that holds them gets 1.
        const auto [entry, isNew] = m_byContent.try_emplace(std::move(record.bytes), m_byContent.size());
        if (isNew)
            m_bytes += entry->first;
        return m_byAddress[symbol.get()] = entry->second;
    }

    std::size_t count() const { return m_byContent.size(); }
    const std::string& bytes() const { return m_bytes; }

private:
    static void write(Record& out, const ShapeData& shape)
    {
        out.byte(ShapeSymbol);
        out.number(shape.figures().size());
        for (const Figure& figure : shape.figures())
            out.figure(figure);
    }

    static void write(Record& out, const ImageData& image)
    {
        out.byte(ImageSymbol);
        out.text(image.encoded);
    }

    static void write(Record& out, const TextData& text)
    {
        out.byte(TextSymbol);
        out.reals({text.box.x, text.box.y, text.box.width, text.box.height});
        out.text(text.text);
        out.text(text.style.font);
        out.reals({text.style.size});
        out.color(text.style.color);
        out.byte(unsigned(text.style.align));
        out.byte(text.style.wraps);
    }

    void write(Record& out, const TimelineData& timeline)
    {
        out.byte(TimelineSymbol);
        out.number(std::size_t(timeline.frameCount));
        out.number(std::size_t(timeline.beat));
        out.number(timeline.tracks.size());
        for (const Track& track : timeline.tracks)
            write(out, track);
        out.number(timeline.labels.size());
        for (const Label& label : timeline.labels) {
            out.number(std::size_t(label.frame));
            out.text(label.text);
        }
        out.number(timeline.stops.size());
        for (int frame : timeline.stops)
            out.number(std::size_t(frame));
        out.byte(timeline.window.has_value());
        if (timeline.window)
            out.path(*timeline.window);
    }

    void write(Record& out, const Track& track)
    {
        out.number(indexOf(track.symbol));
        out.text(track.name);
        for (int frame : {track.first, track.last, track.startFrame})
            out.number(std::size_t(frame));
        out.byte(track.hidden * Hidden | track.ignoresPointer * IgnoresPointer |
                 track.answersForChildren * AnswersForChildren | track.stopped * Stopped |
                 track.mask.has_value() * Masked);
        if (track.mask)
            out.number(std::size_t(*track.mask));
        out.number(track.keys.size());
        // The default key, from which readKeys() starts as well; the first key is written as its
        // difference from that.
        Key before;
        for (const Key& key : track.keys) {
            out.key(key, before);
            before = key;
        }
    }

    // Spares a second write of a symbol met again by the same pointer; m_byContent finds equal
    // ones at other addresses.
    std::unordered_map<const Symbol*, std::size_t> m_byAddress;
    std::unordered_map<std::string, std::size_t> m_byContent;
    std::string m_bytes;
};

} // namespace

std::string writeClip(const ClipDocument& document)
{
    SymbolTable symbols;
    Record tail;
    tail.number(symbols.indexOf(document.root));
    tail.number(document.exports.size());
    for (const auto& [name, symbol] : document.exports) {
        tail.text(name);
        tail.number(symbols.indexOf(symbol));
    }
    tail.number(document.fonts.size());
    for (const auto& [name, file] : document.fonts) {
        tail.text(name);
        tail.text(file);
    }

    Record head{std::string(magic)};
    head.number(version);
    head.number(symbols.count());
    return head.bytes + symbols.bytes() + tail.bytes;
}

} // namespace platform
