// Draws the icons and adverts of the example site into the folder that it is given.

#include "platform/display/Shape.h"
#include "platform/render/Image.h"
#include "platform/storage/Disk.h"
#include "studio/kit/widgets/Widgets.h"

#include <iostream>

namespace studio {
namespace {

using namespace palette;

// The name becomes the file name, and the subject is the picture drawn on the icon.
struct Icon {
    const char* name;
    const char* subject;
};

constexpr Icon icons[] = {
    {"rhymes", "cow"},          {"coloring", "artist-palette"}, {"games", "teddy-bear"},
    {"rocket", "rocket"},       {"dinosaurs", "t-rex"},         {"trucks", "fire-engine"},
    {"ocean", "tropical-fish"}, {"kitchen", "cupcake"},         {"music", "drum"},
};

// Drawn twice, as a banner and as a poster. The companion appears on the poster alone.
struct Advert {
    const char* name;
    const char* slogan;
    const char* subject;
    const char* companion;
    Color color;
};

constexpr Advert adverts[] = {
    {"library", "Story time at the library", "books", "owl", blue},
    {"garden", "Grow your own sunflower", "sunflower", "honeybee", teal},
};

// One color serves twice: a light tint for the slab and a stronger one for the disc behind the
// subject.
Art icon(const Icon& app, Color color)
{
    return widgets::slab(256, 256, tint(color, 0.2), 60) + fill(circle({0, -6}, 98), tint(color, 0.75)) +
           picture(app.subject, 150).at(0, -6);
}

// Coordinates count from the middle of the art, so the subject at -320 stands on the left and the
// slogan is centred a little to the right.
Art banner(const Advert& advert)
{
    return fill(box(Rect::around({}, 960, 150), 24), shade(advert.color)) + picture(advert.subject, 110).at(-320, 0) +
           lettering(advert.slogan, 54, white).at(100, 0);
}

// The parts are listed from back to front: the companion overlaps the edge of the disc, and the
// slogan goes on last.
Art poster(const Advert& advert)
{
    return fill(box(Rect::around({}, 1280, 720)), shade(advert.color)) + fill(circle({0, -70}, 230), cream) +
           picture(advert.subject, 300).at(0, -70) + picture(advert.companion, 170).at(250, 70) +
           lettering(advert.slogan, 76, white).at(0, 250);
}

void save(const Art& art, const std::string& path)
{
    const Rect area = art.bounds();
    const auto shape = platform::Shape::make(std::make_shared<platform::ShapeData>(art.figures()));
    // The art lies around the origin, but an image starts at its top left corner. A poster
    // reaching from -640, -360 is moved by 640, 360 to begin at 0, 0. The clear background leaves
    // the rounded corners transparent.
    const auto image = platform::Image::capture(*shape, int(std::lround(area.width)), int(std::lround(area.height)),
                                                Matrix::translation(-area.topLeft()), clear);
    platform::writeFile(path + ".png", image.toPng());
}

// The library advert gives banner-library.png and poster-library.png. The prefixes keep the two
// apart, and apart from the icons, which use their bare names.
void drawAll(const std::string& folder)
{
    // The index picks the color by an icon's place in the list, so reordering the icons recolors
    // them.
    for (int index = 0; const Icon& app : icons)
        save(icon(app, nth(index++)), folder + "/" + app.name);
    for (const Advert& advert : adverts) {
        save(banner(advert), folder + "/banner-" + advert.name);
        save(poster(advert), folder + "/poster-" + advert.name);
    }
}

} // namespace
} // namespace studio

// The handler covers the whole body, so a wrong call and a failed drawing both print their message
// and return 1.
int main(int argc, char** argv)
try {
    if (argc != 2)
        throw std::invalid_argument("usage: draw-site-pictures FOLDER");
    studio::drawAll(argv[1]);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
