#pragma once

#include "GamesAS/adventure/ActivityBelt.h"
#include "GamesAS/kit/OwnMusic.h"
#include "shell/shared/GameModule.h"

#include <map>

namespace pipkinvale::adventure {

/// The number journey: a belt of 45 panels on which the child builds the numerals and the number words from their
/// pieces, sorts, counts and collects, while a monster walks along. Every third success brings the victory clip.
class MagicalNumbers : public GameModule {
public:
    explicit MagicalNumbers(Stage& stage);

    void setHome(const ClipPtr& clip, const std::string& suffix) override;
    void ReStartAfterVictory() override;
    void removeAllStuff() override;

private:
    std::vector<Panel*> buildRow(const ClipPtr& clip);
    void arrive(Panel& panel);
    void skip(Panel& panel);
    void celebrate();

    PanelDesk m_desk;
    OwnMusic m_music;
    Scope m_celebration{m_game};
    std::unique_ptr<ActivityBelt> m_belt;
    std::vector<std::unique_ptr<Panel>> m_panels;
    /// The numerals and the number words end with their number; the other panels with a praise drawn at every visit.
    std::map<const Panel*, std::string> m_numberVoices;
    Channel m_title;
    /// Successes since the last victory clip.
    int m_mainCt = 0;
};

} // namespace pipkinvale::adventure
