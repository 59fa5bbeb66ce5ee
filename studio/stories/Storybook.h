#pragma once

#include "studio/kit/Recipe.h"
#include "studio/stories/Cartoon.h"

namespace studio::stories {

/// What a monster is thinking of: the next task.
struct Thought {
    /// Centred on its origin, within about 420 by 280. A clip goes on playing while the cloud waits for its tap. The
    /// wish floats with its cloud: one that moves by itself as well is painted again on beats of its own, so let what
    /// moves in it be small, and keep the beat of those who wait.
    Piece wish;
    /// Just above the thinker's head.
    Point thinker;
    Point centre{250, -250};
};

/// The cloud puffs up and comes to rest on its last frame, where a hand starts to tap it. It belongs at the origin.
Clip thoughtCloud(const Thought& thought);
/// Bursts and falls over the whole screen, and catches no touch. It shows nothing on its first and last frames.
Clip confetti(int frames = 48);

/// A file of the music that the stories share, from 1 to 5.
std::string storyMusic(int number);

/// A story clip and its soundtracks, written frame by frame in the order of the story.
class Storybook {
public:
    /// The name of the story's clip, as the catalogue has it.
    explicit Storybook(std::string name) : m_name(std::move(name)) {}

    /// The scene is named "sc". That of the last frame loops until the victory clip is over.
    Storybook& scene(const Cartoon& cartoon);
    /// "CloudData", which holds the cartoon as "sc" and the thought as "Cloud". The cartoon loops.
    Storybook& cloud(const Cartoon& cartoon, const Thought& thought);
    /// A mini-game, labelled "game". What the cartoon hears is played as the game starts.
    Storybook& game(const std::string& name, const Cartoon& cartoon);
    /// Puts one more child of the story clip on the frame that was written last, for a game that works on the story
    /// clip's own children. `at` is in screen pixels from the top-left corner, where the story clip stands.
    Storybook& with(const std::string& name, const Piece& piece, Point at = {});
    /// Puts one more child of the story clip on the frame that was written last.
    /// It waits, hidden, until the game shows it.
    Storybook& withHidden(const std::string& name, const Piece& piece);

    /// Names the music that plays through the story in its clip, which the story's host plays.
    Storybook& music(std::string path);

    void write(Studio& studio) const;

private:
    struct Part {
        std::string name;
        Piece piece;
        bool isHidden = false;
        Point at;
    };
    struct Page {
        std::vector<Part> children;
        std::optional<Sound> soundtrack;
        bool isGame = false;
    };

    std::string m_name;
    std::string m_music;
    std::vector<Page> m_pages;
};

} // namespace studio::stories
