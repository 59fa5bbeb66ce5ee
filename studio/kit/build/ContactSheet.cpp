#include "studio/kit/build/ContactSheet.h"

#include "platform/display/ClipFile.h"
#include "platform/render/Image.h"
#include "platform/render/QtConvert.h"
#include "studio/kit/Files.h"
#include "studio/kit/clip/Clip.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace studio {
namespace {

using platform::ClipPtr;
using platform::Image;

constexpr double sheetWidth = 1920;
constexpr double sheetHeight = 1200;
constexpr int gap = 6;
constexpr int captionHeight = 26;
constexpr int usualFrames = 12;
/// How long a clip of one frame is watched for what moves inside it.
constexpr int stillClipTicks = 48;
/// Both white and ink stand out on it.
constexpr Color backdrop = Color::rgb(0xD5DCE6);

class Sheet {
public:
    /// Lays the cells out so that views of this shape come out as large as they can.
    Sheet(int count, double aspect)
    {
        if (count < 1)
            throw std::invalid_argument("there is nothing to show");
        aspect = std::isfinite(aspect) ? std::clamp(aspect, 0.25, 8.0) : 1;
        const auto rowsFor = [count](int columns) { return (count + columns - 1) / columns; };
        for (int columns = 1; columns <= count; ++columns) {
            const double width =
                std::min(sheetWidth / columns - gap, (sheetHeight / rowsFor(columns) - captionHeight - gap) * aspect);
            if (width > m_cell.width()) {
                m_cell = QSize(int(width), std::max(1, int(width / aspect)));
                m_columns = columns;
            }
        }
        m_page = QImage(corner(m_columns, rowsFor(m_columns)).x(), corner(m_columns, rowsFor(m_columns)).y(),
                        QImage::Format_RGB32);
        m_page.fill(Qt::white);
    }

    void add(const platform::Node& node, const Rect& view, const std::string& caption)
    {
        const double scale = 1 / std::max({view.width / m_cell.width(), view.height / m_cell.height(), 1e-3});
        const Point middle{m_cell.width() / 2.0, m_cell.height() / 2.0};
        const Matrix matrix = Matrix::placing(middle - view.centre() * scale, scale, scale, 0);
        const QPoint at = corner(m_filled % m_columns, m_filled / m_columns);
        ++m_filled;

        QPainter painter(&m_page);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawImage(at, Image::capture(node, m_cell.width(), m_cell.height(), matrix, backdrop).pixels());
        Art words = lettering(caption, captionHeight * 0.7);
        words = words.width(std::min<double>(words.bounds().width, m_cell.width()));
        painter.translate(at + QPointF(middle.x, m_cell.height() + captionHeight / 2.0));
        for (const Figure& figure : words.figures())
            painter.fillPath(platform::toQt(figure.path), platform::toQt(palette::ink));
    }

    std::string toPng() const { return Image(m_page).toPng(); }

private:
    QPoint corner(int column, int row) const
    {
        return {gap + column * (m_cell.width() + gap), gap + row * (m_cell.height() + captionHeight + gap)};
    }

    QSize m_cell{1, 1};
    int m_columns = 1;
    int m_filled = 0;
    QImage m_page;
};

Rect withMargin(const Rect& box)
{
    return box.grown(0.03 * std::min(box.width, box.height));
}

std::string sizeOf(const Rect& box)
{
    return std::to_string(std::lround(box.width)) + " x " + std::to_string(std::lround(box.height));
}

ClipPtr partOf(const platform::ClipFile& file, const std::string& path)
{
    const std::string first = path.substr(0, path.find('.'));
    if (!file.exports(first))
        return path.empty() ? file.root() : file.root()->child(path);
    const ClipPtr symbol = file.create(first);
    return first == path ? symbol : symbol->child(path.substr(first.size() + 1));
}

/// Steps a clip through its frames, past any stop, while the clips inside it play.
void watch(platform::Clip& clip, int count, const std::function<void(const std::string& caption)>& look)
{
    const bool isStill = clip.totalFrames() == 1;
    const int ticks = isStill ? stillClipTicks : clip.totalFrames();
    clip.gotoAndStop(1);
    for (int shot = 0, tick = 1; shot < count; ++shot) {
        for (; tick < 1 + shot * (ticks - 1) / std::max(count - 1, 1); ++tick) {
            platform::Clip::advanceAll();
            clip.gotoAndStop(tick + 1);
        }
        look((isStill ? "tick " : "frame ") + std::to_string(tick) + "  " + clip.currentLabel() + "  (" +
             sizeOf(clip.localBounds()) + ')');
    }
}

std::string framesSheet(const std::function<ClipPtr()>& open, const SheetOptions& options)
{
    const ClipPtr rehearsal = open();
    const int count = options.frames.value_or(std::min(rehearsal->totalFrames(), usualFrames));
    Rect reach;
    watch(*rehearsal, count, [&](const std::string&) { reach = reach.united(rehearsal->localBounds()); });
    const Rect view = options.view.value_or(withMargin(reach));

    Sheet sheet(count, view.width / view.height);
    const ClipPtr clip = open();
    watch(*clip, count, [&](const std::string& caption) { sheet.add(*clip, view, caption); });
    return sheet.toPng();
}

std::string childrenSheet(const platform::Clip& clip, const SheetOptions& options)
{
    std::vector<platform::NodePtr> named = clip.children();
    std::erase_if(named, [](const platform::NodePtr& child) { return child->name().empty(); });
    Sheet sheet(int(named.size()), 1.25);
    for (const platform::NodePtr& child : named)
        sheet.add(*child, options.view.value_or(withMargin(child->localBounds())),
                  child->name() + "  (" + sizeOf(child->bounds()) + ')');
    return sheet.toPng();
}

} // namespace

std::string clipSheet(const std::string& clipFile, const SheetOptions& options)
{
    platform::ensureQtRunning();
    const std::string bytes = readFile(clipFile);
    const auto open = [&] { return partOf(*platform::ClipFile::decode(bytes, clipFile), options.part); };
    return options.children ? childrenSheet(*open(), options) : framesSheet(open, options);
}

std::string artSheet(const std::vector<std::pair<std::string, Art>>& pictures)
{
    platform::ensureQtRunning();
    Sheet sheet(int(pictures.size()), 1);
    for (const auto& [caption, art] : pictures)
        sheet.add(*platform::Clip::make(Clip::ofFrames({art}).bake()), withMargin(art.bounds()), caption);
    return sheet.toPng();
}

} // namespace studio
