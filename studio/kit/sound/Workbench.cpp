/*
 * Gives outside programs a temporary folder and runs them in it. Input files are written there by
 * name, the program finds them because the folder is its working directory, and its results are
 * read back the same way. The folder and all in it go when the object is destroyed.
 */
#include "studio/kit/sound/Workbench.h"

#include "studio/kit/Files.h"

#include <QProcess>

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
    writeFile(path(name), bytes);
}

std::string Workbench::read(const std::string& name) const
{
    return readFile(path(name));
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
    // A program that asks for input meets the end of it at once, instead of waiting for ever.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QString::fromStdString(program), list);
    if (!process.waitForStarted(-1))
        throw std::runtime_error("cannot start " + program + "; install " + packages);
    process.waitForFinished(-1);

    std::string output = process.readAll().toStdString();
    // After a crash the exit code means nothing, so the exit status is checked too.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error(program + " (from " + packages + ") failed:\n" + output);
    return output;
}

} // namespace studio::sound
