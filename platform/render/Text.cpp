/*
 * Text becomes one outline with its bounds. layOutText shapes the text into paragraphs of words at
 * a fixed size, breaks them into lines, shrinks until the lines fit the box, and then appends each
 * word's outline, scaled and moved into place. Fitting repeats the line breaking but not the
 * shaping. The list of fonts is shared by the whole process behind a mutex, while opened fonts are
 * cached per thread.
 */
#include "platform/render/Text.h"

#include "platform/core/Log.h"
#include "platform/render/QtConvert.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <mutex>
#include <span>

namespace platform {
namespace {

/// Words are shaped once, at this size, and then scaled.
constexpr double shapingSize = 256;
// The same for every font, so that a change of language moves nothing. Capitals sit in the middle of their line.
constexpr double lineHeight = 1.25 * shapingSize;
constexpr double baseline = 0.96 * shapingSize;
constexpr double shrinkStep = 0.96;

struct FontFile {
    std::string name;
    QByteArray bytes;
};

struct FontLibrary {
    std::mutex mutex;
    std::vector<FontFile> files;
};

FontLibrary& library()
{
    static FontLibrary library;
    return library;
}

/// The registered fonts in the order in which a text tries them. A font is opened only when a text gets to it.
class FontChoice {
public:
    explicit FontChoice(const std::string& preferred)
    {
        const std::scoped_lock lock(library().mutex);
        // The copy lets the rest of the layout read the list without the lock; a font registered
        // meanwhile is not seen. With A, B and C registered and C preferred, the order becomes C,
        // A, B. An unknown name leaves the order of registration.
        m_files = library().files;
        std::ranges::stable_partition(m_files, [&](const FontFile& file) { return file.name == preferred; });
        if (!m_files.empty())
            ensureQtRunning();
    }

    /// Null when no font has all the characters of the letter.
    const QRawFont* fontFor(QStringView letter) const
    {
        const QList<uint> characters = letter.toUcs4();
        for (const FontFile& file : m_files) {
            const QRawFont& font = open(file);
            // A letter may be several characters, such as a base and its accents. One font must
            // have them all, or the marks would be shaped apart from their base.
            if (std::ranges::all_of(characters, [&font](uint code) { return font.supportsCharacter(code); }))
                return &font;
        }
        return nullptr;
    }

private:
    static const QRawFont& open(const FontFile& file)
    {
        // A QRawFont belongs to the thread that made it.
        thread_local std::map<std::string, QRawFont> opened;
        // Caching by name works because registerFont never replaces the bytes of a known name. An
        // unreadable font is cached as well, so it is logged once per thread. Map entries do not
        // move, so the pointers that fontFor hands out outlast the opening of further fonts, but
        // they must stay on this thread.
        const auto [entry, isNew] = opened.try_emplace(file.name, file.bytes, shapingSize, QFont::PreferNoHinting);
        if (isNew && !entry->second.isValid())
            logError("the font \"" + file.name + "\" cannot be read");
        return entry->second;
    }

    std::vector<FontFile> m_files;
};

/// What lies between two places where a line may break, standing on the baseline at the origin.
struct Word {
    Path outline;
    double width = 0;
    /// With the spaces after it.
    double advance = 0;
};

/// Calls `visit` with each piece of the text between two boundaries.
template <class Visit>
void forEachPiece(const QString& text, QTextBoundaryFinder::BoundaryType boundary, Visit visit)
{
    QTextBoundaryFinder finder(boundary, text);
    for (qsizetype start = 0, end; (end = finder.toNextBoundary()) > 0; start = end)
        visit(text.mid(start, end - start));
}

void appendRun(Word& word, const QString& run, const QRawFont* font)
{
    // Letters that no font has end here, and so take up no width either.
    if (!font || run.isEmpty())
        return;
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    // Unhinted widths grow in proportion to size, which the later scaling relies on.
    option.setUseDesignMetrics(true);
    // Without this flag a run of spaces would have no natural width, and words would close up.
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    QTextLayout layout(run);
    layout.setRawFont(*font);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& glyphs : line.glyphRuns()) {
        const QList<quint32> indexes = glyphs.glyphIndexes();
        const QList<QPointF> positions = glyphs.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i) {
            // Qt places glyphs from the top of the line; taking off the ascent puts the baseline
            // at zero.
            const QPointF position = positions[i] + QPointF(word.advance, -line.ascent());
            word.outline.append(fromQt(glyphs.rawFont().pathForGlyph(indexes[i]).translated(position)));
        }
    }
    word.advance += line.naturalTextWidth();
}

void append(Word& word, const QString& text, const FontChoice& fonts)
{
    QString run;
    const QRawFont* runFont = nullptr;
    forEachPiece(text, QTextBoundaryFinder::Grapheme, [&](const QString& letter) {
        // Neighbouring letters in the same font are shaped as one run, which keeps their kerning
        // and ligatures. The first letter also comes through here, with an empty run that
        // appendRun ignores.
        if (const QRawFont* font = fonts.fontFor(letter); font != runFont)
            appendRun(word, std::exchange(run, {}), std::exchange(runFont, font));
        run += letter;
    });
    appendRun(word, run, runFont);
}

