#include "GamesAS/coloring/PaintedMonster.h"

#include "GamesAS/kit/ClipWatch.h"
#include "GamesAS/kit/Eyes.h"
#include "GamesAS/kit/StrokeTool.h"
#include "platform/display/Bitmap.h"
#include "shell/shared/Utilities.h"

#include <array>

namespace pipkinvale::coloring {
namespace {

constexpr Duration restTime = 5s;
constexpr int turns = 3;

struct Monster {
    const char* folder;
    std::array<const char*, turns> voices;
    const char* danceTrack = "Playanimation";
    /// Fractions of the screen's height.
    double idleHeight = 1;
    double dancingHeight = 1;

    std::string path(const char* sound) const
    {
        return std::string("SWFandMusic/Games019_New_Purchase/Music/") + folder + "/" + sound + ".mp3";
    }
};

constexpr std::array<Monster, PaintedMonster::count> monsters{{
    {"Monster10", {"Eh 2", "Hehe", "Oh 2"}},
    {"Monster8", {"Eh", "Laugh", "Eh toungue out square"}},
    {"Monster4", {"eh", "Toungue out", "laugh"}, "Playanimation", 0.8, 0.95},
    {"Monster5", {"EEE 2", "ae 2", "laugh 1"}, "Playanimation", 0.8, 0.95},
    {"Monster7", {"laugh", "Eh", "op"}},
    {"Monster1",
     {"Tarvik Monster Laugh 2", "Tarvik Monster Toungue Sputter 1", "Tarvik Monster Heh 1"},
     "Tarvik Monster Playanimation",
     1.05,
     1.05},
    {"Monster6", {"eh", "Laugh", "ooh"}},
    {"Monster11", {"ae 1", "Laugh 1", "brumo 1"}, "PLAY ANIMATION 2"},
    {"Monster2", {"Eh", "Laugh", "oh"}},
    {"Monster9", {"eee", "aah", "laugh"}, "Playanimation", 1.05, 1.05},
    {"Monster3", {"Playanimation 1", "Toungue Out 1", "Laugh"}, "Mirnel Monster Playanimation"},
}};

const Monster& monsterOf(int number)
{
    return monsters.at(std::size_t(number - 1));
}

std::string labelOf(int turn)
{
    return "sound" + std::to_string(turn);
}

} // namespace

PaintedMonster::PaintedMonster(Scope& owner, const ClipPtr& clip, int number, Point position)
    : m_number(number), m_idle(clip->child("idle" + std::to_string(number))),
      m_dancer(clip->child("dance" + std::to_string(number))), m_life(owner)
{
    Utilities::layOut(m_idle, monsterOf(number).idleHeight, position);
    Utilities::layOut(m_dancer, monsterOf(number).dancingHeight, position);
    watchFinger(false);
    rest();
}

void PaintedMonster::wipe()
{
    wipeStrokes(body());
    undressDancer();
}

void PaintedMonster::watchFinger(bool watches)
{
    m_idle->child("ogEyes")->setVisible(!watches);
    for (const char* name : {"eye1", "socket1", "eye2", "socket2"})
        if (const ClipPtr part = m_idle->find(name))
            part->setVisible(watches);
}

void PaintedMonster::lookAt(Point onStage)
{
    for (const ClipPtr& eye : m_idle->clips("eye"))
        pipkinvale::lookAt(*eye, onStage);
}

void PaintedMonster::dance(Action done)
{
    m_doing.close();
    m_sounding.close();
    dressDancer();
    hideAndRewind(m_idle);
    sounds().playSound(m_sounding, monsterOf(m_number).path(monsterOf(m_number).danceTrack));
    playThrough(m_doing, m_dancer, [this, done = std::move(done)] {
        done();
        rest();
    });
    alignCoat();
    m_doing.everyFrame([this] {
        if (m_coat)
            alignCoat();
    });
}

const Clip& PaintedMonster::pose()
{
    rest();
    watchFinger(false);
    m_idle->child("ogEyes")->gotoAndPlay(1);
    return *m_idle;
}

void PaintedMonster::undressDancer()
{
    if (!m_coat)
        return;
    m_coat->removeFromParent();
    m_coat = nullptr;
    for (const NodePtr& part : m_dancer->child("body")->children())
        part->show();
}

void PaintedMonster::dressDancer()
{
    undressDancer();
    // Strokes that move are all drawn again on every frame. A picture of them costs the same however many they are,
    // and is kept from frame to frame while the dancer only steps and hops. It is cut to the body's outline, on a
    // clear ground, so the dancer's body needs no mask.
    const Rect box = body()->boundsUnder({});
    const double scale = body()->stageBounds().height / box.height;
    m_coat = platform::Bitmap::make(
        Image::capture(*body(), int(std::ceil(scale * box.width)), int(std::ceil(scale * box.height)),
                       Matrix::scaling(scale, scale) * Matrix::translation(-box.topLeft()), Color{.alpha = 0}));
    m_coat->setScale(1 / scale);
    m_coatSpot = box.topLeft();
    const ClipPtr dancingBody = m_dancer->child("body");
    dancingBody->add(m_coat);
    // The picture holds the trunk's white ground too, so the dancer's own need not be painted beneath it.
    for (const NodePtr& part : dancingBody->children())
        part->setVisible(part == m_coat);
}

void PaintedMonster::alignCoat()
{
    // A picture that hops by fractions of a pixel is painted afresh at each fraction; on whole pixels it is painted
    // once and then only copied. The half pixel that this moves it by cannot be seen.
    const ClipPtr dancingBody = m_dancer->child("body");
    const Point spot = dancingBody->toStage(m_coatSpot);
    m_coat->setPosition(dancingBody->fromStage({std::round(spot.x), std::round(spot.y)}));
}

void PaintedMonster::rest()
{
    m_doing.close();
    hideAndRewind(m_dancer);
    m_idle->gotoAndStop(1);
    m_idle->show();
    m_doing.after(restTime, [this] { doTurn(); });
}

void PaintedMonster::doTurn()
{
    m_lastTurn = (m_lastTurn + dice().range(0, turns - 2)) % turns + 1;
    m_idle->gotoAndPlay(m_idle->frameOf(labelOf(m_lastTurn)) - 1);
    m_doing.everyFrame([this] { followTurn(); });
}

void PaintedMonster::followTurn()
{
    const Monster& monster = monsterOf(m_number);
    if (m_idle->frameLabel() == labelOf(m_lastTurn))
        sounds().playSound(m_sounding, monster.path(monster.voices.at(std::size_t(m_lastTurn - 1))));
    if (m_idle->frameLabel() == "idle" || m_idle->isOnLastFrame())
        rest();
}

} // namespace pipkinvale::coloring
