#include "studio/kit/sound/Workbench.h"

#include <QProcess>
#include <QSaveFile>

#include <stdexcept>

namespace studio::sound {

Workbench::Workbench()
{
    if (!m_folder.isValid())
        throw std::runtime_error("cannot make a temporary folder: " + m_folder.errorString().toStdString());
}

std::filesystem::path Workbench::path(const std::string& name) const
{
    return std::filesystem::path(m_folder.path().toStdString()) / name;
}

void Workbench::write(const std::string& name, const std::string& bytes) const
{
    writeBytes(path(name), bytes);
}

std::string Workbench::read(const std::string& name) const
{
    return readBytes(path(name));
}

std::string Workbench::run(const std::string& program, const std::vector<std::string>& arguments,
                           const std::string& packages) const
{
    QStringList list;
    for (const std::string& argument : arguments)
        list << QString::fromStdString(argument);

    QProcess process;
    process.setWorkingDirectory(m_folder.path());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QString::fromStdString(program), list);
    if (!process.waitForStarted(-1))
        throw std::runtime_error("cannot start " + program + "; install " + packages);
    process.waitForFinished(-1);

    std::string output = process.readAll().toStdString();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error(program + " (from " + packages + ") failed:\n" + output);
    return output;
}

std::string readBytes(const std::filesystem::path& file)
{
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + file.string());
    return source.readAll().toStdString();
}

void writeBytes(const std::filesystem::path& file, const std::string& bytes)
{
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    QSaveFile target(QString::fromStdString(file.string()));
    if (!target.open(QIODevice::WriteOnly) || target.write(bytes.data(), std::ssize(bytes)) < 0 || !target.commit())
        throw std::runtime_error("cannot write " + file.string() + ": " + target.errorString().toStdString());
}

} // namespace studio::sound
