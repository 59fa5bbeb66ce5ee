/*
 * Builds a content folder for the shell tests out of links to the built content, then replaces the
 * few files that the test's category needs. The constructor links first, puts the category on both
 * selection lists, writes the catalogue with its song list, and last draws the category's own
 * screen. Each replacement goes through write, which calls remove, so that the built content
 * behind the links stays as it is.
 */
#include "tests/shell/TestContent.h"

#include "platform/clip/ClipFormat.h"
#include "platform/data/Json.h"
#include "tests/support/TestApp.h"

#include <filesystem>

namespace pipkinvale {
namespace {

namespace fs = std::filesystem;

constexpr const char* firstCategory = "Puzzles_games";
constexpr int pressFrames = 6;

std::string buttonKey(int number)
{
    return "o_" + std::to_string(number);
}

SymbolPtr box(const Rect& place)
{
    return std::make_shared<Symbol>(Symbol{ShapeData({Figure{Path::rectangle(place), Color::rgb(0x4DABF7)}})});
}

// Stretches the tracks over the whole timeline, so that a part stays on show from the first frame
// to the last.
SymbolPtr timeline(std::vector<Track> tracks, int frames = 1)
{
    for (Track& track : tracks)
        track.last = frames;
    return std::make_shared<Symbol>(Symbol{TimelineData{frames, std::move(tracks)}});
}

// Spaces the buttons 460 apart with cards 400 wide. In a scrolling layout the eight stand at x =
// 460 to 3680 within a width of 4200, at half height, y = 540.
SymbolPtr holder(const HolderLayout& layout)
{
    const Rect card = Rect::around({}, 400, 300);
    const SymbolPtr blank = timeline({{box(card)}, {timeline({}), "container"}});
    const SymbolPtr button = timeline({{blank, "blankMc"}}, pressFrames);
    const bool scrolls = layout.fit == HolderLayout::Fit::Scrolling;
    const Rect whole = scrolls ? Rect{0, 0, 4200, 1080} : Rect::around({}, 4200, 1800);
    std::vector<Track> tracks{{.symbol = box(whole), .hidden = true}};
    for (int number = 1; number <= TestContent::buttonCount; ++number) {
        const Point spot{whole.x + 460 * number, whole.centre().y};
        tracks.push_back(
            {.symbol = button, .name = buttonKey(number), .keys = {{.matrix = Matrix::translation(spot)}}});
    }
    return timeline(tracks);
}

// Swaps both ways, so a list never ends up with one name twice, and equal names change nothing. A
// depth of 3 covers the tracks of the symbol itself and of two levels below; anything deeper is
// shared with the original.
SymbolPtr withNamesSwapped(const SymbolPtr& symbol, const std::string& one, const std::string& other, int depth)
{
    const auto* original = std::get_if<TimelineData>(&symbol->data);
    if (!original || depth == 0)
        return symbol;
    // Works on a copy, because symbols are held by shared pointers and others may use the same
    // one.
    TimelineData copy = *original;
    for (Track& track : copy.tracks) {
        if (track.name == one || track.name == other)
            track.name = track.name == one ? other : one;
        track.symbol = withNamesSwapped(track.symbol, one, other, depth - 1);
    }
    return std::make_shared<Symbol>(Symbol{std::move(copy)});
}

// Links a subfolder as a whole, by a single link. That keeps the set-up cheap, but a change below
// such a link would reach the built content until remove opens the folder up.
void linkEntries(const fs::path& from, const fs::path& into)
{
    fs::create_directory(into);
    for (const auto& entry : fs::directory_iterator(from))
        fs::create_symlink(entry.path(), into / entry.path().filename());
}

} // namespace

TestContent::TestContent(const std::string& categoryKey)
{
    linkEntries(builtContentFolder(), folder());
    const Category category(categoryKey);
    putOnList("MainFla/SelectionScreen.clip", category);
    putOnList("MainFla/BoxLayout_SelectionScreen_GP.clip", category);
    writeCatalogue(category);

    const HolderLayout& layout = category.layoutOn({1920, 1080});
    write("MainFla/SubSelectionScreens/" + categoryKey + ".clip",
          writeClip({timeline({{holder(layout), layout.holder}})}));
}

void TestContent::remove(const std::string& path) const
{
    // The folders on the way become our own first, or the built content would lose the file.
    fs::path here = folder();
    // For "MainFla/a.clip" the second step finds MainFla to be a link, and puts in its place a
    // real folder of links to the same entries. A later call finds a real folder there and leaves
    // it.
    for (const fs::path& step : fs::path(path)) {
        if (here != folder() && fs::is_symlink(here)) {
            const fs::path built = fs::read_symlink(here);
            fs::remove(here);
            linkEntries(built, here);
        }
        here /= step;
    }
    fs::remove(here);
}

// Removes the old entry first, since writing to a link would overwrite the built file that it
// leads to.
void TestContent::write(const std::string& path, std::string_view bytes) const
{
    remove(path);
    writeFile(folder() + "/" + path, bytes);
}

void TestContent::putOnList(const std::string& listFile, const Category& category) const
{
    ClipDocument list = readClip(readFile(folder() + "/" + listFile).value());
    list.root = withNamesSwapped(list.root, firstCategory, category.key(), 3);
    write(listFile, writeClip(list));
}

void TestContent::writeCatalogue(const Category& category) const
{
    // The buttons share this one record, so a single empty clip serves them all.
    const ButtonRecord probe{category, "", "Probe", "Probe", "Tests"};
    write(probe.clipPath(), writeClip({timeline({})}));

    Value catalogue;
    std::string songs;
    for (int number = 1; number <= buttonCount; ++number) {
        catalogue.edit("ButtonsData").edit(category.key()).edit(buttonKey(number)) = Value::Record{
            {"ASFileName", probe.ASFileName}, {"SWFName", probe.SWFName}, {"SwfDownloadPath", probe.SwfDownloadPath}};
        songs += "<SWF NAME='" + buttonKey(number) + "'/>";
        // The last button gets a SWF entry but no lyrics, which gives the tests a song that cannot
        // start.
        if (number < buttonCount)
            songs += "<LYRICS NAME='Tests/Music/" + buttonKey(number) + "'>0$1$la</LYRICS>";
    }
    write("AppButtonsData.txt", writeJson(catalogue));
    write("practice.xml", "<LOADSWF>" + songs + "</LOADSWF>");
}

} // namespace pipkinvale
