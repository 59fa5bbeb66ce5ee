/*
 * Builds what the popping games have in common: a drawn face, two burst clips and the clips
 * assembled from them. The outermost is streamOfObjects, which gets one object from poolObject and
 * adds it again and again, under different names, over the backgrounds. Frames count from 1 while
 * looks and variants count from 0, so the loops here add one to find the frame.
 */
#include "studio/sorting/popping/Popping.h"

#include "studio/kit/things/Eyes.h"

namespace studio::sorting {
namespace {

using namespace palette;

constexpr int burstFrames = 14;
constexpr int poolSize = 6;

} // namespace

Art cuteFace(double width)
{
    // Sizes are shares of the width, so the face scales as a whole: at 92 wide the eyes sit about
    // 22 either side of the centre and the cheeks about 32.
    const double eye = width * 0.13;
    const double apart = width * 0.24;
    return fill(circle({-apart * 1.45, width * 0.12}, width * 0.09), pink.withAlpha(0.55)) +
           fill(circle({apart * 1.45, width * 0.12}, width * 0.09), pink.withAlpha(0.55)) +
           things::openEye(eye).at(-apart, -width * 0.06) + things::openEye(eye).at(apart, -width * 0.06) +
           stroke(arc({0, width * 0.02}, width * 0.17, 25, 155), ink, width * 0.05);
}

Clip firework(double radius)
{
    Clip clip(burstFrames);
    clip.add(widgets::starBurst(radius, burstFrames)).deaf();
    clip.add(widgets::splash(white, radius * 0.8, burstFrames)).deaf();
    return clip;
}

Clip colouredFirework(Color color, double radius)
{
    Clip clip(burstFrames);
    clip.add(widgets::splash(color, radius, burstFrames)).deaf();
    clip.add(widgets::starBurst(radius * 0.7, burstFrames)).deaf();
    return clip;
}

Clip backgrounds(Clip (*place)(int variant))
{
    Clip clip = screenClip(3);
    // Variants 0, 1 and 2 land on frames 1, 2 and 3, so a game picks a place by going to its
    // frame.
    for (int variant = 0; variant < 3; ++variant)
        clip.add(place(variant)).at(wholeScreen.topLeft()).onFrame(variant + 1);
    return clip.stopAt(1);
}

Clip poolObject(const std::vector<Look>& looks, bool splashes, double burstRadius)
{
    std::vector<Piece> faces;
    for (const Look& look : looks)
        faces.emplace_back(look.art);
    Clip face = Clip::ofFrames(faces);
    // A look without a label leaves its frame unnamed, to be reached by number alone.
    for (std::size_t frame = 0; frame < looks.size(); ++frame)
        if (!looks[frame].label.empty())
            face.label(int(frame) + 1, looks[frame].label);

    Clip object;
    object.add("bub", face);
    if (splashes) {
        Clip blast(int(looks.size()));
        // Look i has its splash on frame i + 1, the same frame as its face, so one number serves
        // both clips.
        for (std::size_t frame = 0; frame < looks.size(); ++frame)
            blast.add("anima", colouredFirework(looks[frame].color, burstRadius)).onFrame(int(frame) + 1);
        object.add("blast", blast.stopAt(1)).hidden().deaf();
    } else {
        object.add("blast", firework(burstRadius)).hidden().deaf();
    }
    return object;
}

Clip streamOfObjects(Clip (*place)(int variant), const std::vector<Look>& looks, bool splashes, double burstRadius)
{
    const Clip object = poolObject(looks, splashes, burstRadius);
    Clip clip;
    clip.add("bg", backgrounds(place));
    for (int i = 1; i <= poolSize; ++i)
        clip.add("bub" + std::to_string(i), object).at(3000, 1600);
    clip.add("tutorialMc", object).at(960, 1400);
    clip.add("tapHand", widgets::tappingHand()).at(960, 540).deaf();
    nameMusic(clip, poppingMusic);
    return clip;
}

} // namespace studio::sorting
