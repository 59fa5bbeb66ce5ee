/*
 * Checks the shell's art and wording against the real content files. Transitions are drawn over
 * two backgrounds to find gaps, a button is tapped at its rim, and the captions of each supported
 * language are looked up for a list gathered from the English texts and the catalogue. The French
 * fixture then confirms one caption on the screen itself.
 */
#include "platform/data/Xml.h"
#include "platform/display/ClipFile.h"
#include "shell/Transition.h"
#include "shell/shared/Language.h"
#include "shell/shared/SupportedLanguages.h"
#include "tests/support/AppFixture.h"

#include <cctype>
#include <set>

namespace pipkinvale {
namespace {

using ShellArt = AppFixture;

/// Whether the text has a letter of some alphabet, and so is more than signs such as notes or stars.
bool holdsALetter(const std::string& text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The first byte of a UTF-8 character tells its length, and the mask keeps its payload
        // bits. For é, bytes C3 A9, the length is 2, the first byte gives 3, and 3 << 6 | 0x29
        // makes 0xE9.
        const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? byte : byte & (0x7F >> length);
        // The second condition stops at the end of a text that breaks off inside a character.
        for (int k = 1; k < length && i + k < text.size(); ++k)
            point = point << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        // Points beyond ASCII go to isalpha as 0, since it accepts only values that fit an
        // unsigned char. They count by range instead: é at 0xE9 is in, the note ♪ at 0x266A is
        // out.
        if (std::isalpha(int(point < 0x80 ? point : 0)) || (point >= 0xC0 && point < 0x2000))
            return true;
        i += std::size_t(length);
    }
    return false;
}

/// The clip on a 21:9 screen, whose middle is all that a narrower screen shows.
std::string pictureOver(Color background, const Clip& clip)
{
    // At half scale, 1260 by 540 takes in 2520 by 1080 units around the clip's origin. Equal
    // pictures encode to equal strings, so callers can compare the results directly.
    return Image::capture(clip, 1260, 540, Matrix::placing({630, 270}, 0.5, 0.5, 0), background).toPng();
}

TEST_F(ShellArt, EveryTransitionHidesTheChangeOfScreenAndThenClears)
{
    constexpr Color dark = Color::rgb(0x000000), light = Color::rgb(0xFFFFFF);
    constexpr int framesToLoad = 4;
    const std::string nothing = pictureOver(dark, *Clip::make());
    for (const std::string name :
         {"transition2", "transition3", "Transition_AdventureColoring", "Transition_ColorByNumber",
          "Transition_ColoringPages", "Transition_ColorTheMonster", "Transition_ConnectTheDots",
          "Transition_FindTheDifference", "Transition_HiddenObejct", "Transition_LTD", "Transition_MemoryGames",
          "Transition_MonsterDecoration", "Transition_NR", "Transition_PuzzleGames", "Transition_StoryGames",
          "Transition_SurpriseColoring", "Transition_TravelAndCollect"}) {
        const auto file = ClipFile::decode(files().read("MainFla/" + name + ".clip").value(), name);
        const ClipPtr wipe = file->root()->child("mc");
        const int handOver = handOverFrame(wipe->totalFrames());
        // The cover has to last a few frames beyond the hand-over, while the new screen loads.
        // Wherever the wipe is even partly transparent, the dark and light backgrounds give
        // different pictures.
        for (int frame : {handOver, handOver + framesToLoad}) {
            wipe->gotoAndStop(frame);
            EXPECT_TRUE(pictureOver(dark, *wipe) == pictureOver(light, *wipe)) << name << " has a gap on " << frame;
        }
        for (int frame : {1, wipe->totalFrames()}) {
            wipe->gotoAndStop(frame);
            EXPECT_TRUE(pictureOver(dark, *wipe) == nothing) << name << " is in sight on " << frame;
        }
    }
}

TEST_F(ShellArt, AContentButtonTakesATapOnItsVeryEdgeThoughItShrinks)
{
    app.openCategory("Tracing_games");
    const ClipPtr button = child.waitToReach("TracingShapes");
    child.waitUntilStill(button);
    // The bounds are taken once the button is still and before it is touched, so the tap lands 4
    // units inside the edge of its full size.
    const Rect card = button->stageBounds();
    child.tapAt({card.right() - 4, card.centre().y});
    EXPECT_TRUE(child.waitUpTo(5s, [&] { return app.isInContent(); }));
}

TEST_F(ShellArt, EveryLanguageHasEveryTextAndAWordForEachCategory)
{
    child.wait(1s);
    const XmlElement file = readXml(files().read("langXML.xml").value());
    // A set, because many records share a category and would ask for the same text again.
    std::set<std::pair<std::string, std::string>> entries;
    for (const XmlElement* block : file.child("en").all("Block"))
        for (const XmlElement* entry : block->all("Entry"))
            if (block->attribute("name") != "GamesType Single") // not every language has a singular
                entries.emplace(block->attribute("name"), entry->attribute("name"));
    for (const ButtonRecord& record : builtCatalogue().records()) {
        entries.emplace("GamesType", record.category.kindName());
        const std::string prefix = record.category.prefix();
        entries.insert({{prefix, prefix}, {Language::BOX_LAYOUT, prefix}});
    }

    for (const char* code : SupportedLanguages::AVAILABLE_LANGUAGES)
        for (const auto& [block, entry] : entries) {
            const Caption caption = Language::textIn(code, block, entry);
            EXPECT_TRUE(holdsALetter(caption.text) && caption.size > 0) << code << ": " << block << "/" << entry;
            // This mark must be in the texts of GamesType and in no others, so the check works in
            // both directions.
            EXPECT_EQ(caption.text.find("&12") != std::string::npos, block == "GamesType") << code << ": " << entry;
        }
}

struct FrenchShellArt : AppFixture {
    FrenchShellArt() : AppFixture({.device = {.language = "fr"}}) {}
};

TEST_F(FrenchShellArt, TheSongsWagonIsCaptionedInWords)
{
    app.goToList();
    EXPECT_EQ(Child::see("MonsterRhymes_songs")->textField("txt")->text(), "Chansons");
}

} // namespace
} // namespace pipkinvale
