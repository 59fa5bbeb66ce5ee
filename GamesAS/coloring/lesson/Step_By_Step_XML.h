#pragma once

#include "GamesAS/coloring/lesson/Step_By_Step_Coloring.h"
#include "shell/shared/GameRegistry.h"

namespace pipkinvale::coloring {

/// The drawing lesson as the shell knows it: it loads a drawing with its data and its tools, has it taught, and goes
/// on to the next drawing of the list.
class Step_By_Step_XML : public DrawingLesson {
public:
    /// Builds lessons of which only the first shows the tutorial.
    static GameRegistry::LessonFactory factory();

    Step_By_Step_XML(Stage& stage, std::shared_ptr<bool> tutorialShown);

    void init(const std::string& drawing) override;
    void removeAllStuff() override;

private:
    void start(const ClipPtr& drawing, const ClipPtr& tools, const LessonEntry& entry);
    void goOnToNextDrawing();

    Stage& m_stage;
    std::shared_ptr<bool> m_tutorialShown;
    /// The two clip files, and the wait between drawings.
    Scope m_loading;
    Scope m_between{m_loading};
    std::unique_ptr<Step_By_Step_Coloring> m_game;
};

} // namespace pipkinvale::coloring
