#pragma once

#include "services/providers/Providers.h"

namespace pipkinvale {

/// A kind of event, with the name of its one parameter.
struct AnalyticsEvent {
    const char* name;
    const char* parameter;
};

/// Reports what is opened and tapped. An event that cannot be delivered is dropped.
class FirebaseHandler : public Current<FirebaseHandler> {
public:
    static constexpr AnalyticsEvent CATEGORY_OPENED_SUBSCRIBED{"Category_Opened_Subscribed",
                                                               "category_name_subscribed"};
    static constexpr AnalyticsEvent GAME_OPENED_SUBSCRIBED{"Game_Opened_Subscribed", "game_name_subscribed"};
    static constexpr const char* TOOL_NAME = "tool_name";
    static constexpr AnalyticsEvent SETTING{"Setting_Btn_Click", TOOL_NAME};
    static constexpr AnalyticsEvent USER_RATED{"User_Rated", TOOL_NAME};
    static constexpr AnalyticsEvent FEEDBACK{"Feedback_Click", TOOL_NAME};

    explicit FirebaseHandler(AnalyticsService* service) : m_service(service) {}

    /// Events are dropped until then.
    static void init() { current().m_started = true; }
    /// `fireEvent(FirebaseHandler::SETTING, "Settings_clicked")`
    static void fireEvent(const AnalyticsEvent& event, const std::string& value);

private:
    AnalyticsService* m_service;
    bool m_started = false;
};

/// Reports for how many minutes a piece of content was open.
class GameCompletionTimer : public Current<GameCompletionTimer> {
public:
    /// Counts from nought, also when the last content was left without a report.
    static void startTimer(const std::string& gameName);
    static void Fire_Game_Completion_Event_gp();

private:
    std::string m_gameName;
    std::optional<Duration> m_startedAt;
};

} // namespace pipkinvale
