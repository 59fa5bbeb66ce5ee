#pragma once

#include "GamesAS/adventure/ActivityBelt.h"
#include "shell/shared/GameModule.h"

namespace pipkinvale::adventure {

/// The sea journey: a diver swims past fifty jigsaws of sea creatures and sea things, in an order drawn anew at each
/// visit, and the belt moves on by itself once a finished picture has come alive. It plays no sound of its own.
class ScubaBear : public GameModule {
public:
    explicit ScubaBear(Stage& stage);

    void setHome(const ClipPtr& clip, const std::string& suffix) override;
    void removeAllStuff() override;

private:
    std::vector<Panel*> buildRow(const ClipPtr& clip);
    void startJourney();
    void celebrate(Panel& panel);
    void handleDeactivate();

    PanelDesk m_desk;
    std::unique_ptr<ActivityBelt> m_belt;
    std::vector<std::unique_ptr<Panel>> m_panels;
    Scope m_celebration{m_game};
    /// Once the child has asked to leave, going to the background no longer quits the app.
    bool m_leaving = false;
};

} // namespace pipkinvale::adventure
