/*
 * Checks how the app picks its language and how captions from langXML.xml reach a text field. The
 * cases change the stored values or the folders first and then boot, because the set-up is read at
 * that point.
 */
#include "platform/storage/Store.h"
#include "tests/support/ContentFixture.h"

namespace pipkinvale {
namespace {

using LanguageTest = ContentFixture;

TEST_F(LanguageTest, TheStoredLanguageWinsOverTheDevicesWhenWeSpeakIt)
{
    const struct {
        const char* stored;
        const char* device;
        const char* chosen;
    } cases[] = {{"", "pt-BR", "pt"}, {"", "ja-JP", "en"}, {"", "", "en"}, {"de", "fr", "de"}, {"DE", "fr", "fr"}};
    // The choice is written back to the store, so every round sets the stored value anew. "DE"
    // does not count as "de", and the device's "fr" wins.
    for (const auto& each : cases) {
        store("UserDetails").set("currentLanguage", each.stored);
        setup.device.language = each.device;
        boot();
        EXPECT_EQ(Global::currentLanguage(), each.chosen);
        EXPECT_EQ(store("UserDetails").get("currentLanguage").text(), each.chosen);
    }
}

TEST_F(LanguageTest, WritesAnEntryInItsFontAndAMissingOneNotAtAll)
{
    writeFile(home.path() + "/app/loadFonts.clip", *files().read("loadFonts.clip"));
    // After XML decoding the count entry reads "&12 &lt &lt &12". The count replaces both "&12",
    // while just the first "&lt" becomes "<". Of the two blocks named B the later one holds, so
    // "replaced" is missing.
    writeFile(home.path() + "/app/langXML.xml", R"(<all>
        <en customFontClass="Font1">
          <Block name="B"><Entry name="replaced" size="9">old</Entry></Block>
          <Block name="B"><Entry name="count" size="30">&amp;12 &amp;lt &amp;lt &amp;12</Entry></Block>
        </en>
        <th customFontClass="Unknown"><Block name="B"><Entry name="count" size="9">x</Entry></Block></th>
    </all>)");
    setup.folders.application = home.path() + "/app";
    boot();
    loadFont::init();
    Language::init(scope, {});
    host->step();

    const auto field = TextField::make({.box = {0, 0, 400, 100}});
    // The first caption fills the field. The other three have no entry or an unknown font, and
    // must leave its text and style alone.
    for (const Caption& caption : {Language::text("B", "count").withCount(14), Language::text("B", "replaced"),
                                   Language::text("none", "count"), Language::textIn("th", "B", "count")}) {
        loadFont::initFont(field, caption);
        EXPECT_EQ(field->text(), "14 < &lt 14");
        EXPECT_EQ(field->style(), (TextStyle{.font = "Font1", .size = 30}));
    }
}

TEST_F(LanguageTest, ABrokenFileStopsTheStartUpChain)
{
    // The tags are never closed, so the file cannot be parsed and the callback for the next step
    // must not run.
    writeFile(home.path() + "/app/langXML.xml", "<all><en>");
    setup.folders.application = home.path() + "/app";
    boot();
    Language::init(scope, [] { ADD_FAILURE(); });
    host->step();
    EXPECT_THAT(takeErrors(), ::testing::ElementsAre(::testing::HasSubstr("langXML.xml")));
}

} // namespace
} // namespace pipkinvale
