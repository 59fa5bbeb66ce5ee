/*
 * Moves the fish on each frame, except while they glide in or eat. A swimmer's free flag decides
 * what moves it, swim() or a tween. Its direction is held twice, in the sign of the speed and in
 * the mirroring of the clip, and turn() changes both together. Fish enter at the front of the list
 * and leave at its end.
 */
#include "GamesAS/coloring/FishTank.h"

#include "GamesAS/kit/ClipWatch.h"
#include "platform/data/Strings.h"
#include "shell/shared/Utilities.h"

#include <algorithm>

namespace pipkinvale::coloring {
namespace {

constexpr double swimmingTilt = -5;
constexpr Duration pauseAfterBite = 500ms;

int numberOf(const Node& fish)
{
    // "mc_7" gives 7. A name without an underscore is read whole, since npos + 1 is 0, and a name
    // that yields no number counts as 1.
    return toInt(fish.name().substr(fish.name().rfind('_') + 1)).value_or(1);
}

} // namespace

void FishTank::Swimmer::turn()
{
    fish->setScaleX(-fish->scaleX());
    speed = -speed;
}

FishTank::FishTank(Scope& owner, ClipPtr tank) : m_tank(std::move(tank)), m_food(m_tank->child("food")), m_life(owner)
{
    int depth = 0;
    for (const char* layer : {"cover", "outline", "sand", "last", "rock"})
        m_tank->addAt(m_tank->child(layer), depth++);
    hideAndRewind(m_food);
    Utilities::scalingHeight(m_food, 0.05);
    m_life.everyFrame([this] { swim(); });
}

double FishTank::speedOf(int fishNumber)
{
    // Fish 10 gets 13, fish 12 gets 7 and fish 30 gets 13 again.
    return 3 + (fishNumber <= 10 ? fishNumber : fishNumber / 3.0);
}

void FishTank::takeIn(const ClipPtr& fish, Action settled)
{
    const Rect area = swimArea();
    const double margin = 0.8 * fish->height();
    const Point lane{area.centre().x, dice().real(area.y + margin, area.bottom() - margin)};
    m_tankArray.insert(m_tankArray.begin(), {fish, -speedOf(numberOf(*fish))});

    // Converted through the stage while the fish still has its old parent; after the move into the
    // tank its coordinates would mean another place.
    fish->setPosition(m_tank->fromStage(fish->toStage({})));
    const int depth = m_tank->indexOf(*m_tank->child("last")) + 1;
    m_tank->addAt(m_food, depth);
    m_tank->addAt(fish, depth + 1);
    m_life.tween(fish, 2s).moveTo(lane).rotateTo(swimmingTilt).ease(Ease::QuintInOut).then([this, fish, settled] {
        swimmerOf(fish).free = true;
        settled();
    });
}

ClipPtr FishTank::takeOutOldest()
{
    const ClipPtr fish = m_tankArray.back().fish;
    m_tankArray.pop_back();
    fish->removeFromParent();
    return fish;
}

void FishTank::feed(Action onBite, Action onEaten)
{
    const Rect area = swimArea();
    m_food->setPosition(area.centre() + Point{dice().real(-0.2, 0.2) * area.width, -0.6 * area.height});
    m_food->show();
    m_life.tween(m_food, 2s).y(area.centre().y + dice().real(-0.3, 0.3) * area.height).then([=, this] {
        moveFishToEat(onBite, onEaten);
    });
}

FishTank::Swimmer& FishTank::swimmerOf(const ClipPtr& fish)
{
    return *std::ranges::find(m_tankArray, fish, &Swimmer::fish);
}

Rect FishTank::swimArea() const
{
    return m_tank->child("lmt")->bounds();
}

void FishTank::swim()
{
    const Rect area = swimArea();
    for (Swimmer& swimmer : m_tankArray) {
        if (!swimmer.free)
            continue;
        // Only the edge ahead counts, or a fish beyond one would turn on every frame and never get back.
        const double x = swimmer.fish->x(), halfWidth = swimmer.fish->width() / 2;
        if (swimmer.speed < 0 ? x - halfWidth < area.x : x + halfWidth > area.right())
            swimmer.turn();
        swimmer.fish->moveBy({swimmer.speed, 0});
    }
}

void FishTank::moveFishToEat(Action onBite, Action onEaten)
{
    const Point food = m_food->position();
    Swimmer& eater = *std::ranges::min_element(
        m_tankArray, {}, [food](const Swimmer& swimmer) { return distance(swimmer.fish->position(), food); });
    const ClipPtr fish = eater.fish;
    // A product of zero or less means that the food is not ahead. With speed -4, food at 300 and
    // the fish at 200 give -400, so the fish turns.
    if ((food.x - fish->x()) * eater.speed <= 0)
        eater.turn();
    eater.free = false;

    m_food->removeFromParent();
    // The food takes the eater's own index and so ends up right behind it. It was removed first so
    // that it cannot shift that index.
    m_tank->addAt(m_food, m_tank->indexOf(*fish));
    // The fish stops half its width short, with its front edge at the food. For food at 300, a
    // fish 80 wide stops at 260 when it swims right and at 340 when it swims left.
    m_life.tween(fish, 1s).moveTo(food - Point{std::copysign(fish->width() / 2, eater.speed), 0}).then([=, this] {
        onBite();
        m_life.after(pauseAfterBite, [this, fish] { swimmerOf(fish).free = true; });
        playThrough(m_life, m_food, [this, onEaten] {
            hideAndRewind(m_food);
            onEaten();
        });
    });
}

} // namespace pipkinvale::coloring
