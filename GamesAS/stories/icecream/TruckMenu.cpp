/*
 * Turns a menu of courses into a random order, one piece per course, and counts the layers that go
 * between base and topping.
 */
#include "GamesAS/stories/icecream/TruckMenu.h"

#include <algorithm>

namespace pipkinvale::stories {

Order drawOrder(std::span<const Course> menu, platform::Random& chance)
{
    Order order;
    for (std::size_t i = 0; i < menu.size(); ++i) {
        const Course& course = menu[i];
        const bool onAScoop = course.kind == Course::Kind::Scoop && i > 0 && menu[i - 1].kind == Course::Kind::Scoop;
        int piece = chance.range(course.lowest, course.highest);
        // Without the last test, two neighbouring scoops that both allow only piece 3 would be
        // redrawn for ever; as it stands, the repeat is kept.
        while (onAScoop && piece == order.back() && course.lowest < course.highest)
            piece = chance.range(course.lowest, course.highest);
        order.push_back(piece);
    }
    return order;
}

int fillingsOf(std::span<const Course> menu)
{
    return int(std::ranges::count_if(menu, [](const Course& course) {
        return course.kind == Course::Kind::Scoop || course.kind == Course::Kind::Syrup;
    }));
}

} // namespace pipkinvale::stories
