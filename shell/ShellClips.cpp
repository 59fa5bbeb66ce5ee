/*
 * Opens the shell's clip files, puts them on the stage and sizes full-screen pictures. The open
 * and require functions share adopt and putBehindAll, and differ only in what a bad file does:
 * null from the one, an exception from the other. Whatever is opened or attached is tied to the
 * caller's Scope, so closing that scope is what clears it away.
 */
#include "shell/ShellClips.h"

#include "platform/clip/ClipFormat.h"
#include "platform/display/ClipFile.h"
#include "shell/shared/ContentLookup.h"
#include "shell/shared/Library.h"
#include "shell/shared/Utilities.h"

namespace pipkinvale {
namespace {

constexpr double cornerButtonHeight = 0.12;
constexpr double coverHeight = 1.012;

std::string pathOf(const std::string& name)
{
    return name + ".clip";
}

// The close handler holds a shared pointer to the file, which keeps it alive for as long as the
// scope may need to unload it. Callers get only the root clip, which is not to be used after the
// scope has closed.
ClipPtr adopt(Scope& owner, ClipDocument document, const std::string& path)
{
    const auto file = std::make_shared<ClipFile>(std::move(document), path);
    owner.onClose([file] { file->unload(); });
    return file->root();
}

ClipPtr putBehindAll(Scope& owner, const ClipPtr& screen, const std::string& instanceName)
{
    // A null from openShellClip passes straight through, so callers of openScreen must test the
    // result.
    if (screen) {
        screen->setName(instanceName);
        owner.attach(screen, stage().handle());
        stage().addAt(screen, 0);
    }
    return screen;
}

} // namespace

ClipPtr openShellClip(Scope& owner, const std::string& name)
{
    auto document = readAppClip(pathOf(name));
    return document ? adopt(owner, std::move(*document), pathOf(name)) : nullptr;
}

ClipPtr requireShellClip(Scope& owner, const std::string& name)
{
    return adopt(owner, requireAppFile(pathOf(name), [](const std::string& bytes) { return readClip(bytes); }),
                 pathOf(name));
}

ClipPtr openScreen(Scope& owner, const std::string& name, const std::string& instanceName)
{
    return putBehindAll(owner, openShellClip(owner, name), instanceName);
}

ClipPtr requireScreen(Scope& owner, const std::string& name, const std::string& instanceName)
{
    return putBehindAll(owner, requireShellClip(owner, name), instanceName);
}

ClipPtr AddNewCover(Scope& owner, const std::string& instanceName)
{
    const ClipPtr layer = Clip::make(instanceName);
    const ClipPtr cover = Library::create("_CoverNew");
    coverScreen(cover, coverHeight);
    layer->add(cover);
    owner.attach(layer, stage().handle());
    return layer;
}

void addShield(const ClipPtr& layer)
{
    layer->addAt(Utilities::touchCatcher(Global::screen()), 0);
}

void coverScreen(const NodePtr& backdrop, double heightFraction)
{
    Utilities::fillScreen(backdrop, heightFraction);
    // Only widens: a backdrop that already reaches the scaled screen width keeps its proportions.
    if (const double width = Global::width() * heightFraction; backdrop->width() < width)
        backdrop->setWidth(width);
}

bool stretchesPictures(Size screen)
{
    // Width and height are tested separately, whatever the aspect: 1300 x 1100 is stretched, while
    // 1920 x 1200 is too high and is not.
    constexpr Size smallest{1218, 563}, largest{2436, 1125};
    return screen.width >= smallest.width && screen.width <= largest.width && screen.height >= smallest.height &&
           screen.height <= largest.height;
}

Size stretchedSize(Size size, Size screen, Stretch stretch, double heightFraction)
{
    if (stretchesPictures(screen))
        size = {screen.width, stretch == Stretch::ToScreen ? screen.height : size.height};
    // Take a 1024 x 768 picture. On a 2436 x 1125 screen, ToScreen at 1.02 first makes it 2436 x
    // 1125, then about 2485 x 1147.5. On a 1000 x 500 screen it is not stretched, and becomes 680
    // x 510.
    const double height = heightFraction * screen.height;
    return {size.width * height / size.height, height};
}

void stretchOverScreen(const NodePtr& picture, Stretch stretch, double heightFraction)
{
    const Size size = stretchedSize({picture->width(), picture->height()}, {Global::width(), Global::height()}, stretch,
                                    heightFraction);
    picture->setWidth(size.width);
    picture->setHeight(size.height);
    picture->setPosition(Global::stageCenter());
}

ClipPtr cornerButton(const std::string& symbol, const std::string& instanceName, double x)
{
    const ClipPtr button = Library::create(symbol, instanceName);
    Utilities::layOut(button, cornerButtonHeight, {x, 0});
    return button;
}

} // namespace pipkinvale
