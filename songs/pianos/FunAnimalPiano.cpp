/*
 * Starts the background music and fades it out while the keyboard is laid out and armed. The
 * chosen voice is the state that the buttons and keys share: a button sets it and then strikes key
 * 1 as a sample, and each key press builds its sound file from it.
 */
#include "songs/pianos/FunAnimalPiano.h"

#include "shell/shared/Game.h"
#include "songs/pianos/Keyboard.h"

#include <array>

namespace pipkinvale::pianos {
namespace {

constexpr std::array voices{"sheep", "monkey", "cat", "Frog", "goat", "Dog"};
constexpr int notesPerVoice = 8;
constexpr double keyboardWidth = 1.01;
constexpr int fadeFrames = 40;

std::string soundFile(const std::string& stem)
{
    return "SWFandMusic/Games087_New_Purchase/Music/" + stem + ".mp3";
}

ClipPtr selectorOf(const ClipPtr& piano, int voice)
{
    return piano->child("anim" + std::to_string(voice));
}

} // namespace

void FunAnimalPiano::setHome(const ClipPtr& clip, const std::string&)
{
    m_bgSndChan = mixer().play(m_game, musicOf(*clip), {.times = Playback::forever});
    // The handle is kept because the callback itself ends the fade through it.
    m_fade = m_game.everyFrame([this] { fade_out_bgmusic(); });

    const ClipPtr background = clip->child("bg");
    Utilities::fillScreen(background);
    background->show();
    m_piano = clip->child("piano");
    setLanes();
}

void FunAnimalPiano::setLanes()
{
    Utilities::scalingwidth(m_piano, keyboardWidth);
    m_piano->setPosition(Global::at(0.5, 1) - Point{0, m_piano->height() / 2});

    // Counted before selectingAnimal() runs, since that walks the keys up to this number.
    m_keyCount = int(m_piano->clips("key").size());
    armKeys(m_game, m_piano, m_keyCount, [this](int key) { keyPressed(key); });
    for (int voice = 1; voice <= int(voices.size()); ++voice)
        m_game.onTap(selectorOf(m_piano, voice), [this, voice] {
            selectingAnimal(voice);
            keyPressed(1);
        });
    selectingAnimal(1);
}

void FunAnimalPiano::fade_out_bgmusic()
{
    // After 10 frames the volume is 1 - 10 / 40 = 0.75; at frame 40 it is 0, and the music stops.
    m_bgSndChan.setVolume(1 - double(++m_framesFaded) / fadeFrames);
    if (m_framesFaded < fadeFrames)
        return;
    m_fade.cancel();
    m_bgSndChan.stop();
}

void FunAnimalPiano::selectingAnimal(int voice)
{
    m_voice = voice;
    for (int any = 1; any <= int(voices.size()); ++any)
        selectorOf(m_piano, any)->gotoAndStop(any == voice ? 2 : 1);
    for (int key = 1; key <= m_keyCount; ++key)
        if (const ClipPtr singer = keyOf(m_piano, key)->find("singer"))
            singer->gotoAndStop(voice);
}

void FunAnimalPiano::keyPressed(int key)
{
    // Further keys still go down, but they have no note and no singer's act.
    if (key > notesPerVoice)
        return;
    // Voice 2 and key 3 give the stem "monkey3".
    mixer().play(m_game, soundFile(voices[std::size_t(m_voice - 1)] + std::to_string(key)));
    if (const ClipPtr act = keyOf(m_piano, key)->find("singer.act")) {
        // By way of the rest, so that a singer who is still in the air starts afresh.
        act->gotoAndStop(1);
        act->gotoAndPlay("sing");
    }
}

} // namespace pipkinvale::pianos
