#pragma once

#include "GamesAS/tracing/Stroke.h"
#include "GamesAS/tracing/StrokeProgress.h"
#include "GamesAS/tracing/Tracer.h"
#include "GamesAS/tracing/TracingVariant.h"

namespace pipkinvale::tracing {

/// The tracing of one letter, number or shape: the character follows the finger along each stroke, reveals the fill
/// behind it and eats the food at the end. It holds all of the item's progress, timers and watchers, so none of them
/// can reach the next item.
class ItemTracing {
public:
    struct Setup {
        ClipPtr letter;
        /// The label of the item's frame.
        std::string label;
        Pair pair;
        /// The character has reached the last food.
        Action onLastFood;
        /// And that meal is over. This may destroy the item.
        Action onTraced;
    };

    ItemTracing(Scope& game, const TracingVariant& variant, GameSounds& sounds, Setup setup);

    /// Called at a steady pace: clicks if the character has been led on since the last call.
    void playTracingSound();

private:
    /// How the character came to the start of a stroke.
    enum class Arrival { OnFoot, ByZoomOut };

    void setOutStrokes();
    void listen();

    // The steps of one stroke, in their order.
    void makeNextStrokeVisible(Arrival arrival);
    /// A stroke without food shows the next one's guide line and food at once, so that the two read as one.
    void checkIfStarIsHidden(Arrival arrival);
    void loop();
    void followFinger();
    void checkStrokeEnd();
    void eat();
    void onFinishEating();
    void zoomOut(Action then);
    void finishLastMeal();

    void mousedownStage(Point finger);
    bool isOnTracer(Point finger) const;
    void letGo();
    void showArrows();
    void hideArrows();
    /// Plays arrows or a food's backdrop through, and then hides them unless the game keeps them.
    Handle playonce(const ClipPtr& clip, Action then = {});

    const Stroke& stroke() const { return m_strokes[m_onSegnum]; }
    bool hasStrokeLeft() const { return m_onSegnum < m_strokes.size(); }

    const TracingVariant& m_variant;
    GameSounds& m_sounds;
    const Setup m_setup;
    Scope m_item;
    Tracer m_tracer;
    std::vector<Stroke> m_strokes;

    /// The index of the stroke. During a meal it is already the coming one.
    std::size_t m_onSegnum = 0;
    std::optional<StrokeProgress> m_progress;
    /// The finger has hold of the character.
    bool m_down = false;
    bool m_isEating = false;
    /// The stroke has no food, and runs on into the next.
    bool m_isCurrentStarHidden = false;
    /// The second stroke is only a dot, as that of an i.
    bool m_justDotInStroke = false;
    /// A closed outline starts on its own food, which the character has to leave first.
    bool m_isAlreadyOnStar = false;
    /// The character has been led on since the last click.
    bool m_playTracingSoundFlag = false;
    std::map<std::size_t, Handle> m_arrowWatches;
    Handle m_arrowHint;
};

} // namespace pipkinvale::tracing
