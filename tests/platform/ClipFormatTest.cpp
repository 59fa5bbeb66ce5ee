/*
 * Checks the clip format by writing documents and reading them back. One timeline that fills in
 * every kind of field serves as the sound example; the tests compare it with what was read, damage
 * one part at a time, or cut its bytes short. Reading must either give back the same data or throw
 * a ClipFormatError that says what is wrong and where.
 */
#include "platform/clip/ClipFormat.h"

#include <gmock/gmock.h>

#include <functional>

namespace platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Color teal = {0x38, 0xD9, 0xC0, 200};

// Each call makes a symbol of its own, so two calls with equal data give different pointers.
template <class Data>
SymbolPtr symbolOf(Data data)
{
    return std::make_shared<Symbol>(Symbol{std::move(data)});
}

std::vector<Figure> figures()
{
    Path curve = Path().moveTo({1, 2}).lineTo({3.5, -4}).cubicTo({5, 6}, {7, 8}, {9, 10}).close();
    return {{curve.setFillRule(Path::FillRule::EvenOdd), teal, Stroke{{}, 2.5}},
            {Path::rectangle({0, 0, 8, 4}), Gradient{Gradient::Kind::Radial, {1, 2}, {3, 4}, {{0, teal}, {1, {}}}}}};
}

/// Uses every field of the format.
TimelineData everything()
{
    // Key frames have to rise and stay within the timeline; the last one sets only its frame and
    // leaves the rest at the defaults.
    const std::vector<Key> keys{{2, {1, 2, 3, 4, 5, 6}}, {3, {1, 2, 3, 4, 7, 8}, 0.5F, {teal, 0.25F}}, {300}};
    return {.frameCount = 300,
            .tracks = {{symbolOf(ShapeData(figures())), "art", 2, 300, keys, true, false, true, false, 7, 1},
                       {symbolOf(TextData{{1, 2, 3, 4}, "Zażółć", {"main", 30, teal, Align::Right, true}})},
                       {symbolOf(ImageData{"\x89PNG..."}), "", 1, 1, {}, false, true, false, true}},
            .labels = {{1, "Sound"}, {200, "Sound"}},
            .stops = {5, 300},
            .window = Path::rectangle({0, 0, 10, 20}),
            .beat = 3};
}

std::string sample()
{
    // The length is given with the font's bytes because a plain literal would end at the zero in
    // the middle.
    return writeClip({symbolOf(everything()), {{"Empty", symbolOf(TimelineData{})}}, {{"main", {"a\0b", 3}}}});
}

/// Timelines inside timelines, each holding the one before so many times.
TimelineData nested(int depth, std::size_t copies)
{
    // All copies in a level share one symbol, so nested(40, 2) takes little memory to build
    // although it describes 2 to the power of 40 innermost timelines.
    return depth == 0 ? TimelineData{}
                      : TimelineData{.tracks = std::vector(copies, Track{symbolOf(nested(depth - 1, copies))})};
}

TEST(ClipFormat, ReadsWhatItWrote)
{
    const ClipDocument document = readClip(sample());
    // Equal bytes alone would not reveal a field that both the writer and the reader leave out, so
    // the fields are compared with the original below.
    EXPECT_EQ(writeClip(document), sample());
    EXPECT_EQ(document.fonts.at("main").size(), 3U);
    EXPECT_TRUE(document.exports.contains("Empty"));

    const TimelineData written = everything(), &read = std::get<TimelineData>(document.root->data);
    // Leaves out the symbol, which is a pointer and differs after reading; the contents of symbols
    // are compared separately.
    const auto fields = [](const Track& t) {
        return std::tie(t.name, t.first, t.last, t.keys, t.hidden, t.ignoresPointer, t.answersForChildren, t.stopped,
                        t.startFrame, t.mask);
    };
    ASSERT_EQ(read.tracks.size(), written.tracks.size());
    for (std::size_t i = 0; i < read.tracks.size(); ++i)
        EXPECT_TRUE(fields(read.tracks[i]) == fields(written.tracks[i])) << i;
    EXPECT_TRUE(std::tie(read.labels, read.stops, read.window, read.beat) ==
                std::tie(written.labels, written.stops, written.window, written.beat));
    EXPECT_TRUE(std::get<ShapeData>(read.tracks[0].symbol->data).figures() == figures());
    EXPECT_TRUE(std::get<TextData>(read.tracks[1].symbol->data).style ==
                std::get<TextData>(written.tracks[1].symbol->data).style);
}

