#pragma once

#include "GamesAS/kit/OptionPicker.h"
#include "GamesAS/stories/StoryMiniGame.h"

#include <array>

namespace pipkinvale::stories {

/// The flag that the child designs for the moon: the frames that its shape, its colour, its emblem and the pattern
/// on its colour show. Every part starts on its plain first frame.
struct Flag {
    std::array<int, 4> parts{1, 1, 1, 1};
};

/// Shows a flag's parts on a clip that holds `obj1`, `obj2` (with its `o2`) and `obj3`.
void showFlag(const Clip& flag, const Flag& choice);

/// The making of the flag: the child chooses a look for each part of the flag, and plants it with the tick.
class Flag_Decoration : public StoryMiniGame {
public:
    /// Writes each choice into `flag` as it is made; starts from the plain flag.
    explicit Flag_Decoration(std::shared_ptr<Flag> flag) : m_flag(std::move(flag)) {}

private:
    void loadGame(const ClipPtr& story) override;
    void slideIn(const ClipPtr& clip, double to);
    std::vector<ClipPtr> optionsOf(int category) const;
    void layOutOptions();
    void picked(int category, int number);

    std::shared_ptr<Flag> m_flag;
    ClipPtr m_story;
    ClipPtr m_hand;
    /// The colour chosen last, whose patterns the fourth category offers.
    int m_colour = 1;
    std::array<bool, 4> m_chosen{};
    std::optional<OptionPicker> m_picker;
};

} // namespace pipkinvale::stories
