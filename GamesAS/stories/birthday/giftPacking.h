#pragma once

#include "GamesAS/stories/StoryMiniGame.h"
#include "GamesAS/stories/birthday/Choices.h"

namespace pipkinvale::stories {

/// The child drags a toy into a box, and then chooses its paper and its ribbon. A tick ends each of the three tasks.
class giftPacking : public StoryMiniGame {
public:
    explicit giftPacking(std::shared_ptr<Gift> gift) : m_gift(std::move(gift)) {}

private:
    /// The values are the frames of the option panel.
    enum class Task { Toy = 1, Paper, Ribbon };

    void loadGame(const ClipPtr& story) override;
    void begin(Task task);
    void showHint();
    void liftToy(const ClipPtr& option, int number);
    void dropToy(const ClipPtr& toy, int number);
    void decorate(const ClipPtr& option, int number);

    /// Null chooses none. Either way the tick waits for the next animation.
    void choose(const ClipPtr& option);
    void lightTickAfter(const std::string& animation);
    void tickTapped();

    const std::shared_ptr<Gift> m_gift;
    ClipPtr m_view;
    ClipPtr m_options;
    /// Measured once, because the hand that is part of the panel travels.
    double m_optionsWidth = 0;
    Task m_task = Task::Toy;
    ClipPtr m_chosen;
    Scope m_choosing{m_step};
    Scope m_hint{m_choosing};
    bool m_needsHint = true;
    /// The animation of the choice, and then the lit tick.
    Scope m_choice{m_choosing};
};

} // namespace pipkinvale::stories
