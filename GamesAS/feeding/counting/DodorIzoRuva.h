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

    /// Clears the table, and draws the number and the kind of the fruits.
    void settable();
    /// The next monster's level takes the place of this one, fed or skipped.
    void levelOver();
    void startCount();
    void popIn(const ClipPtr& clip);
    /// After each pop: counts on, or calls the monster.
    void checkNum();
    void nextFruit();
    void callMonster();
    void playInstr();
    /// The monster waits for the child's touch.
    void feed_monster();
    void monster_eating();
    void burp();
    void leave();
    void endLevel();

    /// Plays one act of the monster in place of the one before.
    ClipPtr perform(const std::string& act, Action then = {});
    /// Plays the sounds that its labels cue, until the next act.
    void listenTo(const ClipPtr& clip, Cued role);
    void showFruit(const ClipPtr& fruit) const;
    ClipPtr part(const std::string& path) const { return m_myClip->child(path); }
    std::string monsterName() const { return "monster" + std::to_string(m_monster_num); }

    Scope m_level{m_game};
    Scope m_act{m_level};
    GameSounds m_sounds;
    ClipPtr m_myClip;
    /// The home button; null as a rule.
    ClipPtr m_btn;
    ClipPtr m_nextButton;
    ClipPtr m_performing;
    Handle m_instruction;

    int m_monster_num = 1;
    /// How many fruits the level has, the next one to count, and the frame that shows their kind.
    int m_fruitmcTotNum = 1;
    int m_fruitmcNum = 1;
    int m_finalfruitType = 1;
    /// The feedings since the last victory.
    int m_mainCt = 0;
};

} // namespace pipkinvale::feeding
