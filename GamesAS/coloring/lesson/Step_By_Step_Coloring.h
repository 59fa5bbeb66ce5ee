#pragma once

#include "GamesAS/coloring/lesson/LessonData.h"
#include "GamesAS/coloring/lesson/LessonFinale.h"
#include "GamesAS/kit/StrokeTool.h"

namespace pipkinvale::coloring {

/// Teaches one drawing: it zooms onto each part in turn, and moves on once the child has traced that part and
/// rested. After the last part the drawing comes to life.
class Step_By_Step_Coloring {
public:
    struct Lesson {
        ClipPtr drawing;
        /// The root of the tools file.
        ClipPtr tools;
        LessonEntry entry;
        bool showsTutorial = false;
        /// Whenever the finale has played through.
        Action onFinished;
    };

    explicit Step_By_Step_Coloring(Stage& stage) : m_stage(stage) {}

    void setHome(Lesson lesson);
    /// Safe at any moment, and more than once.
    void removeAllStuff() { m_game.close(); }
    /// What the drawing lies on.
    const ClipPtr& tableTop() const { return m_tableTop; }

private:
    static constexpr double m_brush_size = 15;

    void takeOverScreen();
    void bringCrayon();
    void playMusic();
    void collectParts();
    void planFramings();

    void startPart(int number);
    void awaitStrokes();
    void beginStroke(Point finger);
    void followFinger(Point finger);
    void awaitRest();
    void judgePart();
    void moveOn();
    void goBack();
    void beginFinale();
    void armButtons();

    LessonPart& currentPart() { return m_parts.at(std::size_t(m_currentIndex - 1)); }
    bool isOnLastPart() const { return m_currentIndex == int(m_parts.size()); }

    Stage& m_stage;
    Lesson m_lesson;
    /// Beneath the back button, and above it.
    const ClipPtr m_desk = Clip::make();
    const ClipPtr m_overlay = Clip::make();
    ClipPtr m_tableTop;
    std::vector<LessonPart> m_parts;
    std::vector<ClipPtr> m_face_parts;
    Framing m_finaleFraming;
    int m_currentIndex = 0;
    /// Frames since the finger was lifted.
    int m_mouseTime = 0;

    Scope m_game;
    Scope m_tutorial{m_game};
    /// The current part's zoom, voices, strokes and waits.
    Scope m_step{m_game};
    Scope m_rest{m_step};
    Scope m_buttons{m_step};
    std::optional<LessonTools> m_tools;
    std::optional<StrokeTool> m_crayon;
    std::optional<LessonFinale> m_finale;
};

} // namespace pipkinvale::coloring
