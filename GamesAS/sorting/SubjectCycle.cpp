#include "GamesAS/sorting/SubjectCycle.h"

#include "shell/shared/GameShell.h"

namespace pipkinvale::sorting {

SubjectCycle::SubjectCycle(Random& chance, std::string first, std::vector<std::string> others)
    : m_first(std::move(first)), m_others(std::move(others))
{
    chance.shuffle(m_others);
}

std::string SubjectCycle::next(Random& chance)
{
    if (m_next < m_others.size())
        return m_others[m_next++];
    chance.shuffle(m_others);
    m_next = 0;
    return m_first;
}

void showSubject(Scope& subject, Stage& stage, const ClipPtr& clip)
{
    subject.attach(clip, stage.handle());
    clip->setPosition({0, 0});
    if (const ClipPtr back = mainScript().homeButton())
        back->raise();
}

} // namespace pipkinvale::sorting
