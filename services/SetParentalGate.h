#pragma once

#include "shell/shared/SoundManagerAndroid.h"

namespace pipkinvale {

constexpr bool isGrownUp(int yearOfBirth, int thisYear)
{
    return thisYear - yearOfBirth >= 18 && thisYear - yearOfBirth < 100;
}

/// Asks for a year of birth on a number pad, and sends "ParentalGateSuccess" when it is a grown-up's.
class SetParentalGate {
public:
    /// Opens with an empty pad, in place of a gate that is open or loading. Closing stops the spoken `prompt`.
    void AddParentalGate(SoundId prompt = 0);
    /// Closes without an event. The click is heard also when no gate is open.
    void RemoveInappPopUp();

private:
    void open(const ClipPtr& content);
    void startOver();
    void offerExits();
    void checkAnswer(int digit);
    void checkAge();
    void deleteDigit();
    void showAnswer();
    void pass();
    void refuse();
    ClipPtr lock() const { return m_popup->child("parental_lock"); }

    ClipPtr m_popup;
    /// The year as far as it is typed.
    int m_userAns = 0;
    /// Its digits, leading noughts included.
    int m_btnTapCount = 0;
    Scope m_open;
    /// The taps that are taken at present.
    Scope m_taps{m_open};
};

} // namespace pipkinvale
