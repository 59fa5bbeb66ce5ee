/*
 * Loads the gate's popup, collects four digits as a year and judges the age at the fourth. A pass
 * plays an animation, closes the gate and then sends the event; a refusal shakes the lock and
 * begins again with an empty pad. m_open spans the whole gate, while m_taps holds just the buttons
 * that count at the moment and is closed and filled again between the steps.
 */
#include "services/SetParentalGate.h"

#include "platform/device/Device.h"
#include "shell/shared/AssetLoaderAndroid.h"
#include "shell/shared/Effects.h"
#include "shell/shared/StageEvents.h"
#include "shell/shared/Utilities.h"
#include "shell/shared/loadFont.h"

#include <array>

namespace pipkinvale {
namespace {

constexpr std::array digitButtons{"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
constexpr int digitsInYear = 4;
constexpr int padFrame = 1;
constexpr int passedFrame = 3;

} // namespace

void SetParentalGate::AddParentalGate(SoundId prompt)
{
    // Closing comes first, so that the earlier gate stops its own prompt and lets go of its popup
    // before the new handler is registered.
    m_open.close();
    m_open.onClose([this, prompt] {
        sounds().stopSound(prompt);
        m_popup.reset();
    });
    AssetLoaderAndroid::load(m_open, "InApp/ParentalGate.clip", [this](const ClipPtr& content) { open(content); });
}

void SetParentalGate::RemoveInappPopUp()
{
    sounds().playSound(backButtonSound);
    m_open.close();
}

void SetParentalGate::open(const ClipPtr& content)
{
    m_popup = content->child("mc");
    m_popup->gotoAndStop(padFrame);
    Utilities::fillScreen(m_popup, 1.02);
    loadFont::initFont(lock()->textField("title"), Language::text(Language::PARENTAL_GATE, "For Grown-ups only"));
    loadFont::initFont(lock()->textField("birthTxt"),
                       Language::text(Language::PARENTAL_GATE, "Enter Your Year of Birth"));
    m_open.attach(content, stage().handle());
    startOver();
}

void SetParentalGate::startOver()
{
    m_userAns = m_btnTapCount = 0;
    showAnswer();
    // checkAge has closed the taps before a second try, so the exits are bound again along with
    // the digits.
    offerExits();
    for (int digit = 0; digit < int(digitButtons.size()); ++digit)
        m_taps.onTap(lock()->child(digitButtons[std::size_t(digit)]), [this, digit] { checkAnswer(digit); });
    m_taps.onTap(lock()->child("remove"), [this] { deleteDigit(); });
}

void SetParentalGate::offerExits()
{
    for (const auto& exit : {m_popup->child("cover"), lock()->child("cancelBtn")})
        m_taps.onTap(exit, [this] { RemoveInappPopUp(); });
}

void SetParentalGate::checkAnswer(int digit)
{
    sounds().playSound("CommonSounds/Sfx/SfxBeep4.mp3");
    // Each digit moves the earlier ones up one place: 1, 9, 8, 5 gives 1, 19, 198, 1985. A leading
    // nought leaves the number at 0, which is why the digits are counted apart.
    m_userAns = m_userAns * 10 + digit;
    ++m_btnTapCount;
    showAnswer();
    if (m_btnTapCount == digitsInYear)
        checkAge();
}

void SetParentalGate::checkAge()
{
    // Closed before the verdict, so that no fifth digit is taken while the animation or the
    // shaking runs.
    m_taps.close();
    // In the year 2024, 2006 passes with a difference of 18, while 2007 (17) and 1924 (100) are
    // refused.
    if (isGrownUp(m_userAns, device().date().year))
        pass();
    else
        refuse();
}

void SetParentalGate::deleteDigit()
{
    // Whole division drops the last digit, 198 to 19. On an empty pad the year and the count both
    // stay at 0.
    m_userAns /= 10;
    m_btnTapCount = std::max(m_btnTapCount - 1, 0);
    showAnswer();
}

void SetParentalGate::showAnswer()
{
    const std::string typed = std::to_string(m_userAns) + (m_btnTapCount < digitsInYear ? "_" : "");
    // The count decides, not the year: a typed nought shows as "0_", an empty pad as nothing.
    lock()->textField("wrongAnsTxt")->setText(m_btnTapCount > 0 ? typed : "");
    lock()->child("remove")->setVisible(m_btnTapCount > 0);
}

void SetParentalGate::pass()
{
    m_popup->gotoAndStop(passedFrame);
    // Only the exits come back, so the gate can be left during the animation but no digit counts.
    offerExits();
    sounds().playSound("CommonSounds/Sfx/SfxWindChime11.mp3");
    const auto animation = lock()->child("right_anim");
    animation->gotoAndPlay(1);
    // The wait belongs to m_open, so leaving through an exit ends it and no event is sent.
    m_open.atFrame(animation, animation->totalFrames(), [this] {
        // The gate is closed before the event goes out, so its listeners run with the popup
        // already gone.
        RemoveInappPopUp();
        stage().dispatch(events::ParentalGateSuccess);
    });
}

void SetParentalGate::refuse()
{
    sounds().playSound("CommonSounds/Sfx/SfxComputerError3.mp3");
    // The pad stays without taps until the shaking ends and startOver binds them again.
    ShakeTween::setUp(m_open, lock(), [this] { startOver(); });
}

} // namespace pipkinvale
