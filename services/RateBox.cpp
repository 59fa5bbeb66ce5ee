/*
 * Counts rating prompts and keeps the "done" mark in one store, and chooses between the service's
 * own review and a dialog. init must run before NativePopUp, which does nothing until the texts
 * are configured.
 */
#include "services/RateBox.h"

#include "platform/storage/Store.h"
#include "services/ShellForServices.h"

namespace pipkinvale {
namespace {

Store& ratings()
{
    return store("RatingsDone");
}

} // namespace

void RateBox::init()
{
    auto& self = current();
    if (!self.m_service)
        return;
    self.m_service->configure({.title = "Enjoying this app?",
                               .message = "Give us 5 stars to help make this app even MORE awesome!",
                               .rate = "Yes, I love it!",
                               .decline = "No, Thanks!",
                               .later = "Ask Me Later"});
    self.m_configured = true;
}

void RateBox::showRateBox()
{
    ratings().set("ratingsShownTimes", ratings().get("ratingsShownTimes").number() + 1);
    ShellForServices::current().promptForRating();
}

void RateBox::NativePopUp()
{
    auto& self = current();
    // m_configured is set only where there is a service, so testing it first keeps a null
    // m_service from being used.
    if (!self.m_configured || self.m_service->requestReview())
        return;
    self.m_dialog.close();
    self.m_service->showDialog(self.m_dialog, markDone);
}

bool RateBox::isDone()
{
    // The mark is the text "true", not a boolean; markDone writes the same form, and the two must
    // change together.
    return ratings().get("isDone").text() == "true";
}

void RateBox::markDone()
{
    ratings().set("isDone", "true");
}

} // namespace pipkinvale
