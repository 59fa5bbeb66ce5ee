/*
 * Holds eight rhymes as data: each builder fills one Score with its tune in ABC notation, its
 * words and, for some songs, sounds for chosen words, and scores() hands them all out. A slash
 * splits a word into syllables, and each sung line has exactly one note per syllable. Lines often
 * stop partway through a bar, which the next line or the closing passage must then complete. The
 * staging of a song has to cover its lines, so adding or dropping one here means changing the
 * scenes too.
 */
#include "studio/songs/Score.h"

#include <cctype>

// Traditional rhymes and their traditional tunes. Each introduction leaves room for the title to be spoken.

namespace studio::songs {
namespace {

using enum Instrument;

void addVerse(Score& score, const std::vector<Phrase>& verse)
{
    score.lines.insert(score.lines.end(), verse.begin(), verse.end());
}

Score bingo()
{
    // A bar holds four eighths. The introduction ends on the third, the D that opens each verse is
    // the fourth, and after the last verse the closing passage puts a rest in its place.
    Score score{"bingo_monsrhymes",
                "Bingo",
                "M:2/4\nL:1/8\nQ:1/4=100\nK:G",
                Clarinet,
                Style::Folk,
                R"("G"z4 | z4 | "Em"G2 G2 | "Am"AA AG | "D"FD EF | "G"G2 G)",
                R"(z | "D"z4 | "G"G4 |])"};
    // Both spellings are listed because the words hold both: "Clap" opens a line and "clap"
    // follows it.
    score.accents = {{"Clap", drum(Drum::Clap)}, {"clap", drum(Drum::Clap)}};
    for (const std::string name :
         {"B-/I-/N-/G-/O", "Clap, I-/N-/G-/O", "Clap, clap, N-/G-/O", "Clap, clap, clap, G-/O"}) {
        // Every version of the name fills five notes: "B-/I-/N-/G-/O" has five syllables, and
        // "Clap, clap, N-/G-/O" has two claps and three letters. The third time, the tune stops an
        // eighth short of the bar, to leave room for the "And" of the last line.
        addVerse(score, {{R"(D | "G"GG DD | "C"EE "G"D)", "There was a far/mer had a dog,"},
                         {R"(D | GG "D"AA | "G"B2 G2 |)", "And Bin/go was his name-/o."},
                         {R"("G"B2 B2 | "C"cc c2 |)", name + ","},
                         {R"("D"A2 A2 | "G"BB B2 |)", name + ","},
                         {R"("Em"G2 G2 | "Am"AA A)", name + ","},
                         {R"(G | "D"FD EF | "G"G2 G)", "And Bin/go was his name-/o!"}});
    }
    return score;
}

Score twinkle()
{
    // Each of these phrases has seven notes and fills two whole bars, so they can follow one
    // another in any order.
    const std::string rising = R"("C"C C G G | "F"A A "C"G2 |)", falling = R"("F"F F "C"E E | "G"D D "C"C2 |)";
    const std::string middle = R"("C"G G "F"F F | "C"E E "G"D2 |)";
    const std::vector<Phrase> refrain{{rising, "Twin/kle, twin/kle, lit/tle star,"},
                                      {falling, "How I won/der what you are!"}};
    // The refrain goes in as the first two lines; the calls below bring the song to twelve, the
    // number that Twinkle.cpp stages.
    Score score{"twinkle_monsrhymes", "Twinkle, Twinkle, Little Star", "M:4/4\nL:1/4\nQ:1/4=100\nK:C", Vibraphone,
                Style::Lullaby,       R"("C"z4 | )" + falling,         R"("C"C/E/G/c/ e2 |])",         refrain};
    addVerse(score, {{middle, "Up a/bove the world so high,"}, {middle, "Like a dia/mond in the sky."}});
    addVerse(score, refrain);
    addVerse(score, {{rising, "When the bla/zing sun is gone,"},
                     {falling, "When he no/thing shines u/pon,"},
                     {middle, "Then you show your lit/tle light,"},
                     {middle, "Twin/kle, twin/kle, all the night."}});
    addVerse(score, refrain);
    return score;
}

Score oldMacDonald()
{
    struct Stock {
        std::string name;
        std::string noise;
        Animal animal;
    };
    // Ends on the third beat of a four-beat bar. What follows supplies the fourth: a D before the
    // second line, two short notes before the third, and a rest where the refrain closes the
    // verse.
    const std::string opening = R"("G"G G G D | "C"E E "G"D2 | B B "D"A A | "G"G3)";
    const std::string refrain = "Old Mac/Don/ald had a farm, E-/I-/E-/I-/O!";
    Score score{"macdonald_monsrhymes",
                "Old MacDonald",
                "M:4/4\nL:1/4\nQ:1/4=152\nK:G",
                Harmonica,
                Style::Folk,
                R"("G"z4 | z4 | B B "D"A A | "G"G3 z |)",
                R"("D"z4 | "G"G4 |])"};
    for (const auto& [name, noise, animal] :
         {Stock{"cow", "moo", Animal::Cow}, {"pig", "oink", Animal::Pig}, {"duck", "quack", Animal::Duck}}) {
        // For the cow this gives "a moo" and "a moo moo", for the pig "an oink" and "an oink
        // oink". Another noise that begins with a vowel would need adding to the test.
        const std::string once = (noise == "oink" ? "an " : "a ") + noise, twice = once + " " + noise;
        addVerse(score, {{opening, refrain},
                         {"D | " + opening, "And on that farm he had a " + name + ", E-/I-/E-/I-/O!"},
                         {"D/D/ | G G G D/D/ | G G G2 |", "With " + twice + " here and " + twice + " there,"},
                         {"G/G/ G G/G/ G | G/G/G/G/ G G |",
                          "Here " + once + ", there " + once + ", ev/ery/where " + twice + ","},
                         {opening + " z |", refrain}});
        score.accents.emplace(noise, call(animal).lasting(0.36).quieter(6));
    }
    return score;
}

/// A verse that says its first line, echoes the end of it twice, says it again and then closes.
void addEchoVerse(Score& score, const std::vector<std::string>& notes, const std::string& start,
                  const std::string& echo, const std::string& close)
{
    // Only the first byte is raised, so the echo has to begin with a plain ASCII letter: "lit/tle
    // lamb" becomes "Lit/tle lamb".
    std::string capital = echo;
    capital[0] = char(std::toupper(capital[0]));
    // Reads four entries of the notes without checking that they exist. Start and echo together
    // fill the seven notes of the first and third phrases, and the echo sung twice fills the six
    // of the second, so an echo must have three syllables.
    addVerse(score, {{notes[0], start + " " + echo + ","},
                     {notes[1], capital + ", " + echo + ","},
                     {notes[2], start + " " + echo + ","},
                     {notes[3], close}});
}

Score littleLamb()
{
    // The third phrase is the first with its last note a beat shorter, because the fourth begins
    // with a pickup, as on "Its" or "Which".
    const std::vector<std::string> notes{R"("G"B>A G A | B B B2 |)", R"("D"A A A2 | "G"B d d2 |)",
                                         R"("G"B>A G A | B B B)", R"(B | "D"A A B A | "G"G4 |)"};
    Score score{"lamb_monsrhymes",
                "Mary Had a Little Lamb",
                "M:4/4\nL:1/4\nQ:1/4=126\nK:G",
                Flute,
                Style::Gentle,
                R"("G"z4 | z4 | "D"A A B A | "G"G4 |)",
                R"("C"z2 "D"z2 | "G"G4 |])"};
    addEchoVerse(score, notes, "Ma/ry had a", "lit/tle lamb", "Its fleece was white as snow.");
    addEchoVerse(score, notes, "Ev/ery/where that", "Ma/ry went", "The lamb was sure to go.");
    addEchoVerse(score, notes, "Fol/lowed her to", "school one day", "Which was a/gainst the rule.");
    addEchoVerse(score, notes, "Made the chil/dren", "laugh and play", "To see a lamb at school.");
    return score;
}

Score londonBridge()
{
    const std::string opening = R"("C"G>A G F | E F G2 |)", close = R"("G"D2 G2 | "C"E C3 |)";
    const std::vector<std::string> notes{opening, R"("G"D E F2 | "C"E F G2 |)", opening, close};
    const std::string lady = "My fair la/dy.";
    Score score{"bridge_monsrhymes", "London Bridge",       "M:4/4\nL:1/4\nQ:1/4=132\nK:C", Trumpet,
                Style::March,        R"("C"z4 | )" + close, R"("G"z4 | "C"c4 |])"};
    addEchoVerse(score, notes, "Lon/don Bridge is", "fal/ling down", lady);
    addEchoVerse(score, notes, "Build it up with", "wood and clay", lady);
    addEchoVerse(score, notes, "Wood and clay will", "wash a/way", lady);
    addEchoVerse(score, notes, "Build it up with", "stone so strong", lady);
    return score;
}

Score rowYourBoat()
{
    const Phrase row{R"("C"C3 C3 | C2 D E3 |)", "Row, row, row your boat,"};
    const std::string gently = "E2 D E2 F | G6 |", ifYouSee = "c2 c G2 G | E2 E C3 |";
    const std::string close = R"("G"G2 F E2 D | "C"C6 |)";
    const std::vector<Phrase> merrily{row,
                                      {gently, "Gent/ly down the stream,"},
                                      {"ccc GGG | EEE CCC |", "Mer/ri/ly, mer/ri/ly, mer/ri/ly, mer/ri/ly,"},
                                      {close, "Life is but a dream."}};
    Score score{"boat_monsrhymes", "Row, Row, Row Your Boat",  "M:6/8\nL:1/8\nQ:3/8=84\nK:C", Clarinet,
                Style::Gentle,     R"("C"z6 | z6 | )" + close, R"("G"z6 | "C"c6 |])",         merrily};
    addVerse(score, {row,
                     {gently, "Gent/ly down the stream,"},
                     {ifYouSee, "If you see a croc/o/dile,"},
                     {close, "Don't for/get to scream!"},
                     row,
                     {gently, "Gent/ly to the shore,"},
                     {ifYouSee, "If you see a li/on there,"},
                     {close, "Don't for/get to roar!"}});
    addVerse(score, merrily);
    // The keys carry no punctuation, though the lines end in "scream!" and "roar!".
    score.accents = {{"scream", voice("[iy1 k]!", Speaker::TinyMonster).quieter(3)},
                     {"roar", call(Animal::Lion).quieter(4)}};
    return score;
}

Score spider()
{
    // Neither piece is made of whole bars. The climb stops after five eighths of six; the top
    // opens with the missing one and leaves its own last bar for the caller to fill.
    const std::string climb = R"(| "G"G2 G G2 A | B3 B2)", top = R"(B | "D"A2 G A2 B | "G")";
    Score score{"spider_monsrhymes",
                "Itsy Bitsy Spider",
                "M:6/8\nL:1/8\nQ:3/8=96\nK:G",
                Marimba,
                Style::Bouncy,
                R"("G"z6 | z6 | "D"A2 G A2 B | "G"G3 z2)",
                R"(z | "D"z6 | "G"G6 |])"};
    for (const std::string kind : {"it/sy bit/sy", "great big hair/y"}) {
        // The spider's description must have four syllables, like "it/sy bit/sy" and "great big
        // hair/y", to fit the tune.
        addVerse(score, {{"D " + climb, "The " + kind + " spi/der"},
                         {top + "G6 |", "Climbed up the wa/ter/spout."},
                         {R"("G"B3 B2 c | d3 d3 |)", "Down came the rain and"},
                         {R"("D"c2 B c2 d | "G"B6 |)", "Washed the spi/der out."},
                         {R"("G"G3 G2 A | B3 B3 |)", "Out came the sun and"},
                         {R"("D"A2 G A2 B | "G"G3)", "Dried up all the rain,"},
                         {"D2 D " + climb, "And the " + kind + " spi/der"},
                         {top + "G3 z2", "Climbed up the spout a/gain."}});
    }
    return score;
}

Score brotherJohn()
{
    const std::vector<std::string> notes{R"("F"F G A F |)", "A B c2 |", "c/d/c/B/ A F |", R"(F "C"C "F"F2 |)"};
    const std::vector<std::string> english{"Are you sleep/ing?", "Broth/er John!", "Mor/ning bells are ring/ing!",
                                           "Ding, dang, dong!"};
    const std::vector<std::string> french{"Frè/re Jac/ques,", "Dor/mez-/vous?", "Son/nez les ma/ti/nes!",
                                          "Ding, dang, dong!"};
    Score score{"sleeping_monsrhymes",
                "Are You Sleeping?",
                "M:4/4\nL:1/4\nQ:1/4=112\nK:F",
                Oboe,
                Style::Gentle,
                R"("F"z4 | )" + notes[3] + notes[3],
                R"("C"z4 | "F"f4 |])"};
    // Notes and words are paired by index, so each language needs four phrases. Every phrase is
    // sung twice within its line.
    for (const auto& words : {english, french, english})
        for (std::size_t i = 0; i < notes.size(); ++i)
            score.lines.push_back({notes[i] + notes[i], words[i] + " " + words[i]});
    // The bells strike the notes on which the words are sung: MIDI 65 is the F of "Ding" and
    // "dong", and 60 is the C of "dang".
    const auto bell = [](int midi) { return note(Bells, midi).quieter(8); };
    score.accents = {{"Ding", bell(65)}, {"dang", bell(60)}, {"dong", bell(65)}};
    return score;
}

} // namespace

const std::vector<Score>& scores()
{
    // Built on the first call and kept until the program ends, so the reference stays good, and
    // constructors of objects at namespace scope can call this whatever order they run in.
    static const std::vector<Score> all{bingo(),       twinkle(), oldMacDonald(), littleLamb(),
                                        rowYourBoat(), spider(),  londonBridge(), brotherJohn()};
    return all;
}

} // namespace studio::songs
