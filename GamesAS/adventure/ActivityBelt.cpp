/*
 * Slides a row of panels and the wrapping strips of a background leftwards, frame by frame, while
 * m_allowMove is set. layOut() must come first, as it finds the clips and starts the frame step;
 * moveOn() then releases the belt. When a panel passes the leave line, leave() takes it from its
 * place in the row, makes the next one current, clears m_allowMove and calls onArrive. The belt
 * then rests until moveOn() is called again, by the owner or by a tap on the skip button.
 */
#include "GamesAS/adventure/ActivityBelt.h"

#include "shell/shared/Utilities.h"

namespace pipkinvale::adventure {
namespace {

/// The near layer's last strip starts this far after the end of the one before it.
constexpr double pacedGap = 18.432;
constexpr double skipHeight = 0.12;
constexpr double skipMargin = 10;

// Frames of the character clip: the first two are held still, the third is where an animation
// starts to play.
constexpr int walking = 1;
constexpr int waiting = 2;
constexpr int celebrating = 3;

double rightEdge(const Node& node)
{
    return node.x() + node.width();
}

} // namespace

ActivityBelt::ActivityBelt(Scope& game, ClipPtr content, Settings settings)
    : m_game(game), m_content(std::move(content)), m_settings(std::move(settings))
{
}

// The result is an x for the panel's right edge: 0 at 4:3, since 4.5 * 4 / 3 is 6, and further
// right on wider screens. At 16:9 the bracket is 8 - 6 = 2, so a panel 1000 high leaves once its
// right edge is left of 200.
double ActivityBelt::leaveLine(double panelHeight, double width, double height)
{
    return 0.1 * panelHeight * (4.5 * width / height - 6);
}

void ActivityBelt::layOut(std::vector<Panel*> row)
{
    const double W = Global::width();
    const double H = Global::height();
    const ClipPtr bg = m_content->child("bg");
    Utilities::scalingHeight(bg, 1);
    bg->setPosition({0, 0});
    for (const StripLayer& rule : m_settings.layers) {
        Layer layer{.rule = rule};
        for (const std::string& name : rule.names)
            layer.strips.push_back(bg->child(name));
        m_layers.push_back(std::move(layer));
    }

    m_character = m_content->child("character");
    Utilities::scalingHeight(m_character, m_settings.characterHeight);
    m_character->setPosition({m_settings.characterInset * m_character->width(), 0.5 * H});
    m_character->gotoAndStop(walking);

    m_skip = m_content->child("btnMove");
    Utilities::scalingHeight(m_skip, skipHeight);
    m_skip->setPosition({W - m_skip->width() - skipMargin, H - m_skip->height() - skipMargin});
    m_skip->hide();
    m_game.onTap(m_skip, [this] {
        if (onSkip)
            onSkip(current());
        moveOn();
    });

    m_row = std::move(row);
    // The row must not be empty. leave() tells the start panel from the others by this pointer.
    m_start = m_row.front();
    double x = 0;
    for (Panel* panel : m_row) {
        const ClipPtr& clip = panel->clip();
        Utilities::scalingHeight(clip, m_settings.panelHeight);
        clip->child("frameBorder")->hide();
        clip->setPosition({x, 0});
        x += clip->width();
        panel->prepare();
    }
    m_game.everyFrame([this] { step(); });
}

void ActivityBelt::moveOn()
{
    m_allowMove = true;
    m_skip->hide();
    m_character->gotoAndStop(walking);
}

void ActivityBelt::celebrate()
{
    m_skip->hide();
    m_character->gotoAndPlay(celebrating);
}

void ActivityBelt::step()
{
    if (!m_allowMove)
        return;
    for (Layer& layer : m_layers)
        scroll(layer);
    const double step = m_beltTravel.step(m_settings.beltStep * Global::height());
    for (std::size_t position = 0; position < m_row.size(); ++position) {
        const ClipPtr& clip = m_row[position]->clip();
        clip->setX(clip->x() - step);
        if (rightEdge(*clip) < leaveLine(clip->height(), Global::width(), Global::height()))
            leave(position);
    }
}

void ActivityBelt::scroll(Layer& layer) const
{
    // A walk by position: a strip that wraps goes to the end, where the walk meets it again in the same frame.
    auto& strips = layer.strips;
    for (std::size_t position = 0; position < strips.size(); ++position) {
        const ClipPtr strip = strips[position];
        strip->setX(strip->x() - layer.rule.step);
        if (rightEdge(*strip) < 0) {
            strips.erase(strips.begin() + std::ptrdiff_t(position));
            strips.push_back(strip);
            // A paced layer needs no placing here, because its last strip is put in place after
            // every move below.
            if (!layer.rule.paced)
                strip->setX(rightEdge(*strips[strips.size() - 2]));
        }
        if (layer.rule.paced)
            strips.back()->setX(rightEdge(*strips[strips.size() - 2]) + pacedGap);
    }
}

void ActivityBelt::leave(std::size_t position)
{
    Panel* leaving = m_row[position];
    m_row.erase(m_row.begin() + std::ptrdiff_t(position));
    if (leaving != m_start) {
        leaving->reset();
        m_row.push_back(leaving);
    } else {
        // On screens wider than 4:3 the leave line lies in sight, where the start panel would stay for good.
        leaving->clip()->hide();
    }
    m_skip->show();
    if (m_row.size() > 1)
        m_row.back()->clip()->setX(rightEdge(*m_row[m_row.size() - 2]->clip()));
    // After the erase the follower has slid into the same index, so position already names it; the
    // remainder turns an index past the end into 0.
    m_current = position % m_row.size();
    m_allowMove = false;
    m_character->gotoAndStop(waiting);
    // Comes last, so that the handler finds current() on the new panel and a moveOn() it makes is
    // not undone here.
    if (onArrive)
        onArrive(current());
}

} // namespace pipkinvale::adventure
