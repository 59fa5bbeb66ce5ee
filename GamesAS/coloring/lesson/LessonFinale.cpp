/*
 * Plays the ending of a lesson. A random praise sounds while the drawing moves to its framing;
 * then comeToLife starts its animation, the confetti and the palette's way out, after which the
 * camera and the pause button are offered. While the animation runs, playLabelSounds turns its
 * frame labels into sounds. The confetti has a scope of its own below m_scope, so that it can end
 * before the rest.
 */
#include "GamesAS/coloring/lesson/LessonFinale.h"

#include "GamesAS/coloring/lesson/LessonData.h"
#include "platform/data/Strings.h"
#include "shell/shared/AssetLoaderAndroid.h"
#include "shell/shared/Game.h"

namespace pipkinvale::coloring {
namespace {

constexpr Duration zoomTime = 1500ms;
constexpr std::array praises{"Amazing_Velko", "Awesome_Velka(long)", "Perfect_Velka", "Well done_Velko",
                             "Wonderful_Velko"};

/// The first mark that a label contains names the folder.
constexpr std::pair<const char*, const char*> commonFolders[]{
    {"CSA_", "animals"},  {"CSWH_", "whistle"},    {"CSBO_", "boing"}, {"CSL_", "laugh"}, {"CSB_", "birds"},
    {"CSE_", "emotions"}, {"CSY", "y_activities"}, {"CSV", "vehicle"}, {"CSW", "water"},  {"CS", "Sfx"}};

// The frames of the play and pause button.
constexpr int whilePaused = 1;
constexpr int whilePlaying = 2;

} // namespace

std::vector<std::string> soundsOfLabel(const std::string& label)
{
    // The name stands between the first two underscores: "CSA_lion_2" gives "lion".
    const std::string name = textBefore(textAfter(label, "_"), "_");
    // The name becomes part of a path, so a label without a plain file name cues nothing.
    if (!isPlainFileName(name))
        return {};
    // One label can cue two sounds: "DSCS_pop" gives "pop.mp3" in the lesson's folder and in
    // "CommonSounds/Sfx".
    std::vector<std::string> paths;
    if (contains(label, "DS"))
        paths.push_back(lessonSound(name));
    // The first match wins, so the order of the table matters. "CSWH_" also contains "CSW" and
    // "CS"; if those came earlier, its sounds would be sought in the wrong folder.
    const auto row = std::ranges::find_if(commonFolders, [&](const auto& each) { return contains(label, each.first); });
    if (row != std::end(commonFolders))
        paths.push_back(join({"CommonSounds", row->second, name + ".mp3"}, "/"));
    return paths;
}

LessonFinale::LessonFinale(Scope& owner, LessonTools& tools, Setup setup)
    : m_tools(tools), m_setup(std::move(setup)), m_scope(owner), m_photo(m_scope, photoOptions())
{
    m_scope.attach(tools.cover, m_setup.overlay);
    m_scope.attach(tools.permissionNotice, m_setup.overlay);
    mixer().play(m_scope, lessonSound(dice().pick(praises)));
    m_scope.tween(m_setup.drawing, zoomTime)
        .moveTo(m_setup.framing.position)
        .scaleTo(m_setup.framing.scale)
        .then([this] { comeToLife(); });
}

// Called from the constructor's initialiser list to build m_photo, so m_tools and m_setup must
// stay declared before that member.
PhotoOptions LessonFinale::photoOptions()
{
    const auto addWatermark = [this](Scope& capture) {
        const ClipPtr& logo = m_tools.logo;
        Utilities::scalingHeight(logo, 0.1);
        Utilities::placing(logo, Global::width() - logo->width(), Global::height() - logo->height());
        capture.attach(logo, m_setup.overlay);
    };
    return {.parts = {.blocker = m_tools.cover, .error = m_tools.permissionNotice},
            .controls =
                [this] {
                    return std::vector<NodePtr>{m_tools.camera, m_tools.playButton};
                },
            .pose = addWatermark,
            .wait = 2s,
            .click = PhotoOptions::Click::AtCapture,
            .flash = PhotoOptions::Flash::Never,
            .notice = {.style = SavedNotice::Style::Toast},
            .errorHeight = 0.4,
            .onStart = [this] { m_tools.click(); }};
}

void LessonFinale::comeToLife()
{
    const ClipPtr& drawing = m_setup.drawing;
    drawing->gotoAndPlay(1);
    // The camera stands at the right edge, where the palette is until then, so the buttons wait
    // for the end of the slide.
    m_tools.slidePaletteOut([this] { offerButtons(); });
    throwConfetti();
    m_scope.everyFrame([this] { playLabelSounds(); });
    // Set on the last frame of the animation, not on the end of the confetti or the sounds.
    m_scope.atFrame(drawing, drawing->totalFrames(), m_setup.onEnd);
}

void LessonFinale::throwConfetti()
{
    AssetLoader::load(m_confetti, lessonClip("Confity"), [this](const ClipPtr& file) {
        const ClipPtr confetti = file->child("confity");
        Utilities::fillScreen(confetti);
        confetti->setIgnoresPointer(true);
        confetti->gotoAndPlay(1);
        m_confetti.attach(confetti, m_setup.overlay);
        m_confetti.atFrame(confetti, confetti->totalFrames(), [this] { m_confetti.close(); });
        // Played in m_scope and not in m_confetti, which closes with the last frame of the
        // confetti and should not take the chime along.
        mixer().play(m_scope, lessonSound("confetti chime"));
    });
}

void LessonFinale::offerButtons()
{
    m_tools.camera->show();
    m_tools.playButton->show();
    m_tools.playButton->gotoAndStop(whilePlaying);
    m_scope.onTap(m_tools.playButton, [this] { togglePause(); });
    m_scope.onTap(m_tools.camera, [this] { m_photo.takePhoto(); });
}

void LessonFinale::togglePause()
{
    // The button's own frame is the only record of the state: 2 while the drawing plays, 1 while
    // it is paused.
    const bool pauses = m_tools.playButton->currentFrame() == whilePlaying;
    m_tools.playButton->gotoAndStop(pauses ? whilePaused : whilePlaying);
    if (pauses)
        m_setup.drawing->stop();
    else
        m_setup.drawing->play();
}

void LessonFinale::playLabelSounds()
{
    const int frame = m_setup.drawing->currentFrame();
    // Stores the current frame and compares it with the one before, so that a drawing that stands
    // still, as in a pause, cues its sounds once and not on every tick. The record starts at 0, so
    // frame 1 is heard too.
    if (std::exchange(m_heardFrame, frame) != frame)
        for (const std::string& path : soundsOfLabel(m_setup.drawing->frameLabel()))
            sounds().playSound(m_scope, path);
}

} // namespace pipkinvale::coloring
