/*
 * Reads and writes whole files and turns failures into exceptions. A write goes to a draft beside
 * the target, which then takes the target's name, so a reader finds the old bytes or the new ones.
 */
#include "studio/kit/Files.h"

#include <QDir>
#include <QTemporaryFile>

#include <filesystem>
#include <stdexcept>

namespace studio {

std::string readFile(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path + ": " + file.errorString().toStdString());
    return file.readAll().toStdString();
}

void writeFile(const std::string& path, const std::string& bytes)
{
    // QSaveFile would wait for the disk, thousands of times over, for files that can be made again.
    const QFileInfo target(QString::fromStdString(path));
    QTemporaryFile draft(target.absolutePath() + "/.draft-XXXXXX");
    const auto size = qint64(bytes.size());
    // The order matters: the folder must exist before the draft can open in it, and the flush must
    // come before the rename.
    if (!QDir().mkpath(target.absolutePath()) || !draft.open() || draft.write(bytes.data(), size) != size ||
        !draft.flush())
        throw std::runtime_error("cannot write " + path + ": " + draft.errorString().toStdString());
    // A temporary file starts out readable by its owner alone.
    draft.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    std::filesystem::rename(draft.fileName().toStdString(), path);
}

} // namespace studio