using Paragraph = std::vector<Word>;

std::vector<Paragraph> shape(const TextData& text)
{
    const FontChoice fonts(text.style.font);
    QString all = QString::fromStdString(text.text).normalized(QString::NormalizationForm_C);
    // The pair goes first, or each "\r\n" would turn into two line breaks.
    all.replace("\r\n", "\n").replace('\r', '\n').replace('\t', ' ');
    std::vector<Paragraph> paragraphs;
    for (const QString& source : all.split('\n')) {
        Paragraph& words = paragraphs.emplace_back();
        forEachPiece(source, QTextBoundaryFinder::Line, [&](const QString& piece) {
            qsizetype letters = piece.size();
            while (letters > 0 && piece[letters - 1].isSpace())
                --letters;
            Word& word = words.emplace_back();
            append(word, piece.left(letters), fonts);
            // Taken before the spaces are added: a word 20 wide with a space of 5 gets width 20
            // and advance 25. Spaces at the end of a line therefore neither force a break nor
            // shift the alignment.
            word.width = word.advance;
            append(word, piece.mid(letters), fonts);
        });
    }
    return paragraphs;
}

// Points into the paragraphs, which must outlive it and stay unchanged.
struct Line {
    std::span<const Word> words;
    double width = 0;
};

/// Lines at the shaping size.
struct Block {
    std::vector<Line> lines;
    double width = 0;

    double height() const { return double(lines.size()) * lineHeight; }
};

Block breakLines(const std::vector<Paragraph>& paragraphs, double room)
{
    Block block;
    for (const Paragraph& words : paragraphs) {
        auto first = words.begin();
        double pen = 0;
        // Added before any word is seen, so that a blank paragraph still takes up a line.
        block.lines.emplace_back();
        for (auto word = first; word != words.end(); ++word) {
            // With room for 100 and words of width 40 and advance 45, the second word ends at 85
            // and the third would end at 130, so it starts a new line. A word too wide for any
            // line stays alone on its own and sticks out, which leaves it to `fit` to shrink.
            if (word != first && pen + word->width > room) {
                block.lines.emplace_back();
                first = word;
                pen = 0;
            }
            block.lines.back() = {{first, word + 1}, pen + word->width};
            block.width = std::max(block.width, pen + word->width);
            pen += word->advance;
        }
    }
    return block;
}

/// The lines, and the largest scale up to the style's at which they fit the box.
std::pair<Block, double> fit(const std::vector<Paragraph>& paragraphs, const TextData& text)
{
    // A side of zero or less sets no limit.
    const auto room = [](double side) { return side > 0 ? side : HUGE_VAL; };
    const double width = room(text.box.width), height = room(text.box.height);
    // A size of 64 starts at scale 0.25, where a box 100 wide has room for 400 units. The loop
    // ends when the lines fit as they are, or when each paragraph is on one line: smaller letters
    // can then save no more lines, and the exact scale is known. Room grows as the scale falls, so
    // that point is reached.
    for (double scale = text.style.size / shapingSize;; scale *= shrinkStep) {
        Block block = breakLines(paragraphs, text.style.wraps ? width / scale : HUGE_VAL);
        const double fitting = std::min({scale, width / block.width, height / block.height()});
        // Smaller letters may need fewer lines, and then need not shrink as far.
        if (fitting == scale || block.lines.size() == paragraphs.size())
            return {std::move(block), fitting};
    }
}

} // namespace

void registerFont(const std::string& name, const std::string& fontFile)
{
    const std::scoped_lock lock(library().mutex);
    std::vector<FontFile>& files = library().files;
    if (std::ranges::find(files, name, &FontFile::name) == files.end())
        files.push_back({name, QByteArray::fromStdString(fontFile)});
}

TextLayout layOutText(const TextData& text)
{
    // The negated comparison turns NaN away too.
    if (text.text.empty() || !(text.style.size > 0))
        return {};
    const std::vector<Paragraph> paragraphs = shape(text);
    const auto [block, scale] = fit(paragraphs, text);

    const Rect& box = text.box;
    const double share = text.style.align == Align::Left ? 0 : text.style.align == Align::Centre ? 0.5 : 1;
    const auto leftOf = [&, scale = scale](double width) { return box.x + (box.width - width * scale) * share; };
    const double height = block.height() * scale;
    const double top = box.height > 0 ? box.centre().y - height / 2 : box.y;

    TextLayout layout{{}, {leftOf(block.width), top, block.width * scale, height}};
    double y = top + baseline * scale;
    for (const Line& line : block.lines) {
        double x = leftOf(line.width);
        for (const Word& word : line.words) {
            layout.outline.append(word.outline.transformed({scale, 0, 0, scale, x, y}));
            x += word.advance * scale;
        }
        y += lineHeight * scale;
    }
    return layout;
}

} // namespace platform
