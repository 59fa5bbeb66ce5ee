/*
 * Fixes how coloured pages are kept: the stored form of the records, the page number read from a
 * suffix, what is skipped on reading, when a thumbnail is written and what becomes of a refused
 * write. The first two tests work on plain values. The others share a PageStore inside the app
 * fixture.
 */
#include "GamesAS/kit/PageStore.h"

#include "platform/data/Json.h"
#include "platform/display/Shape.h"
#include "platform/storage/Store.h"
#include "tests/support/AppFixture.h"

namespace pipkinvale {
namespace {

constexpr Color red = Color::rgb(0xFF0000);

TEST(PageRecords, KeepTheirStoredForm)
{
    const Stroke stroke{{red}, {{1, 2}, {3.5, 4}}};
    // The first point of a stroke goes into positionX and positionY and the rest into obArr; a
    // stroke without points has no position at all. A part stroke stores its colour as text, a
    // body stroke as a number, with 0xFF0000 as 16711680.
    const std::pair<Value, const char*> cases[]{
        {PartStroke{"part3", stroke}.toValue(),
         R"({"hex":"xFF0000","positionX":1,"positionY":2,"obArr":[{"curX":3.5,"curY":4}],"block":"part3"})"},
        {BodyStroke{stroke}.toValue(),
         R"({"hex":16711680,"positionX":1,"positionY":2,"obArr":[{"curX":3.5,"curY":4}],"erase":false})"},
        {BodyStroke{{{red}}, true}.toValue(), R"({"hex":16711680,"obArr":[],"erase":true})"},
        {BlockFill{"sun", "0xFFE000"}.toValue(), R"({"blockName":"sun","colorBlock":"0xFFE000"})"},
    };
    for (const auto& [record, json] : cases)
        EXPECT_EQ(record, readJson(json)) << json;
}

TEST(PageNumber, FallsBackToTheFirstPage)
{
    // 19 lies just past the last of 18 pages, and falls back like text that is no number.
    for (const char* suffix : {"", "0", "19", "-3", "two"})
        EXPECT_EQ(pageNumberOf(suffix, 18), 1) << suffix;
    EXPECT_EQ(pageNumberOf("18", 18), 18);
}

struct SavedPages : AppFixture {
    PageStore pages{"ColoringPage"};
};

TEST_F(SavedPages, DamagedRecordsAreSkippedAndWhiteReplaysAsTheEraser)
{
    // The bare number and the entry with a broken colour are dropped whole. The third entry loses
    // only its null point and keeps 1, 2 and 3, 4.
    store("ColoringPage").set("ColoringPage_4", readJson(R"([7, {"hex":"xGG0000"},
        {"hex":"xFFFFFF","positionX":1,"positionY":2,"obArr":[null,{"curX":3,"curY":4}],"block":"part1"}])"));
    const auto records = pages.records<PartStroke>(4);
    ASSERT_EQ(records.size(), 1u);
    // The record stores no width; 50 comes from reading white as the eraser.
    EXPECT_EQ(records.front().stroke.pen.width, 50);
    EXPECT_EQ(records.front().stroke.points, (std::vector<Point>{{1, 2}, {3, 4}}));
}

TEST_F(SavedPages, NoThumbnailIsWrittenOfAnUntouchedOrHiddenPage)
{
    const auto page = Shape::filled(Path::rectangle({0, 0, 40, 30}), red);
    EXPECT_FALSE(pages.writeThumbnail(1, *page));
    pages.touch(1);
    EXPECT_TRUE(pages.writeThumbnail(1, *page));
    page->hide();
    EXPECT_FALSE(pages.writeThumbnail(1, *page));
}

TEST_F(SavedPages, WhatAFullDiskRefusedGoesOutWithTheNextWrite)
{
    files().setWritesFail(true);
    EXPECT_FALSE(pages.append(1, BlockFill{"sun", "0xFFE000"}));
    files().setWritesFail(false);
    // This write also carries the refused record of page 1, which the restart then proves to be on
    // disk.
    EXPECT_TRUE(pages.append(2, BlockFill{"sea", "0x0000FF"}));
    app.restart();
    EXPECT_EQ(pages.records<BlockFill>(1).size(), 1u);
}

} // namespace
} // namespace pipkinvale
