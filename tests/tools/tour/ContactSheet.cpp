/*
 * Scales the JPEGs of a folder to one width and paints them row by row under their file names on a
 * white sheet. A folder without JPEGs gets no sheet, and a failed save throws.
 */
#include "tests/tools/tour/ContactSheet.h"

#include "platform/render/QtConvert.h"

#include <QCollator>
#include <QDir>
#include <QImage>
#include <QPainter>

namespace pipkinvale::tour {

void writeContactSheet(const std::string& folder)
{
    constexpr int sheetWidth = 2000, gap = 6, captionHeight = 16;
    platform::ensureQtRunning();
    QFileInfoList shots = QDir(QString::fromStdString(folder)).entryInfoList({"*.jpg"});
    if (shots.isEmpty())
        return;
    QCollator order(QLocale::English);
    // Numbers compare by value, so train-2 comes before train-10.
    order.setNumericMode(true);
    std::ranges::sort(shots, [&](const auto& a, const auto& b) { return order(a.fileName(), b.fileName()); });

    const int count = int(shots.size());
    // Twenty shots give the root of 14, rounded up to 4 columns, so 5 rows of pictures 494 pixels
    // wide.
    const int columns = std::clamp(int(std::ceil(std::sqrt(count * 0.7))), 2, 6);
    const int width = sheetWidth / columns - gap;
    // The first shot sets the row height for all, so shots of taller proportions would run into
    // the row below.
    const QSize cell = QImage(shots.front().filePath()).scaledToWidth(width).size() + QSize(gap, gap + captionHeight);

    QImage sheet(sheetWidth, (count + columns - 1) / columns * cell.height(), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (int i = 0; i < count; ++i) {
        const QPoint corner(i % columns * cell.width() + gap / 2, i / columns * cell.height() + captionHeight);
        painter.drawText(corner - QPoint(0, 3), shots[i].completeBaseName());
        painter.drawImage(corner, QImage(shots[i].filePath()).scaledToWidth(width, Qt::SmoothTransformation));
    }
    if (!sheet.save(QString::fromStdString(folder + ".png")))
        throw std::runtime_error("cannot write " + folder + ".png");
}

} // namespace pipkinvale::tour
