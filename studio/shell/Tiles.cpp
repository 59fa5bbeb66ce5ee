/*
 * Lists the tiles and draws their cards. Every measure in a card derives from the card's own box:
 * first the window, then the caption under it and the emblem inside it. The caller chooses the box
 * and adds whatever else belongs to its own list.
 */
#include "studio/shell/Tiles.h"

#include "studio/kit/widgets/Widgets.h"
#include "studio/shell/Captions.h"
#include "studio/shell/Promotions.h"

namespace studio::shell {
namespace {

constexpr double rim = 22;
/// Each picture floats for this long, while those of the other turns rest.
constexpr int floatFrames = 150;
// Three turns of 150 frames loop after 450, a whole number of five-frame beats; keep it so if
// either changes.
constexpr int floatTurns = 3;
constexpr double floatHeight = 6;

Rect windowOf(const Rect& card)
{
    return {card.x + rim, card.y + rim, card.width - 2 * rim, card.height * 0.64};
}

/// A little narrower than the window, so that a long name, shrunk to fit, keeps clear of the card's edges.
Rect captionOf(const Rect& card)
{
    constexpr double margin = 14;
    const Rect window = windowOf(card);
    return {window.x + margin, window.bottom() + 4, window.width - 2 * margin, card.height * 0.22};
}

void drawEmblem(Clip& clip, const Tile& tile, const Rect& window)
{
    // In shares of the window's width from its centre, the hero spans -0.45 to 0.15 and the
    // sidekick 0.115 to 0.465, so they overlap slightly and stay inside.
    const Point hero = window.centre() + Point{-0.15 * window.width, 0};
    const Point sidekick = window.centre() + Point{0.29 * window.width, 0.14 * window.height};
    // The name's length sets the hero's turn and the sidekick takes the next one. Seven letters
    // give 7 and 8, so `moves::bobInTurn` has to accept turns past `floatTurns`.
    const int turn = int(tile.name.size());
    clip.add(fill(circle(hero, window.height * 0.42), tint(tile.color, 0.8)));
    const auto floating = [](const Art& picture, int turn) {
        const Move bob = moves::rounded(moves::bobInTurn(floatHeight, floatTurns, turn));
        return Clip::looping(picture, floatFrames * floatTurns, bob).onBeat(listBeat.frames);
    };
    clip.add(floating(tile.emblem.hero.fitted(window.width * 0.6, window.height * 0.8).centred(), turn)).at(hero);
    clip.add(floating(tile.emblem.sidekick.fitted(window.width * 0.35, window.height * 0.52).centred(), turn + 1))
        .at(sidekick);
}

} // namespace

std::vector<Tile> allTiles(Studio& studio)
{
    std::vector<Tile> tiles;
    for (const Category& category : shownCategories(studio))
        tiles.push_back({category.key, category.look.color, category.look.emblem, Tile::Kind::Content});
    for (const Promotion& promotion : {babyGames(), nurseryRhymes(), coloringBook()})
        tiles.push_back({promotion.tile, promotion.color, promotion.emblem, Tile::Kind::Promotion});
    return tiles;
}

void drawTile(Clip& clip, const Tile& tile, const Rect& card)
{
    const Rect window = windowOf(card);
    clip.add(widgets::slab(card.width, card.height, tile.color, 48).at(card.centre()) +
             fill(box(window, 32), palette::cream));
    drawEmblem(clip, tile, window);
    addCaption(clip, "txt", captionOf(card), legibleOn(tile.color));
    // The tag takes the card's top right corner, where the train's wagons put their count badge on
    // the other tiles.
    if (tile.kind == Tile::Kind::Promotion)
        clip.add(advertTag().at(card.right() - 70, card.y + 4) +
                 widgets::button(widgets::Glyph::Play).height(76).at(window.right() - 52, window.y + 64));
}

} // namespace studio::shell
