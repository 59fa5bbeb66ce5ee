/*
 * Sets up a recipe for each group of drawings, and the cover that shows a finished drawing by
 * name. A recipe builds its group afresh, and cook() then writes a clip and the voices for each
 * drawing, with the drawing's name in every path.
 */
#include "studio/coloring/lesson/Character.h"
#include "studio/coloring/lesson/Folder.h"

#include <algorithm>
#include <stdexcept>

namespace studio::lesson {
namespace {

/// The lesson file names step n's prompt as the drawing's name, "_" and n.
void recordVoices(Studio& studio, const Drawing& drawing)
{
    // The number is raised before it is tested, so Daisy_1 holds "Let's draw a daisy!" and the
    // first prompt, while Daisy_2 and later hold their prompts alone.
    for (int number = 0; const Step& step : drawing.steps) {
        const Sound prompt = voice(step.prompt);
        const std::string path = soundPath(drawing.name + "_" + std::to_string(++number));
        studio.sound(path, number > 1 ? prompt : voice("Let's draw " + drawing.subject + "!").then(prompt, 0.35));
    }
    studio.sound(soundPath(drawing.name),
                 voice("You drew " + drawing.subject + "!").then(voice(drawing.greeting, Speaker::Child), 0.4));
}

void cook(Studio& studio, const std::vector<Drawing>& drawings)
{
    for (const Drawing& drawing : drawings) {
        Clip root;
        // Stopped, because the child draws on frame 1 and the later frames are the finale.
        root.add("character", character(drawing)).stopped();
        studio.clip(clipPath("Content/" + drawing.name), root);
        recordVoices(studio, drawing);
    }
}

Art coverOf(const std::string& name)
{
    // Static, so the groups are built on the first call and then kept for later covers.
    static const std::array groups{animals(), plants(), things()};
    for (const std::vector<Drawing>& group : groups)
        if (const auto found = std::ranges::find(group, name, &Drawing::name); found != group.end())
            return finished(*found) +
                   widgets::pencil(palette::nth(int(name.size()))).rotated(-58).scaled(0.62).at(500, 585);
    throw std::runtime_error("there is no drawing of " + name);
}

const Recipe animalRecipe{"lesson-animals", [](Studio& studio) { cook(studio, animals()); }};
const Recipe plantRecipe{"lesson-plants", [](Studio& studio) { cook(studio, plants()); }};
const Recipe thingRecipe{"lesson-things", [](Studio& studio) { cook(studio, things()); }};
const Cover cover{"LearnToDraw_games", coverOf};

} // namespace
} // namespace studio::lesson
