/*
 * Sends events with a single parameter to the analytics service, and turns the time between a
 * start and its report into one of six named ranges.
 */
#include "services/Analytics.h"

#include <array>

namespace pipkinvale {

void FirebaseHandler::fireEvent(const AnalyticsEvent& event, const std::string& value)
{
    if (const auto& self = current(); self.m_service && self.m_started)
        self.m_service->send(event.name, Value::Record{{event.parameter, value}});
}

void GameCompletionTimer::startTimer(const std::string& gameName)
{
    current().m_gameName = gameName;
    current().m_startedAt = now();
}

void GameCompletionTimer::Fire_Game_Completion_Event_gp()
{
    constexpr std::array buckets{"played_less_than_1_min", "played_1_to_2_mins", "played_2_to_3_mins",
                                 "played_3_to_4_mins",     "played_4_to_5_mins", "played_more_than_5_mins"};
    auto& self = current();
    // A report without a start counts as no time and falls into the first range.
    const Duration played = now() - self.m_startedAt.value_or(now());
    self.m_startedAt.reset();
    // Whole minutes are the index: 2 min 30 s gives 2, "played_2_to_3_mins". From 5 minutes on it
    // stays at the last entry.
    const char* bucket = buckets[std::min(std::size_t(played / 1min), buckets.size() - 1)];
    // The range is the parameter's name here, and the content's name is its value.
    FirebaseHandler::fireEvent({"game_played_time_gp_subscribed", bucket}, self.m_gameName);
}

} // namespace pipkinvale
