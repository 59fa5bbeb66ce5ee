/*
 * Builds two games, serving cones and serving sundaes, from one builder. Each public function
 * fills in a menu with counts, positions and areas, and truckGame turns it into a scene: street,
 * hatch, stand, customer, groups of pieces, then the copy that follows the finger. Numbers from 1
 * tie it together: a piece has the same number in its group, in its layer of the ice cream and
 * within its labelled stretch of the drag copy. One function makes the ice cream for the stand,
 * the thought bubble and the customer's mouth, so the same frame means the same look in all three.
 */
#include "studio/kit/Kit.h"
#include "studio/stories/icecream/Games.h"
#include "studio/stories/icecream/Parlour.h"

#include <array>

namespace studio::stories::icecream {
namespace {

using namespace palette;

/// The back edge of the counter, where the customers stand.
constexpr double counterTop = 130;
// The middle of the rim of the glass or cone being built. The stand, the touch areas and the ice
// cream are all placed here and drawn relative to it.
constexpr Point building{-60, 50};
constexpr Point customerFeet{490, counterTop};
/// Low enough that the bubble keeps clear of the top edge as it pops up.
constexpr Point bubbleAt{235, -340};
constexpr int bubbleFrames = 14;

/// What one truck sells and where its pieces wait. Positions are those of the scene.
struct Menu {
    cast::Member customer;
    const char* customerName;
    // Keep this at 6 or less and `toppings` at 4 or less: the layers have 7 and 5 frames, and
    // their last one has to stay blank.
    int flavours;
    int toppings;
    bool hasSyrup;
    bool inGlass;
    // One point for each piece, in the order of the numbers. The drag copy goes by the counts
    // above while the groups go by these lists, so the lengths must agree with the counts.
    std::vector<Point> bases;
    std::vector<Point> tubs;
    std::vector<Point> bottles;
    std::vector<Point> plates;
    // Set by hand around the points above, so moving pieces means moving their area too. A width
    // of 0 or less means that the game has no such group, and it gets no marker.
    Rect baseArea, tubArea, bottleArea, plateArea;
};

int fillingsOf(const Menu& menu)
{
    // The scoops plus the syrup; the topping is not counted. That makes 2 for cones and 4 for
    // sundaes.
    return (menu.inGlass ? 3 : 2) + (menu.hasSyrup ? 1 : 0);
}

Art base(const Menu& menu, int number)
{
    return menu.inGlass ? glass(number) : cone(number);
}

/// Frames 1 to `count` show the pieces, the rest up to `frames` show nothing.
Clip layerOf(int count, int frames, const std::function<Art(int)>& piece)
{
    std::vector<Piece> looks;
    // With a count of 3 and 7 frames, scoops fill frames 1 to 3 and 4 to 7 are blank. As the
    // number of frames doesn't follow the menu, the last frame is blank in both games.
    for (int number = 1; number <= frames; ++number)
        looks.push_back(number <= count ? piece(number) : Art());
    return Clip::ofFrames(looks);
}

/// The ice cream with its layers, as `finalIceCream`, `thinkingIceCream` and `thinkIceCream` all hold it: its frame
/// after the fillings holds "m" and the number of fillings, whose frame for each base holds "sc" and the base.
Clip iceCream(const Menu& menu)
{
    const int fillings = fillingsOf(menu);
    // Heights of the scoops from the bottom up, 68 apart in a glass and 73 on a cone. The last 0.0
    // for cones only fills the array, as the loop there stops at two scoops.
    const std::array<double, 3> scoopY =
        menu.inGlass ? std::array{-20.0, -88.0, -156.0} : std::array{-45.0, -118.0, 0.0};
    Clip holder(menu.inGlass ? glasses : cones);
    // Each base gets a frame with a full set of layers of its own.
    for (int number = 1; number <= holder.frames(); ++number) {
        Clip layers;
        layers.add("bottome", layerOf(4, 5, [&](int n) { return base(menu, n); }));
        const char* names[] = {"one", "two", "three"};
        const int scoops = menu.inGlass ? 3 : 2;
        for (int i = 0; i < scoops; ++i)
            layers.add(names[i], layerOf(menu.flavours, 7, scoop)).at(0, scoopY[i]);
        // Just under the top of the highest scoop: -216 for a sundae and -178 for a cone. The
        // topping goes 12 above this and is added last, so it lies over the syrup.
        const double top = scoopY[scoops - 1] - 60;
        if (menu.hasSyrup)
            layers.add("four", layerOf(syrups, 7, drizzle)).at(0, top + 8);
        layers.add("tope", layerOf(menu.toppings, 5, topping)).at(0, top - 12);
        holder.add("sc" + std::to_string(number), layers).onFrame(number);
    }
    // Parked on frame 1, which is empty, so no ice cream shows at first. The layers are on frame 5
    // as "m4" for sundaes, and on frame 3 as "m2" for cones.
    Clip clip(fillings + 1);
    clip.add("m" + std::to_string(fillings), holder.stopAt(1)).onFrame(fillings + 1);
    return clip.stopAt(1);
}

/// Plain on frame 1, glowing on frame 2; widened for a finger.
Clip piece(const Art& art, Point middle)
{
    // Art narrower or lower than 150 still gets a touch area of 150 that way. The middle is passed
    // in because origins differ: a cone has its origin at the rim, a bottle at its foot.
    const Art widened = touchArea(box(Rect::around(middle, std::max(art.bounds().width, 150.0),
                                                   std::max(art.bounds().height, 150.0)))) +
                        art;
    return Clip::ofFrames({widened, glowAround(middle, 110, yellow, 0.9) + widened});
}

Clip group(const std::string& prefix, const std::vector<Point>& places, const std::function<Art(int)>& art,
           Point middle)
{
    Clip clip;
    // The number in the name comes from the place in the list, so reordering the points renames
    // the pieces.
    for (int number = 1; const Point at : places) {
        clip.add(prefix + std::to_string(number), piece(art(number), middle)).at(at);
        ++number;
    }
    return clip;
}

/// Around the pieces of the phase that runs.
Clip marker(const Rect& area)
{
    // Drawn about the origin, so that the pulse grows from the middle; the caller moves it to the
    // centre of the area. The white line is 16 wide and the yellow 9, which leaves 3.5 of white on
    // either side.
    const Path frame = box(Rect::around({}, area.width, area.height), 36);
    return waitingBeatOf(Clip::looping(stroke(frame, white, 16) + stroke(frame, yellow, 9), 24, moves::pulse(0.02)));
}

/// What follows the finger: the piece that the child picked, on a frame labelled with its group.
Clip dragCopy(const Menu& menu)
{
    // Frame 1 is blank, for when nothing is held.
    std::vector<Piece> looks{Art()};
    // Raised by about half its height, as the origin is at the rim, so that the finger holds the
    // middle.
    for (int n = 1; n <= 4; ++n)
        looks.push_back(base(menu, n).at(0, menu.inGlass ? -75 : -88));
    for (int n = 1; n <= menu.flavours; ++n)
        looks.push_back(scoop(n));
    if (menu.hasSyrup)
        for (int n = 1; n <= syrups; ++n)
            looks.push_back(syrupBottle(n).rotated(-150).at(0, -60));
    for (int n = 1; n <= menu.toppings; ++n)
        looks.push_back(topping(n).scaled(1.3));
    Clip clip = Clip::ofFrames(looks);
    // The labels must follow the order in which the looks were added. For sundaes scoops start at
    // 6, bottles at 6 + 3 = 9 and plates at 9 + 3 = 12; for cones scoops start at 6 and plates at
    // 6 + 6 = 12. Piece n of a group is n - 1 frames after its label.
    clip.label(2, "groupOfCone").label(6, "groupOfFirstLayer");
    if (menu.hasSyrup)
        clip.label(6 + menu.flavours, "bottles");
    clip.label(6 + menu.flavours + (menu.hasSyrup ? syrups : 0), "plates");
    return clip;
}

// The customer, who stands on its origin. Each frame holds one animation.

Clip arriving(cast::Member member)
{
    constexpr int frames = 40;
    Clip clip(frames);
    clip.add(cast::act(member, Act::Walk)).flipped().move(1, frames - 2, moves::slide({700, 0}, {}, Ease::Linear));
    return clip;
}

/// The thought bubble, about its middle, with the tail towards the customer's head.
Clip bubble(const Menu& menu, Point centre)
{
    Clip clip(bubbleFrames);
    // The tail's target is given from the customer's feet, and subtracting the centre turns it
    // into the bubble's own coordinates. With the centre at (-255, -470) it becomes (375, 140).
    clip.add(widgets::thoughtCloud(410, 300, Point{120, -330} - centre));
    clip.add("thinkingIceCream", iceCream(menu)).at(0, 42).scaled(0.55);
    clip.add("rightSign", widgets::roundButton(widgets::glyph(widgets::Glyph::Tick), green).scaled(0.7)).at(-165, 100);
    return clip.stopAt(bubbleFrames);
}

Clip thinking(const Menu& menu)
{
    const cast::Anatomy body = cast::anatomy(menu.customer);
    Clip clip(bubbleFrames);
    clip.add(cast::perform(menu.customer, 48, mirrored(wondering())));
    // Popped in by frame 10, four frames before the clip stops.
    clip.add("thinkingBubble", bubble(menu, bubbleAt - customerFeet))
        .at(bubbleAt - customerFeet)
        .move(1, bubbleFrames - 4, moves::popIn());
    clip.add("mouth", touchArea(circle({}, 120))).at(body.mouth).deaf();
    return clip.stopAt(bubbleFrames);
}

Clip eatingAnim(const Menu& menu)
{
    constexpr int frames = 44;
    const cast::Anatomy body = cast::anatomy(menu.customer);
    Clip clip(frames);
    clip.add(cast::act(menu.customer, Act::Chew));
    // The origin of the ice cream is its rim, so it is held 150 below the mouth to bring the
    // scoops up towards it.
    Placement& eaten = clip.add("thinkIceCream", iceCream(menu)).at(body.mouth + Point{0, 150});
    eaten.key(1, {.scale = 0.55}).key(12, {.scale = 0.5}).key(22, {.scale = 0.36}).key(32, {.scale = 0.18});
    // Too small to see, yet the scale stays off zero.
    eaten.key(38, {.scale = 0.001});
    // Four frames for four glasses, with no blank one, so the frame is simply the number of the
    // glass.
    if (menu.inGlass)
        clip.add("remainGlass", layerOf(4, 4, glass)).at(body.rightHand).scaled(0.5);
    clip.label(8, "stop");
    return clip;
}

Clip victoryAnim(cast::Member member)
{
    constexpr int frames = 36;
    Clip clip(frames);
    clip.add(cast::act(member, Act::Cheer)).during(1, 16);
    clip.add(cast::act(member, Act::Jump)).from(17);
    clip.add(widgets::starBurst(260, 20)).at(0, -260).during(2, 21);
    clip.label(3, "stop");
    return clip;
}

Clip refusing(cast::Member member)
{
    constexpr int frames = 30;
    // As t runs from 0 to 1 the sine makes three full swings and comes back to 0, so the head and
    // body end as they began.
    const auto shake = [](double t) {
        return cast::Stance{.leftArm = -40,
                            .rightArm = -40,
                            .armsInFront = true,
                            .mouth = cast::Mouth::Frown,
                            .eyes = cast::Eyes::Sad,
                            .turn = 0.6 * std::sin(t * 6 * 3.14159),
                            .lean = 4 * std::sin(t * 6 * 3.14159)};
    };
    Clip clip(frames);
    clip.add(cast::perform(member, frames, shake));
    return clip;
}

Clip customer(const Menu& menu)
{
    // Works as a switch: the frame chooses the one animation that is present, and the customer
    // starts by arriving.
    Clip clip(5);
    clip.add("startingAnim", arriving(menu.customer)).onFrame(1);
    clip.add("thinking", thinking(menu)).onFrame(2);
    clip.add("eatingAnim", eatingAnim(menu)).onFrame(3);
    clip.add("victoryAnim", victoryAnim(menu.customer)).onFrame(4);
    clip.add("refuse", refusing(menu.customer)).onFrame(5);
    return clip.stopAt(1);
}

/// The inside of the truck: the awning over the hatch, and the counter below it.
Clip hatch(Color awning)
{
    Clip clip;
    // Twenty strips of 135 reach from -1300 to 1400, past both ends of the counter.
    for (int i = 0; i < 20; ++i) {
        const double x = -1300 + i * 135;
        clip.add(fill(polygon({{x, -560}, {x + 135, -560}, {x + 135, -470}, {x + 67, -430}, {x, -470}}, 14),
                      i % 2 ? white : awning));
    }
    // The side walls end at -470 + 600 = 130, the back edge of the counter. The white post goes on
    // the inner side of each: from -940 to -900 on the left, from 900 to 940 on the right.
    for (const double x : {-1280.0, 900.0})
        clip.add(fill(box({x, -470, 380, 600}), shade(awning, 0.15)) +
                 fill(box({x + (x < 0 ? 340 : 0), -470, 40, 600}), white));
    const Color top = Color::rgb(0xE9F6F3);
    clip.add(fill(box({-1280, counterTop, 2560, 420}), top));
    clip.add(fill(box({-1280, counterTop, 2560, 24}), Color::rgb(0xC9D6E4)));
    clip.add(fill(box({-1280, counterTop + 24, 2560, 10}), white.withAlpha(0.8)));
    for (int i = 0; i < 12; ++i)
        clip.add(fill(box({-1280.0 + i * 220, 320, 110, 220}), tint(awning, 0.92)));
    return clip;
}

/// Where the ice cream is built: a stand for a glass or a holder for a cone.
Art stand(bool forGlass)
{
    const Color metal = Color::rgb(0xD3DAE6);
    Art art = widgets::groundShadow(240).at(0, 250);
    art += fill(box({-16, 205, 32, 40}, 8), shade(metal, 0.1)) + fill(ellipse({0, 248}, 90, 16), metal);
    // The plate lies around y = 150, where the foot of a glass ends when its rim is at the origin.
    if (forGlass)
        return art + fill(box({-14, 150, 28, 60}, 6), shade(metal, 0.1)) + fill(ellipse({0, 152}, 100, 16), metal) +
               fill(ellipse({0, 148}, 90, 11), white);
    // A ring on a stalk, that the cone's tip goes through.
    return art + fill(box({-10, 150, 20, 60}, 6), shade(pink, 0.1)) + stroke(ellipse({0, 150}, 46, 12), pink, 12);
}

Cartoon truckGame(const Menu& menu, Color awning, int variant)
{
    Cartoon game(street(variant));
    game.add(hatch(awning));
    if (!menu.inGlass)
        game.add(fill(box({-720, counterTop - 20, 600, 30}, 12), wood)).deaf();
    game.add(stand(menu.inGlass)).at(building);

    const cast::Anatomy body = cast::anatomy(menu.customer);
    // The customer is shifted back by its mouth and the holder forward by the same amount. The
    // feet still land on customerFeet, while the origin of "monsters" is now the mouth.
    Clip holder;
    holder.add(menu.customerName, customer(menu)).at(-body.mouth);
    game.add("monsters", holder).at(customerFeet + body.mouth);

    // The glasses wait a little smaller than they stand on the stand, so that all four fit side by side.
    const double waiting = menu.inGlass ? 0.8 : 1;
    game.add("groupOfCone", group("type", menu.bases, [&](int n) { return base(menu, n).scaled(waiting); },
                                  {0, (menu.inGlass ? 75.0 : 88.0) * waiting}));
    // Tubs and bottles both use the prefix "no"; they don't clash, as each name is within its own
    // group.
    game.add("groupOfFirstLayer", group("no", menu.tubs, tub, {0, -60}));
    if (menu.hasSyrup)
        game.add("bottles", group("no", menu.bottles, syrupBottle, {0, -90}));
    game.add("plates", group("plate", menu.plates, toppingPlate, {}));

    // This area takes in the base below the rim and the next one the space above it, where the
    // scoops go. They meet at the rim, y = 0.
    game.add("hitty", touchArea(box({-130, 0, 260, 240}))).at(building).deaf();
    game.add("hitty1", touchArea(box({-170, -330, 340, 330}))).at(building).deaf();
    game.add("finalIceCream", iceCream(menu)).at(building);

    const Rect areas[] = {menu.baseArea, menu.tubArea, menu.bottleArea, menu.plateArea};
    // The number goes up only when a marker is made, so the names have no gaps. Cones have no
    // bottle area, so their plates get "framee3", while for sundaes they get "framee4".
    for (int number = 1; const Rect& area : areas) {
        if (area.width <= 0)
            continue;
        game.add("framee" + std::to_string(number++), marker(area)).at(area.centre()).hidden().deaf();
    }
    if (menu.inGlass) {
        Clip glassLeft(16);
        glassLeft.add("remainGlass", layerOf(4, 4, glass)).move(1, 10, moves::popIn());
        game.add("newAddition", glassLeft.stopAt(16)).at(330, counterTop - 10).hidden();
        game.add("handleTool", fill(circle({0, 0}, 40), Color::rgb(0xD3DAE6)) + fill(box({30, -12, 160, 24}, 12), pink))
            .hidden()
            .deaf();
    }
    // Added after the pieces and the customer, so that what is dragged passes over them.
    game.add("pointing", dragCopy(menu)).deaf();
    game.add("dragInstruction", widgets::stillHand()).hidden().deaf();
    return game;
}

} // namespace

Cartoon servingCones()
{
    // The bottles and their area are left out, in step with hasSyrup being false.
    const Menu menu{.customer = coneCustomer,
                    .customerName = "no1",
                    .flavours = 6,
                    .toppings = 4,
                    .hasSyrup = false,
                    .inGlass = false,
                    .bases = {{-610, 120}, {-470, 120}, {-330, 120}, {-190, 120}},
                    .tubs = {{-600, 500}, {-385, 500}, {-170, 500}, {45, 500}, {260, 500}, {475, 500}},
                    .plates = {{150, 250}, {290, 250}, {430, 250}, {570, 250}},
                    .baseArea = {-685, 90, 570, 240},
                    .tubArea = {-710, 320, 1290, 205},
                    .plateArea = {70, 170, 580, 150}};
    return truckGame(menu, pink, 0).hear(4, effect(Effect::Footsteps).quieter(8));
}

Cartoon servingSundaes()
{
    // Only the first three flavours and toppings are sold here, so there are three tubs and three
    // plates.
    const Menu menu{.customer = sundaeCustomer,
                    .customerName = "no2",
                    .flavours = 3,
                    .toppings = 3,
                    .hasSyrup = true,
                    .inGlass = true,
                    .bases = {{-616, 165}, {-488, 165}, {-362, 165}, {-242, 165}},
                    .tubs = {{-560, 500}, {-340, 500}, {-120, 500}},
                    .bottles = {{200, 300}, {330, 300}, {460, 300}},
                    .plates = {{120, 470}, {305, 470}, {490, 470}},
                    .baseArea = {-685, 130, 505, 180},
                    .tubArea = {-670, 320, 660, 205},
                    .bottleArea = {120, 100, 420, 215},
                    .plateArea = {30, 380, 550, 140}};
    return truckGame(menu, blue, 2).hear(4, effect(Effect::Footsteps).quieter(8));
}

} // namespace studio::stories::icecream
