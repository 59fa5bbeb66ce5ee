/*
 * Hands out subject names and loads their clips, beginning with a shell clip that serves as the
 * first subject. SubjectCycle picks the name; Subjects::next swaps the clip and then calls start.
 */
#include "GamesAS/sorting/SubjectCycle.h"

#include "shell/shared/AssetLoaderAndroid.h"
#include "shell/shared/Game.h"

namespace pipkinvale::sorting {
namespace {

const std::string subjectFolder = "ExtraSounds/Matching Games/SWF/";

} // namespace

SubjectCycle::SubjectCycle(Random& chance, std::string first, std::vector<std::string> others)
    : m_first(std::move(first)), m_others(std::move(others))
{
    chance.shuffle(m_others);
}

std::string SubjectCycle::next(Random& chance)
{
    // The first subject is on screen from the beginning, so its name comes last: A with others B
    // and C may run C, B, A, then a new shuffle.
    if (m_next < m_others.size())
        return m_others[m_next++];
    chance.shuffle(m_others);
    m_next = 0;
    return m_first;
}

void Subjects::begin(const ClipPtr& shellClip, std::string first, std::vector<std::string> others)
{
    m_shellClip = m_clip = shellClip;
    m_cycle = {dice(), std::move(first), std::move(others)};
}

void Subjects::next(Action start)
{
    m_subject.close();
    m_shellClip->hide();
    AssetLoader::load(m_subject, subjectFolder + m_cycle.next(dice()) + ".clip",
                      [this, start = std::move(start)](const ClipPtr& clip) {
                          m_subject.attach(clip, m_stage.handle());
                          clip->setPosition({0, 0});
                          if (const ClipPtr back = mainScript().homeButton())
                              back->raise();
                          // Set before start(), which may ask for the current clip, as
                          // ShadowMatching::setUpRound does.
                          m_clip = clip;
                          start();
                      });
}

} // namespace pipkinvale::sorting
