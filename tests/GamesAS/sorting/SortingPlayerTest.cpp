#include "tests/players/SortingPlayer.h"
#include "tests/support/AppFixture.h"

namespace pipkinvale {
namespace {

using Names = std::vector<std::string>;
const Names fruits{"Apple", "Banana", "Pear", "Strawberry", "Grapes", "Cherries"};
const Names vegetables{"Carrot", "Broccoli", "Eggplant", "Corn", "Cucumber", "Potato"};

struct SortingPlayer : AppFixture {
    /// The tray's first object that shows a picture of that name.
    static ClipPtr objectShowing(const Names& names)
    {
        for (const ClipPtr& object : Child::seeAll([](const ClipPtr& clip) {
                 return clip->parent() && clip->parent()->name() == "mc" && clip->find("ob");
             }))
            if (std::ranges::find(names, object->child("ob")->currentLabel()) != names.end())
                return object;
        return nullptr;
    }
};

// The child sorts by what it knows of the pictures, so art that shows a thing of one kind on an object of the other
// leaves it stuck, where trying each basket in turn would have sorted every object.
TEST_F(SortingPlayer, IsStuckWhenAFruitIsDrawnOnAVegetable)
{
    app.open("SortbyCategory_games", "SortByCategory_FruitsVeggies");
    child.waitFor("the tray", [] { return objectShowing(fruits) && objectShowing(vegetables); });
    const ClipPtr fruit = objectShowing(fruits), vegetable = objectShowing(vegetables);
    const ClipPtr fruitPicture = fruit->child("ob"), vegetablePicture = vegetable->child("ob");
    const int fruitPlace = fruit->indexOf(*fruitPicture), vegetablePlace = vegetable->indexOf(*vegetablePicture);
    fruit->addAt(vegetablePicture, fruitPlace);
    vegetable->addAt(fruitPicture, vegetablePlace);

    EXPECT_THAT([&] { sortBasketRound(child); },
                ::testing::ThrowsMessage<Stuck>(::testing::HasSubstr("did not keep the")));
}

} // namespace
} // namespace pipkinvale
