/*
 * Stores the outcome of earlier builds in the pack's root as a JSON object with one member per
 * recipe name. The reader and the writer repeat the same keys, so a key changed in one has to
 * change in the other.
 */
#include "studio/kit/build/Manifest.h"

#include "studio/kit/Files.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace studio {
namespace {

constexpr const char* manifestName = ".manifest.json";

QJsonArray toJson(const std::set<std::string>& texts)
{
    QJsonArray array;
    for (const std::string& text : texts)
        array.append(QString::fromStdString(text));
    return array;
}

std::set<std::string> textsOf(const QJsonValue& array)
{
    std::set<std::string> texts;
    for (const QJsonValue text : array.toArray())
        texts.insert(text.toString().toStdString());
    return texts;
}

} // namespace

Manifest readManifest(const std::filesystem::path& pack)
{
    Manifest manifest;
    if (!std::filesystem::exists(pack / manifestName))
        return manifest;
    // Bad JSON does not throw: Qt returns a null document, whose object is empty, so the manifest
    // comes out empty. A missing or mistyped key likewise reads as empty text, false or an empty
    // set.
    const QJsonObject all = QJsonDocument::fromJson(QByteArray::fromStdString(readFile(pack / manifestName))).object();
    for (const QString& name : all.keys()) {
        const QJsonValue dish = all[name];
        manifest[name.toStdString()] = {dish["fingerprint"].toString().toStdString(),
                                        {textsOf(dish["data"]), dish["dataNames"].toBool(), textsOf(dish["covers"])},
                                        textsOf(dish["files"])};
    }
    return manifest;
}

void writeManifest(const std::filesystem::path& pack, const Manifest& manifest)
{
    // Both the map and QJsonObject keep their keys sorted, so equal manifests give the same text.
    QJsonObject all;
    for (const auto& [name, dish] : manifest)
        all[QString::fromStdString(name)] = QJsonObject{{"fingerprint", QString::fromStdString(dish.fingerprint)},
                                                        {"data", toJson(dish.uses.dataFiles)},
                                                        {"dataNames", dish.uses.dataNames},
                                                        {"covers", toJson(dish.uses.coverCategories)},
                                                        {"files", toJson(dish.files)}};
    writeFile(pack / manifestName, QJsonDocument(all).toJson().toStdString());
}

} // namespace studio
