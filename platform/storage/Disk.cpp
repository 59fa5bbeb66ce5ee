#include "platform/storage/Disk.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <stdexcept>

namespace platform {

std::optional<std::string> readFile(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (path.empty() || !file.open(QIODevice::ReadOnly))
        return {};
    // Read in place: for a clip file, a copy would cost as much as the reading. A pipe has no size, and is all rest.
    std::string bytes(std::size_t(file.size()), '\0');
    bytes.resize(std::size_t(std::max<qint64>(0, file.read(bytes.data(), file.size()))));
    bytes += file.readAll().toStdString();
    if (file.error() != QFileDevice::NoError)
        return {};
    return bytes;
}

void writeFile(const std::string& path, std::string_view bytes)
{
    QSaveFile file(QString::fromStdString(path));
    QDir().mkpath(QFileInfo(file.fileName()).absolutePath());
    const auto size = qint64(bytes.size());
    // Without the flush, a disk that fills up on the last bytes goes unnoticed and half a file is committed.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), size) != size || !file.flush() || !file.commit())
        throw std::runtime_error("cannot write " + path + ": " + file.errorString().toStdString());
}

TemporaryFolder::TemporaryFolder()
{
    QTemporaryDir folder(QDir::temp().filePath("pipkinvale-XXXXXX"));
    if (!folder.isValid())
        throw std::runtime_error("cannot make a temporary folder: " + folder.errorString().toStdString());
    folder.setAutoRemove(false);
    m_path = folder.path().toStdString();
}

TemporaryFolder::~TemporaryFolder()
{
    QDir(QString::fromStdString(m_path)).removeRecursively();
}

} // namespace platform
