/*
 * Feeds awkward input to the JSON and XML readers, the URL parser and the string helpers, and
 * compares what comes back. Malformed documents have to end in a ParseError. Failed lookups and
 * number conversions throw nothing and answer with an empty result or a fallback.
 */
#include "platform/data/Json.h"
#include "platform/data/Strings.h"
#include "platform/data/Url.h"
#include "platform/data/Xml.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using namespace ::testing;

TEST(Value, KeepsTypesApartAndReadsSafely)
{
    const Value value = Value::Record{{"flag", false}, {"word", "true"}, {"huge", 1e30}};
    EXPECT_TRUE(value.has("flag"));
    EXPECT_NE(value["flag"], value["missing"]);
    EXPECT_NE(value["flag"], Value(0));
    EXPECT_FALSE(value["word"].boolean());
    // 1e30 is beyond the integer range, so the fallback passed in comes back.
    EXPECT_EQ(value["huge"].integer(7), 7);
    EXPECT_TRUE(value["word"]["deeper"]["still"].list().empty());
}

TEST(Json, KeepsOrderAndReadsBackWhatItWrites)
{
    const std::string text = R"({"z":[1,-0.25,100000,1e+300],"a":{"b":null,"c":true},"ไทย":"\"\\\n\u0001/"})";
    EXPECT_EQ(writeJson(readJson(text)), text);
    // The leading byte order mark is skipped. A repeated key keeps its first place but takes the
    // last value, so b stays ahead of a and holds 2.
    EXPECT_EQ(writeJson(readJson("\xEF\xBB\xBF { \"b\" : 1 ,\n\"a\" : [ ] , \"b\" : 2 } ")), R"({"b":2,"a":[]})");
    EXPECT_EQ(readJson(R"("\u00e9\ud83d\ude00")").text(), "é😀");
    EXPECT_EQ(writeJson(Value::List{std::nan(""), HUGE_VAL}), "[null,null]");
}

TEST(Json, RefusesWhatIsNotJsonAndSaysWhere)
{
    for (const char* text :
         {"", "{", "[1,]", "{\"a\" 1}", "{a:1}", "\"open", "\"\\", "\"\\x\"", "\"\\u12", "nan", "1e999", "tru", "{} x"})
        EXPECT_THROW(readJson(text), ParseError) << text;
    // Nesting this deep has to be refused before recursion could use up the stack.
    EXPECT_THROW(readJson(std::string(100'000, '[')), ParseError);
    EXPECT_THAT([] { readJson("[1,\n2,\n?]"); }, ThrowsMessage<ParseError>(HasSubstr("line 3")));
}

TEST(Xml, ReadsATreeWhoseCommentsHoldHyphens)
{
    const XmlElement root = readXml(R"(<?xml version="1.0"?><!------ lessons ------>
        <feed><a n="1 &amp; 2"><item> </item><!-- <item>no</item> -- --></a><b/>
        <a><item><![CDATA[<!-- a-b -->]]>é</item></a></feed>)");
    EXPECT_EQ(root.child("a").attribute("n"), "1 & 2");
    EXPECT_EQ(root.child("none").attribute("n"), "");
    const auto items = root.all("a/item");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->text, " ");
    EXPECT_EQ(items[1]->text, "<!-- a-b -->é");
}

TEST(Xml, RefusesBrokenAndHostileDocuments)
{
    const std::string deep = replaceAll(std::string(100'000, 'x'), "x", "<a>");
    for (const char* text : {"", "words", "<a>", "<a></b>", "<a/><b/>", "<a><!-- open", "<a><![CDATA[", deep.c_str(),
                             "<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><a>&e;</a>"})
        EXPECT_THROW(readXml(text), ParseError) << std::string(text).substr(0, 40);
    EXPECT_THAT([] { readXml("<a><!-- -\n- -->\n</b>"); }, ThrowsMessage<ParseError>(HasSubstr("line 3")));
}

TEST(Strings, SplitAndNumbersAtTheirEdges)
{
    EXPECT_THAT(split("$a$$ $", "$"), ElementsAre("", "a", "", " ", ""));
    EXPECT_THAT(split("ab", ""), ElementsAre("ab"));
    // Replaced text is not searched again, or this would not end: three letters become six.
    EXPECT_EQ(replaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(toInt(" -12\r\n"), -12);
    for (const char* text : {"", "12a", "1.5", "99999999999"})
        EXPECT_FALSE(toInt(text)) << text;
    EXPECT_EQ(toDouble(".5"), 0.5);
    for (const char* text : {"", "1,5", "nan", "inf"})
        EXPECT_FALSE(toDouble(text)) << text;
}

TEST(Url, FindsTheRealHostAndDecodesParameters)
{
    const auto url =
        Url::parse("HTTPS://good.example@Evil.example:8/a b?xasin=1&asin=" + percentEncode("é &=") + "#top");
    ASSERT_TRUE(url);
    EXPECT_TRUE(url->isWeb());
    // What precedes the @ is user information, so the host is the name after it, in lower case.
    EXPECT_EQ(url->host, "evil.example");
    EXPECT_EQ(url->port, 8);
    EXPECT_EQ(url->path, "/a%20b");
    // xasin comes first and ends in the same letters, so a parameter's name has to match as a
    // whole.
    EXPECT_EQ(url->parameter("asin"), "é &=");
    EXPECT_FALSE(Url::parse("page.html"));
    EXPECT_FALSE(Url::parse("file:///etc/passwd")->isWeb());
}

} // namespace
} // namespace platform
