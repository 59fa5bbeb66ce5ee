/*
 * Lays out HTML with Qt's text document, paints it into an image, and finds links by position or
 * address. A caller asks for the picture addresses, hands the pictures in as they come, and draws
 * again to see them. Drawing remembers its zoom, by which the link queries convert between image
 * pixels and page units, so they refer to the last drawing.
 */
#include "platform/device/WebPage.h"

#include "platform/data/Strings.h"
#include "platform/render/QtConvert.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>

namespace platform {

namespace {

constexpr double tallestPage = 8192;
constexpr int letterSize = 18;
constexpr double pageMargin = 24;

} // namespace

class WebPage::Document : public QTextDocument {
public:
    explicit Document(const std::string& url) : m_url(QString::fromStdString(url)) {}

    std::string resolve(const QString& reference) const
    {
        // Makes a reference absolute against the page's own address: "cat.png" on a page in the
        // folder "pets" means the one in that folder. Picture lists and look-ups both pass through
        // here, so their keys match.
        return m_url.resolved(QUrl(reference)).toString(QUrl::FullyEncoded).toStdString();
    }

    template <class Visit>
    void forEachFragment(Visit visit) const
    {
        for (QTextBlock block = begin(); block.isValid(); block = block.next())
            for (auto piece = block.begin(); !piece.atEnd(); ++piece)
                visit(block, piece.fragment());
    }

    std::map<std::string, QImage> pictures;

private:
    /// Always yields something, since Qt would look on the disk for what it does not get here.
    QVariant loadResource(int type, const QUrl& name) override
    {
        if (type != ImageResource)
            return QString("");
        if (const auto found = pictures.find(resolve(name.toString())); found != pictures.end())
            return found->second;
        // Stands in for a picture that has not been handed in, and takes up a single pixel unless
        // the page gives a size.
        QImage blank(1, 1, QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::transparent);
        return blank;
    }

    QUrl m_url;
};

WebPage::WebPage(const std::string& html, std::string url)
{
    // Must come before the font and the document, which need a running Qt application.
    ensureQtRunning();
    m_document = std::make_unique<Document>(url);
    QFont font;
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(letterSize);
    m_document->setDefaultFont(font);
    m_document->setUseDesignMetrics(true);
    m_document->setDocumentMargin(pageMargin);
    m_document->setHtml(QString::fromStdString(html));
}

// Defined here because destroying the pointer needs the complete `Document`, which the header only
// declares.
WebPage::~WebPage() = default;

std::vector<std::string> WebPage::pictureUrls() const
{
    std::vector<std::string> urls;
    m_document->forEachFragment([&](const QTextBlock&, const QTextFragment& fragment) {
        // A picture that the page shows twice is listed twice.
        if (fragment.charFormat().isImageFormat())
            urls.push_back(m_document->resolve(fragment.charFormat().toImageFormat().name()));
    });
    return urls;
}

void WebPage::setPicture(const std::string& url, const Image& picture)
{
    m_document->pictures[url] = picture.pixels();
}

Image WebPage::draw(Size window, double zoom)
{
    m_zoom = zoom;
    m_document->setTextWidth(window.width / zoom);
    // Forces a new layout even at an unchanged width, since pictures handed in since the last
    // drawing may have other sizes.
    m_document->markContentsDirty(0, m_document->characterCount());
    // At zoom 2 in a window 800 high, a page of 300 units needs 600 pixels and gets 800, while one
    // of 5000 units is cut off at 8192.
    const double height = std::max(window.height, std::min(m_document->size().height() * zoom, tallestPage));

    QImage pixels(int(std::ceil(window.width)), int(std::ceil(height)), QImage::Format_RGB32);
    pixels.fill(Qt::white);
    QPainter painter(&pixels);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(zoom, zoom);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black); // whatever the desktop's theme
    context.clip = QRectF(0, 0, window.width / zoom, height / zoom);
    m_document->documentLayout()->draw(&painter, context);
    // The painter has to let go of the image before it is moved away.
    painter.end();
    return Image(std::move(pixels));
}

std::string WebPage::linkAt(Point point) const
{
    const QString reference = m_document->documentLayout()->anchorAt(toQt(point / m_zoom));
    return reference.isEmpty() ? std::string() : m_document->resolve(reference);
}

std::optional<Point> WebPage::linkPosition(std::string_view fragment) const
{
    std::optional<Point> position;
    m_document->forEachFragment([&](const QTextBlock& block, const QTextFragment& piece) {
        const QString reference = piece.charFormat().anchorHref();
        // Lines count characters from the start of their block, fragments from the start of the
        // document.
        const int start = piece.position() - block.position();
        const QTextLine line = block.layout()->lineForTextPosition(start);
        // The visit cannot be broken off, so a position already found makes it skip the rest and
        // keeps the first match.
        if (position || reference.isEmpty() || !line.isValid() || !contains(m_document->resolve(reference), fragment))
            return;
        // Aims at the body of the link's first letter: halfway across it, and 70% of the way from
        // the top of the line to the baseline.
        const Point inBlock{(line.cursorToX(start) + line.cursorToX(start + 1)) / 2, line.y() + line.ascent() * 0.7};
        position = (fromQt(m_document->documentLayout()->blockBoundingRect(block).topLeft()) + inBlock) * m_zoom;
    });
    return position;
}

} // namespace platform
