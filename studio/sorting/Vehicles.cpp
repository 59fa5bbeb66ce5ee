// Vehicles of the road, the sky and the water, dragged from a tall panel to where they belong.

#include "studio/kit/things/Vehicles.h"
#include "studio/sorting/Sorting.h"

namespace studio::sorting {
namespace {

using namespace palette;

// The game scales the panel to twice the screen's height and measures its list by the panel's width on the screen,
// so the panel is drawn short enough to be scaled up on every screen.
constexpr double vehicleSize = 128;
constexpr int pictures = 8;
constexpr double cardSize = 150;
constexpr double cardPitch = 176;
/// How much a vehicle shrinks in the panel, so that it keeps inside its card's cream face, above the card's lip.
constexpr double scaleInCard = 0.78;
constexpr double faceRise = 7;
constexpr double panelWidth = 200;
/// The left half of the screen, about its middle; the right half is its mirror.
constexpr Rect leftHalf{-1280, -540, 1280, 1080};

/// A vehicle's picture, under the name that it is called by.
struct Vehicle {
    std::string name;
    Art art;
};

struct Kind {
    std::string name;
    std::vector<Vehicle> vehicles;
    Clip (*place)(int variant);
    Art sign;
};

Clip sky(int variant)
{
    Clip clip;
    clip.add(fill(box(scenery::frame), linearGradient({0, 0}, Color::rgb(0x7CC8FF), {0, 1080}, Color::rgb(0xD6EEFF))));
    clip.add(scenery::sun()).at(variant ? 2200 : 360, 170);
    for (int i = 0; i < 8; ++i)
        clip.add(scenery::cloud().scaled(0.6 + 0.15 * (i % 3)))
            .at(160 + 320 * i + 60 * variant, 260 + 190 * ((i + variant) % 4))
            .loop(moves::drift(40, 1, i * 0.17));
    clip.add(scenery::hills(tint(green, 0.45), 930, 30, variant));
    return clip;
}

std::vector<Kind> kinds()
{
    const auto shown = [](std::initializer_list<const char*> names) {
        std::vector<Vehicle> vehicles;
        for (const char* name : names)
            vehicles.push_back({name, picture(name, vehicleSize)});
        return vehicles;
    };
    std::vector<Vehicle> air = shown({"airplane", "helicopter", "rocket", "parachute", "small-airplane"});
    air.push_back({"hot-air-balloon", things::hotAirBalloon().scaled(vehicleSize / 200)});
    std::vector<Vehicle> water = shown({"sailboat", "ship", "speedboat", "canoe", "ferry"});
    water.push_back({"steamship", things::steamship().scaled(vehicleSize / 200)});
    return {{"Road", shown({"bus", "fire-engine", "tractor", "taxi", "ambulance", "bicycle"}), scenery::road,
             picture("automobile", 150)},
            {"Sky", air, sky, picture("airplane", 150)},
            {"Water", water, scenery::beach, picture("sailboat", 150)}};
}

/// One frame for each vehicle, labelled with its kind on every frame. The picture on a frame bears the vehicle's name.
Clip vehicleFrames(const std::vector<Kind>& all)
{
    std::vector<Piece> looks;
    for (const Kind& kind : all)
        for (const Vehicle& vehicle : kind.vehicles) {
            Clip look;
            look.add(vehicle.name, vehicle.art);
            look.add(touchArea(circle({}, vehicleSize * 0.5)));
            looks.emplace_back(look);
        }
    Clip clip = Clip::ofFrames(looks);
    int frame = 1;
    for (const Kind& kind : all)
        for (std::size_t i = 0; i < kind.vehicles.size(); ++i)
            clip.label(frame++, kind.name);
    return clip;
}

/// Half of a place for each kind, with its sign; `side` is -1 for the left half and 1 for the right one.
Clip area(const std::vector<Kind>& all, int side)
{
    const Rect half = side < 0 ? leftHalf : Rect{0, -540, 1280, 1080};
    const double middle = side * 420;
    Clip clip(int(all.size()));
    for (std::size_t i = 0; i < all.size(); ++i) {
        const int frame = int(i) + 1;
        Clip place = aboutMiddle(all[i].place(side < 0 ? 0 : 1));
        place.confineTo(box(half));
        clip.add(place).onFrame(frame);
        clip.add(fill(circle({}, 118), white) + fill(circle({}, 104), tint(nth(int(i) * 2 + 1), 0.6)) + all[i].sign)
            .at(middle, -330)
            .onFrame(frame)
            .deaf();
        clip.label(frame, all[i].name);
    }
    Clip zone;
    zone.add("hitArea", touchArea(box({side < 0 ? -1240.0 : 200.0, -420, 1040, 920})));
    clip.add("mc", zone);
    return clip.stopAt(1);
}

Clip panel(const Clip& frames)
{
    const double height = cardPitch * pictures + 24;
    Clip list;
    for (int i = 0; i < pictures; ++i) {
        const Point middle{panelWidth / 2, 12 + cardPitch * (i + 0.5)};
        list.add(widgets::card(cardSize, cardSize, nth(i))).at(middle);
        list.add("obj" + std::to_string(i + 1), frames).at(middle + Point{0, -faceRise}).scaled(scaleInCard);
    }
    Clip clip;
    clip.add(widgets::slab(panelWidth, height + 30, tint(wood, 0.2), 24).at(panelWidth / 2, height / 2 - 15));
    clip.add("mc", list);
    return clip;
}

void cook(Studio& studio)
{
    const std::vector<Kind> all = kinds();
    const Clip frames = vehicleFrames(all);
    Clip clip;
    clip.add("bg1", area(all, -1));
    clip.add("bg2", area(all, 1));
    for (int i = 1; i <= pictures; ++i)
        clip.add("correct" + std::to_string(i), frames).hidden();
    clip.add("panel", panel(frames));
    clip.add("dummy", frames).hidden().deaf();
    addRoundPieces(clip);
    clip.add("dragHand", widgets::stillHand()).hidden().deaf();
    const std::string folder = sortByCategory;
    addMusic(studio, clip, folder + "Music/bg3.mp3", music::backing(Tune::Road, Instrument::Accordion, 1));
    studio.clip(folder + "SWF/SortByCategory_Vehicles", clip);
}

const Recipe recipe{"vehicle-sorting", cook};
const Cover cover{"SortbyCategory_games", "SortByCategory_Vehicles", [] {
                      return picture("airplane", 190).at(-90, -70) + picture("sailboat", 170).at(110, 40) +
                             picture("bus", 190).at(-70, 90);
                  }};

} // namespace
} // namespace studio::sorting
