/*
 * Switches a monster between its acts, which are child clips of one clip. Each act goes through
 * perform, which first rests all the parts, so nothing of the previous act stays visible. Whatever
 * an act shows besides its animation has to come after that call.
 */
#include "GamesAS/feeding/Monster.h"

#include "GamesAS/kit/ClipWatch.h"

namespace pipkinvale::feeding {

void Monster::rest() const
{
    for (const char* part :
         {"poppingAnimation", "hungryAnimation", "eatingAnimation", "retreatAnimation", "staticEyes", "mouth"})
        hideAndRewind(m_clip->child(part));
    for (const ClipPtr& eye : m_clip->clips("eye"))
        eye->hide();
}

void Monster::hide() const
{
    rest();
    m_clip->hide();
}

ClipPtr Monster::perform(const std::string& act) const
{
    rest();
    m_clip->show();
    const ClipPtr animation = m_clip->child(act);
    showAndPlay(animation);
    return animation;
}

ClipPtr Monster::gape(int eyeCount) const
{
    // Used for its reset and its first frame; the stop then holds the body still while the mouth
    // plays.
    perform("hungryAnimation")->stop();
    m_clip->child("staticEyes")->show();
    for (int number = 1; number <= eyeCount; ++number)
        if (const ClipPtr eye = m_clip->find("eye" + std::to_string(number)))
            eye->show();
    const ClipPtr mouth = m_clip->child("mouth");
    showAndPlay(mouth);
    return mouth;
}

ClipPtr Monster::eat(std::optional<int> eatingFrame) const
{
    const ClipPtr eating = perform("eatingAnimation");
    if (!eatingFrame)
        return eating;
    eating->child("eatingfruit")->gotoAndStop(*eatingFrame);
    // Resting does not reach the juices inside the eating clip, so the one from an earlier food is
    // cleared here. Frame 3 then plays Juice3.
    for (const ClipPtr& juice : eating->clips("Juice"))
        hideAndRewind(juice);
    showAndPlay(eating->child("Juice" + std::to_string(*eatingFrame)));
    return eating;
}

} // namespace pipkinvale::feeding
