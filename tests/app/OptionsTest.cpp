/*
 * Checks that Options::parse accepts a value after a space or an equals sign, and that bad input
 * throws a UsageError which names the problem.
 */
#include "app/Options.h"

#include <gmock/gmock.h>

namespace pipkinvale {
namespace {

TEST(Options, TakeValuesInBothSpellings)
{
    // Only the first equals sign divides name from value, so the storage becomes "a=b".
    const Options options =
        Options::parse({"--size", "1024x768", "--fullscreen", "--storage=a=b", "--content", "my pack", "--settings=s"});
    EXPECT_EQ(options.task, Options::Task::Play);
    EXPECT_EQ(options.size, (platform::Size{1024, 768}));
    EXPECT_TRUE(options.fullscreen);
    EXPECT_EQ(options.storage, "a=b");
    EXPECT_EQ(options.content, "my pack");
    EXPECT_EQ(options.settings, "s");
}

TEST(Options, SayWhatIsWrong)
{
    // Each text is just a part of the message. An option standing where a value belongs counts as
    // a missing value, and a zero or overflowing width is refused like a malformed size.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--sise", "800x600"}, "unknown option \"--sise\""},
        {{"--fullscreen=no"}, "unknown option"},
        {{"--content"}, "--content needs a value"},
        {{"--storage", "--fullscreen"}, "--storage needs a value"},
        {{"--size", "800"}, "WxH"},
        {{"--size", "800x600x2"}, "WxH"},
        {{"--size", "0x600"}, "WxH"},
        {{"--size=99999999999x600"}, "WxH"},
    };
    for (const auto& test : cases)
        EXPECT_THAT([&] { Options::parse(test.first); },
                    testing::ThrowsMessage<UsageError>(testing::HasSubstr(test.second)));
}

} // namespace
} // namespace pipkinvale
