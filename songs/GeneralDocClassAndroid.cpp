/*
 * Turns the frames of the song's clip into scenes, led by the lyric position. Setting up a scene
 * empties the tap engine, places the layers, sorts their actors by name and only then connects the
 * taps. On every frame the position may turn the scene and start numbered labels, after which the
 * tap engine checks its actors.
 */
#include "songs/GeneralDocClassAndroid.h"

#include "platform/data/Strings.h"
#include "shell/shared/Global.h"

namespace pipkinvale::songs {
namespace {

constexpr double layerHeight = 1.01;

/// Where the origin of a layer belongs. "_T" does mean the bottom edge, and "_B" the top.
Point placeOf(const Clip& layer, Size screen)
{
    // A layer of 808 by 606 on a screen of 1000 by 600 gives left 404, right 596, top 303 and
    // bottom 297. With its origin at its centre, a "_TR" layer goes to (596, 297) and hangs 6
    // units over the top.
    const double left = layer.width() / 2, right = screen.width - left;
    const double top = layer.height() / 2, bottom = screen.height - top;
    const Point centre{screen.width / 2, screen.height / 2};
    const std::pair<const char*, Point> places[]{
        {"_C", centre}, {"_TR", {right, bottom}}, {"_BR", {right, top}}, {"_TL", {left, bottom}}, {"_BL", {left, top}}};
    for (const auto& [part, place] : places)
        if (layer.nameContains(part))
            return place;
    return Global::isAdsSupported() ? Point{centre.x, bottom} : centre;
}

/// 44 for "scene2_44".
std::optional<double> getPositionToChangeScene(const std::string& name)
{
    // An empty last part, as in "scene2_", gives 0, so that scene ends as soon as the clock runs.
    // Text that is no number gives nothing, and the scene then stays.
    const std::string number = trimmed(split(name, "_").back());
    return number.empty() ? 0 : toDouble(number);
}

} // namespace

void GeneralDocClassAndroid::loadRhyme(const ClipPtr& clip)
{
    m_mClip = clip;
    m_mClip->gotoAndStop(1);
    manageScene();
    m_scope.everyFrame([this] { manageEnterFrame(); });
}

void GeneralDocClassAndroid::addLyrics(const std::string& musicPath, const std::string& lyrics, Action ended)
{
    m_lyricsClass.addLyrics(musicPath, lyrics, std::move(ended));
}

void GeneralDocClassAndroid::removeAllStuff()
{
    m_scope.close();
    m_lyricsClass.removeLyrics();
    m_tapClass.removeTAPStuff();
}

void GeneralDocClassAndroid::manageScene()
{
    m_tapClass.removeTAPStuff();
    m_tapClass.setAll();
    m_lyricsClipArr.clear();
    for (const ClipPtr& layer : m_mClip->clips()) {
        if (layer->nameContains("bg"))
            continue;
        manageScale(*layer);
        for (const ClipPtr& actor : layer->clips())
            if (!actor->nameContains("instance"))
                categoriesAllClip(actor);
        if (layer->nameContains("scene"))
            m_lyricsChanPos = getPositionToChangeScene(layer->name());
    }
    m_tapClass.divideAllClips();
}

void GeneralDocClassAndroid::manageScale(Clip& layer)
{
    using enum GeneralLyricsDocClassAndroid::Colours;
    layer.scaleToHeight(layerHeight * m_screen.height);
    layer.setPosition(placeOf(layer, m_screen));
    // Each layer sets the colours anew, so the last one laid out decides.
    m_lyricsClass.setColours(layer.nameContains("_WB") ? WhiteThenBlack : BlackThenWhite);
}

void GeneralDocClassAndroid::categoriesAllClip(const ClipPtr& actor)
{
    if (actor->nameContains("_INNER"))
        m_tapClass.innerClipSet(actor);
    else if (actor->nameContains("_SYNC"))
        m_tapClass.syncClipSet(actor);
    else if (actor->nameContains("_TAP"))
        m_tapClass.tapClipSet(actor);
    else if (actor->nameContains("_OS"))
        m_tapClass.onlySoundClipSet(actor);

    // Tested apart from the chain above, because an actor can take taps and also follow the
    // lyrics.
    if (actor->nameContains("_ONLYR") || actor->nameContains("_LYR"))
        m_lyricsClipArr.push_back(actor);
}

void GeneralDocClassAndroid::manageEnterFrame()
{
    if (const auto position = m_lyricsClass.lyrics_pos()) {
        // At most one scene is turned on each frame, so a clock that has jumped ahead is caught up
        // step by step. The actors of the new scene are in place before the cues are checked, so
        // one with a cue at this very position still plays.
        if (!m_mClip->isOnLastFrame() && m_lyricsChanPos && *position >= *m_lyricsChanPos)
            nextSc();
        checkPlayOnLyrics(*position);
    }
    m_tapClass.manageAndStop();
}

void GeneralDocClassAndroid::nextSc()
{
    m_mClip->nextFrame();
    manageScene();
}

void GeneralDocClassAndroid::checkPlayOnLyrics(int position)
{
    for (const ClipPtr& actor : m_lyricsClipArr)
        for (const Label& label : actor->labels())
            if (toDouble(label.text) == position)
                actor->gotoAndPlay(label.frame);
}

} // namespace pipkinvale::songs
