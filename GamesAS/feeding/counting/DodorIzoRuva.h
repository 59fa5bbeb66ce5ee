#pragma once

#include "GamesAS/feeding/counting/LabelSounds.h"
#include "GamesAS/kit/GameSounds.h"
#include "shell/shared/GameModule.h"

namespace pipkinvale::feeding {

/// The counting game: up to ten fruits pop onto a table while a voice counts them, a monster comes in,
/// and the child's touch feeds them to it.
class DodorIzoRuva : public GameModule {
public:
    explicit DodorIzoRuva(Stage& stage);

    void setHome(const ClipPtr& clip, const std::string& suffix) override;
    /// For a caller that brings a home button: the game lays it out, and shows it at the start of every count.
    void setHome(const ClipPtr& clip, const ClipPtr& btn);
    void ReStartAfterVictory() override;
    void removeAllStuff() override;

private:
    void layOut() const;
    void raiseTable();

    // The steps of one level, in their order.
    void prepareLevel();
    void nextLevel();
    void startCount();
    void popIn(const ClipPtr& clip, int nextNumber);
    void count(int number);
    void callMonster();
    void waitToBeFed();
    void feed();
    void burp();
    void leave();
    void endLevel();

    /// Plays one act of the monster in place of the one before.
    ClipPtr perform(const std::string& act, Action then = {});
    /// Plays the sounds that its labels cue, until the next act.
    void listenTo(const ClipPtr& clip, Cued role);
    void showFruit(const ClipPtr& fruit) const;
    ClipPtr part(const std::string& path) const { return m_content->child(path); }
    std::string monsterName() const { return "monster" + std::to_string(m_monster); }

    Scope m_level{m_game};
    Scope m_act{m_level};
    GameSounds m_sounds;
    ClipPtr m_content;
    /// The home button; null as a rule.
    ClipPtr m_btn;
    ClipPtr m_nextButton;
    ClipPtr m_performing;
    Handle m_instruction;

    int m_monster = 1;
    int m_fruitCount = 1;
    int m_fruitKind = 1;
    int m_feedings = 0;
};

} // namespace pipkinvale::feeding
