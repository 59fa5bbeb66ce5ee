#include "shell/popups/RatingPopup.h"

#include "services/Analytics.h"
#include "services/Links.h"
#include "services/RateBox.h"
#include "shell/ShellClips.h"
#include "shell/shared/FrameRates.h"
#include "shell/shared/SoundManagerAndroid.h"
#include "shell/shared/Utilities.h"
#include "shell/shared/loadFont.h"

namespace pipkinvale {
namespace {

constexpr int allStars = 5;
constexpr int emptyFrame = 1;
constexpr int litFrame = 2;
constexpr double closeButtonHeight = 0.1;

ClipPtr star(const ClipPtr& panel, int number)
{
    return panel->child("star_" + std::to_string(number));
}

std::string feedbackBody()
{
    const std::string rule = std::string(48, '*') + "\n\n";
    return "Hello,\n\nYour feedback for us : \n\n\n\n" + rule + rule +
           "----- DO NOT EDIT BELOW -----\nGrubbling Monster Duvizevud-GP Version : " PIPKINVALE_VERSION;
}

} // namespace

void RatingPopup::OnClickRating()
{
    if (m_layer)
        return;
    sounds().playSound(backButtonSound);
    if (const ClipPtr popup = openShellClip(m_scope, "InApp/RatingPopUp"))
        AddRatingPage(popup);
}

void RatingPopup::AddRatingPage(const ClipPtr& popup)
{
    stage().setFrameRate(frameRates::standard);
    m_layer = AddNewCover(m_scope, "ratingPopup");
    m_layer->add(popup);

    const ClipPtr closeButton = popup->child("CloseBtn");
    Utilities::layOut(closeButton, closeButtonHeight, Global::at(0.95, 0.05));
    m_scope.onTap(closeButton, [this] { close(Outcome::Dismissed); });

    const ClipPtr panel = popup->child("mc");
    for (const auto& [field, entry] : {std::pair{"descriptionTxt", "Enjoying the games ?"},
                                       {"RateBtn.rateTxt", "Rate US"},
                                       {"FeedbackBtn.feedbackTxt", "Give Feedback"}})
        loadFont::initFont(panel->textField(field), Language::text(Language::RATEUS_POPUP, entry));
    Utilities::fillScreen(panel);
    const ClipPtr rate = panel->child("RateBtn"), feedback = panel->child("FeedbackBtn");
    m_scope.onTap(rate, [this] { OnClickRateUS(); });
    m_scope.onTap(feedback, [this] { OnClickFeedback(); });
    // Without a mailbox the feedback has nowhere to go, and Rate takes the middle.
    if (!Links::hasSupportMail()) {
        feedback->hide();
        rate->setX((rate->x() + feedback->x()) / 2);
    }
    offerStars(panel);
}

void RatingPopup::offerStars(const ClipPtr& panel)
{
    m_stars = 0;
    for (int number = 1; number <= allStars; ++number) {
        star(panel, number)->gotoAndStop(emptyFrame);
        m_scope.onTap(star(panel, number), [this, panel, number] { Click_onStar(panel, number); });
    }
}

void RatingPopup::Click_onStar(const ClipPtr& panel, int number)
{
    while (m_stars < number)
        star(panel, ++m_stars)->gotoAndStop(litFrame);
}

void RatingPopup::OnClickRateUS()
{
    close(Outcome::Answered);
    if (m_stars == allStars)
        RateBox::NativePopUp();
    RateBox::markDone();
    FirebaseHandler::fireEvent(FirebaseHandler::USER_RATED, "Rate_US_Click");
}

void RatingPopup::OnClickFeedback()
{
    close(Outcome::Answered);
    FirebaseHandler::fireEvent(FirebaseHandler::FEEDBACK, "Feedback_taken");
    Links::openSupportMail("Feedback for Grubbling Monster Duvizevud", feedbackBody());
}

void RatingPopup::close(Outcome outcome)
{
    sounds().playSound(backButtonSound);
    m_scope.close();
    m_layer = nullptr;
    m_closed(outcome);
}

} // namespace pipkinvale
