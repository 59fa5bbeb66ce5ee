/*
 * Starts a song, pauses it from a corner button and resumes it from a second button on a cover.
 * m_state guards the changes, so a repeated pause or resume does nothing. release ends the
 * controls while the player lives on, and removeAllStuff then drops the player.
 */
#include "shell/content/SongControl.h"

#include "platform/core/Loop.h"
#include "platform/device/Device.h"
#include "shell/ShellClips.h"
#include "shell/shared/FrameRates.h"
#include "shell/shared/Library.h"
#include "shell/shared/Utilities.h"

namespace pipkinvale {
namespace {

constexpr Duration pauseButtonDelay = 600ms;
constexpr Duration openingTime = 5s;
constexpr Duration freezeDelay = 50ms;
constexpr double resumeButtonHeight = 0.22;

} // namespace

void SongControl::swfLoadComplete(std::unique_ptr<SongPlayer> player, const ClipPtr& clip, const Song& song,
                                  Action ended)
{
    m_GenAS = std::move(player);
    m_state = State::Playing;
    m_leavesAtEnd = false;
    m_controls.after(pauseButtonDelay, [this] { addPauseButton(); });
    // Music that ends before this only gets muted. A resume at second 3 leaves the timer still to
    // come, but after a resume at second 8 nothing sets the flag again.
    m_controls.after(openingTime, [this] { m_leavesAtEnd = true; });

    m_GenAS->loadRhyme(clip);
    m_GenAS->addLyrics(song.musicPath, song.lyrics, m_controls.once<>([this, ended = std::move(ended)] {
        if (m_leavesAtEnd)
            ended();
        else
            m_GenAS->muteAll();
    }));
    // The app may have gone to the background while the song was opening.
    if (!device().isActive())
        pauseSong();
}

void SongControl::release()
{
    // A paused song has set the frame rate to 0 or is about to, and the next screen must not
    // inherit that.
    if (m_state == State::Paused)
        stage().setFrameRate(frameRates::standard);
    m_state = State::Released;
    m_controls.close();
}

void SongControl::removeAllStuff()
{
    release();
    if (!m_GenAS)
        return;
    runGuarded([this] { m_GenAS->removeAllStuff(); });
    retire(m_GenAS);
}

void SongControl::pauseSong()
{
    if (m_state != State::Playing)
        return;
    m_state = State::Paused;
    m_pause.after(freezeDelay, [] { stage().setFrameRate(0); });
    m_GenAS->pause();
    m_GenAS->muteAll();
}

void SongControl::resumeSongs()
{
    if (m_state != State::Paused)
        return;
    m_state = State::Playing;
    m_leavesAtEnd = false;
    // A resume within 50 ms also drops the freeze still pending, which would otherwise set the
    // rate to 0 after the next line.
    m_pause.close();
    stage().setFrameRate(frameRates::standard);
    m_GenAS->resume();
}

void SongControl::addPauseButton()
{
    const ClipPtr button = cornerButton("btnPause", "btnPause", Global::width());
    m_transition.attachBelow(m_controls, button);
    m_controls.onTap(button, [this] {
        pauseSong();
        addResumeButton();
    });
}

void SongControl::addResumeButton()
{
    const ClipPtr button = Library::create("btnResume", "btnResume");
    Utilities::scalingHeight(button, resumeButtonHeight);
    // The clip's origin need not be its middle, so the gap between the two centres is what it
    // moves by.
    button->moveBy(Global::stageCenter() - button->bounds().centre());
    AddNewCover(m_pause, "songPause")->add(button);
    m_pause.onTap(button, [this] { resumeSongs(); });
}

} // namespace pipkinvale