TEST(ClipFormat, WritesEqualSymbolsOnce)
{
    const ClipDocument twins{symbolOf(TimelineData{.tracks = {{symbolOf(everything())}, {symbolOf(everything())}}})};
    const ClipDocument document = readClip(writeClip(twins));
    const auto& tracks = std::get<TimelineData>(document.root->data).tracks;
    // The two tracks were given separate but equal symbols, and after reading they point to the
    // same one.
    EXPECT_EQ(tracks[0].symbol, tracks[1].symbol);
}

TEST(ClipFormat, RefusesUnsoundTimelinesAndSaysWhere)
{
    using Timeline = TimelineData;
    // The root is symbol 3 because the symbols of its three tracks come before it as 0 to 2. Track
    // 0 is already masked by track 1, so giving track 1 the mask 0 closes a circle.
    const std::pair<std::function<void(Timeline&)>, const char*> cases[] = {
        {[](Timeline& t) { t.frameCount = 0; }, "symbol 3: frame count 0"},
        {[](Timeline& t) { t.tracks[1].last = 301; }, "symbol 3, track 1: last frame 301"},
        {[](Timeline& t) { t.tracks[1].first = -1; }, "track 1: a number is negative"},
        {[](Timeline& t) { t.tracks[0].keys[1].frame = 1; }, "track 0, key 1: frame 1"},
        {[](Timeline& t) { t.tracks[0].keys[0].matrix.tx = std::nan(""); }, "key 0: a real number is out of range"},
        {[](Timeline& t) { t.labels[1].frame = 301; }, "label 1: frame 301"},
        {[](Timeline& t) { t.stops[0] = 0; }, "stop 0: frame 0"},
        {[](Timeline& t) { t.beat = 7; }, "symbol 3: a beat of 7 frames does not divide 300"},
        {[](Timeline& t) { t.beat = 301; }, "beat 301 is not within 1 to 300"},
        {[](Timeline& t) { t.tracks[0].mask = 3; }, "track 0: its mask is no track"},
        {[](Timeline& t) { t.tracks[1].mask = 0; }, "masks form a circle"},
        {[](Timeline& t) { t.tracks[2].symbol = symbolOf(ImageData{"<svg>"}); }, "symbol 2: an image is neither"},
        {[](Timeline& t) { t = nested(64, 1); }, "nested more than 64 deep"},
        {[](Timeline& t) { t = nested(40, 2); }, "more than 250000 objects"},
    };
    for (const auto& [damage, message] : cases) {
        // A new copy each time, so that one damage does not carry over into the next case.
        Timeline timeline = everything();
        damage(timeline);
        EXPECT_THAT([&] { readClip(writeClip({symbolOf(timeline)})); },
                    ThrowsMessage<ClipFormatError>(HasSubstr(message)));
    }
}

TEST(ClipFormat, CountsOnlyTheObjectsThatExistTogether)
{
    TimelineData story{.frameCount = 50};
    // Each scene holds 10 + 100 + 1000 + 10000 objects, and fifty of them exceed the limit of
    // 250000. Each lasts a single frame, though, so no two exist together and the file must be
    // accepted.
    for (int scene = 1; scene <= story.frameCount; ++scene)
        story.tracks.push_back({symbolOf(nested(4, 10)), "", scene, scene});
    EXPECT_NO_THROW(readClip(writeClip({symbolOf(story)})));
}

TEST(ClipFormat, RefusesDamagedFiles)
{
    using namespace std::string_literals;
    const SymbolPtr shape = symbolOf(ShapeData());
    // Texts with a zero byte carry the s suffix, since a plain literal would be cut off at the
    // zero.
    const std::pair<std::string, const char*> cases[] = {
        {"<html>", "not a clip file"},
        {"PKVC\1", "unknown version 1"},
        {"PKVC\2\xFF\xFF\xFF\x7F", "does not fit"},
        {"PKVC\2\1\x09\0"s, "unknown symbol kind 9"},
        {"PKVC\2\1\3\1\1\1"s + "\0\0\1\1\1\0\0"s, "symbol 0, track 0: symbol 0 is used before it is defined"},
        {writeClip({shape}), "the root is not a timeline"},
        {writeClip({symbolOf(TimelineData{}), {{"Star", shape}}}), "\"Star\" is not a timeline"},
        {sample() + "x", "bytes after the end"},
        {sample() + std::string(64 << 20, 'x'), "too large"},
    };
    for (const auto& test : cases)
        EXPECT_THAT([&] { readClip(test.first); }, ThrowsMessage<ClipFormatError>(HasSubstr(test.second)));

    const std::string whole = sample();
    // Any shorter beginning of a sound file, even the empty one, must be refused with the format's
    // own error.
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_THROW(readClip(whole.substr(0, size)), ClipFormatError) << size;
}

} // namespace
} // namespace platform
