#include "studio/sorting/Sorting.h"

namespace studio::sorting {

std::vector<Thing> fruits()
{
    return {{"red-apple", "Apple", "Apple"}, {"banana", "Banana", "Banana"},
            {"pear", "Pear", "Pear"},        {"strawberry", "Strawberry", "Strawberry"},
            {"grapes", "Grapes", "Grapes"},  {"cherries", "Cherries", "Cherries"}};
}

std::vector<Thing> vegetables()
{
    return {{"carrot", "Carrot", "Carrot"},  {"broccoli", "Broccoli", "Broccoli"}, {"eggplant", "Eggplant", "Eggplant"},
            {"ear-of-corn", "Corn", "Corn"}, {"cucumber", "Cucumber", "Cucumber"}, {"potato", "Potato", "Potato"}};
}

std::vector<Thing> fruitsAndVegetables()
{
    std::vector<Thing> all = fruits();
    for (const Thing& vegetable : vegetables())
        all.push_back(vegetable);
    return all;
}

Clip kindsHolding(const std::vector<Clip>& looks, const std::vector<std::string>& labels)
{
    Clip clip(int(looks.size()));
    for (std::size_t k = 0; k < looks.size(); ++k) {
        clip.add("mc", looks[k]).onFrame(int(k) + 1);
        if (k < labels.size())
            clip.label(int(k) + 1, labels[k]);
    }
    return clip.stopAt(1);
}

void addRoundPieces(Clip& clip, const std::string& handName)
{
    clip.add(handName, widgets::stillHand()).hidden().deaf();
    clip.add("star", widgets::starBurst()).hidden().deaf();
    clip.add("confety", widgets::confettiShower()).hidden().deaf();
}

} // namespace studio::sorting
