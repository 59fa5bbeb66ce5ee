/*
 * Builds packs from a small project in a temporary folder and checks which recipes are cooked
 * again, which files are removed and how mistakes are reported. Tests set up sources with write
 * and recipes with define, then call build, often several times, because each build depends on
 * what the one before left in the pack. A recipe notes its name once it is done, and build returns
 * these names.
 */
#include "studio/kit/build/PackBuilder.h"

#include "studio/kit/Files.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <mutex>

namespace studio {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Names = std::set<std::string>;

class PackBuilderTest : public testing::Test {
protected:
    /// Its sources are in a folder of its name.
    void define(const std::string& name, std::function<void(Studio&)> cook)
    {
        // Defining a name again replaces its recipe, so a test can change what a recipe does
        // between two builds.
        std::erase_if(cookbook.recipes, [&](const auto& recipe) { return recipe.name == name; });
        cookbook.recipes.push_back({name, "studio/" + name, [=, this](Studio& studio) {
                                        cook(studio);
                                        // This comes after cook, so a recipe that throws is not
                                        // noted. The lock is needed because two jobs may finish
                                        // recipes at the same time.
                                        const std::scoped_lock lock(m_mutex);
                                        m_cooked.insert(name);
                                    }});
    }

    void write(const std::string& file, const std::string& text) { writeFile(options.project / file, text); }
    bool packHas(const std::string& file) const { return fs::exists(options.pack / file); }

    /// The recipes that were cooked to their end.
    Names build()
    {
        m_cooked.clear();
        // Holds the errors of the latest build only.
        errors = buildPack(cookbook, options).errors;
        return m_cooked;
    }

    // Must stay above options, whose initialisers read its path: members are initialised in the
    // order of their declaration. The folder is deleted along with the fixture.
    QTemporaryDir folder;
    PackOptions options{
        .project = folder.path().toStdString(), .pack = folder.filePath("pack").toStdString(), .jobs = 2};
    Cookbook cookbook;
    std::vector<std::string> errors;

private:
    std::mutex m_mutex;
    Names m_cooked;
};

TEST_F(PackBuilderTest, AChangeCooksJustTheRecipesThatCanDependOnIt)
{
    write("studio/farm/Farm.cpp", "#include \"studio/animals/Animals.h\"");
    write("studio/animals/Animals.cpp", "#include \"studio/fur/Fur.h\"");
    write("data/words.txt", "moo");
    // The cover has its sources in the farm's folder. This is what ties the menu recipe, which
    // shows the cover, to changes there.
    cookbook.covers.push_back({"Games", {}, "studio/farm", [](const std::string&) { return Art(); }});
    define("farm", [](Studio& studio) { studio.clip("Farm", Clip()); });
    define("words", [](Studio& studio) { studio.file("words.txt", studio.data("words.txt")); });
    define("listing", [](Studio& studio) { studio.dataNames(); });
    define("menu", [](Studio&) { Cover::of("Games", "farm"); });
    const Names all{"farm", "words", "listing", "menu"};
    EXPECT_EQ(build(), all);

    // Each file is paired with the recipes that its change must cook. Fur.cpp reaches the farm
    // through two includes, Farm to Animals to Fur, and the menu through the cover. New text in
    // words.txt leaves the listing alone, as the names of the data files stay the same.
    const std::pair<const char*, Names> changes[] = {
        {"studio/other/Other.cpp", {}}, {"studio/words/Words.cpp", {"words"}}, {"studio/fur/Fur.cpp", {"farm", "menu"}},
        {"data/words.txt", {"words"}},  {"data/more/new.txt", {"listing"}},    {"studio/kit/art/Art.cpp", all},
    };
    // The changes add up, and each build brings the pack up to date for the next row. No row
    // overwrites Farm.cpp or Animals.cpp, whose includes the row for Fur.cpp needs.
    for (const auto& [file, expected] : changes) {
        write(file, "changed");
        EXPECT_EQ(build(), expected) << file;
    }
    // A missing output is reason enough to cook its recipe, even with all sources unchanged.
    fs::remove(options.pack / "Farm.clip");
    EXPECT_EQ(build(), Names{"farm"});
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(PackBuilderTest, WhatAnOutdatedProgramCookedIsCookedAgain)
{
    write("studio/farm/Farm.cpp", "edited");
    define("farm", [](Studio&) {});
    // The earliest possible time makes the program older than the edited source, and the latest
    // one makes it newer. Nothing else changes between the two builds.
    options.compiled = fs::file_time_type::min();
    build();
    options.compiled = fs::file_time_type::max();
    EXPECT_EQ(build(), Names{"farm"});
}

TEST_F(PackBuilderTest, FilesThatNoRecipeMakesAnyMoreAreRemoved)
{
    define("farm", [](Studio& studio) { studio.file("farm/old/a", ""); });
    define("zoo", [](Studio& studio) { studio.file("zoo/a", ""); });
    // Put into the pack by the test itself, not by a recipe, so the builder has to leave it alone.
    write("pack/foreign", "");
    build();

    cookbook.recipes.clear();
    define("farm", [](Studio& studio) { studio.file("farm/b", ""); });
    // Cooking is limited to the farm, yet the files of the zoo, which is no longer in the
    // cookbook, must go too.
    options.only = {"farm"};
    build();
    EXPECT_TRUE(packHas("farm/b") && packHas("foreign"));
    // This asks for the folder, so removing just the file in it would not be enough.
    EXPECT_FALSE(packHas("farm/old") || packHas("zoo"));
}

TEST_F(PackBuilderTest, AMistakeNamesItsRecipeEveryTimeAndSparesTheOthers)
{
    // Each faulty recipe comes with a word that its error must contain. The third one makes a file
    // that the good recipe makes as well.
    const std::pair<std::function<void(Studio&)>, const char*> mistakes[] = {
        {[](Studio&) { picture("grufflepuff"); }, "grufflepuff"},
        {[](Studio& studio) { studio.file("a", ""), studio.file("a", ""); }, "twice"},
        {[](Studio& studio) { studio.file("good.txt", ""); }, "good.txt"},
        {[](Studio& studio) { studio.file("../outside", ""); }, "outside"},
        {[](Studio& studio) { studio.data("absent.txt"); }, "absent.txt"},
        {[](Studio&) { Cover::of("Games", "bare"); }, "Games/bare"},
    };
    define("good", [](Studio& studio) { studio.file("good.txt", "good"); });
    for (const auto& [mistake, clue] : mistakes) {
        fs::remove_all(options.pack);
        define("faulty", mistake);
        // The second attempt finds the pack that the first one left. It must report the mistake
        // again, so a failed recipe may not count as done.
        for (int attempt = 0; attempt < 2; ++attempt) {
            build();
            // ElementsAre with one matcher also demands that there is exactly one error.
            EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr("\"faulty\""), HasSubstr(clue))));
            EXPECT_TRUE(packHas("good.txt"));
        }
    }
}

} // namespace
} // namespace studio
