// The page's protocol: requests read as JSON.stringify writes them and
// nothing else, runs answered as tavrix-cli prints them, items fetched by
// serial, and a field that refuses what it cannot keep.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shell/HelpPage.h"
#include "shell/PageProtocol.h"

using namespace tavrix;

namespace {

using Fields = std::map<std::string, std::string>;

struct RequestCase {
    const char* Name;
    std::string Request;
    std::optional<Fields> Read;
};

TEST(PageProtocol, ReadsRequestsAsJsonWritesThem) {
    const RequestCase cases[] = {
        {"empty object", "{}", Fields{}},
        {"spaces around", " \t\r\n{ \"op\" : \"texts\" }\n", Fields{{"op", "texts"}}},
        {"plain escapes", R"({"a":"\"\\\/\b\f\n\r\t"})", Fields{{"a", "\"\\/\b\f\n\r\t"}}},
        {"\\u of each case", R"({"a":"\u0041\u00e9\u042F"})", Fields{{"a", "AéЯ"}}},
        {"surrogate pair", R"({"a":"\ud83d\ude00"})", Fields{{"a", "\U0001F600"}}},
        {"lone high surrogate", R"({"a":"\ud800x"})", Fields{{"a", "\uFFFDx"}}},
        {"lone low surrogate", R"({"a":"\udc00"})", Fields{{"a", "\uFFFD"}}},
        {"high surrogate then no low one", R"({"a":"\ud800\u0041"})", Fields{{"a", "\uFFFDA"}}},
        {"NUL inside a value", R"({"a":"1\u00002"})",
         Fields{{"a", std::string("1\0"
                                  "2",
                                  3)}}},
        {"empty text", "", std::nullopt},
        {"a list", "[]", std::nullopt},
        {"unclosed object", R"({"op":"run")", std::nullopt},
        {"unclosed string", R"({"op":"run)", std::nullopt},
        {"number value", R"({"op":1})", std::nullopt},
        {"unknown escape", R"({"a":"\x41"})", std::nullopt},
        {"short \\u", R"({"a":"\u12"})", std::nullopt},
        {"\\u with no hex digit", R"({"a":"\u12G4"})", std::nullopt},
        {"trailing comma", R"({"a":"1",})", std::nullopt},
        {"text after the object", R"({"op":"texts"} {"op":"clear"})", std::nullopt},
    };
    for (const RequestCase& c : cases)
        EXPECT_EQ(ReadPageRequest(c.Request), c.Read) << c.Name;
}

std::string RunRequest(const std::string& command, const std::string& entry, const std::string& extra = "") {
    return R"({"op":"run","command":")" + command + R"(","mode":"fractions","radix":".","entry":")" + entry + "\"" +
           extra + "}";
}

TEST(PageProtocol, RefusesWhatIsNoRequest) {
    PageSession session;
    EXPECT_EQ(session.Respond("{\"op\":"), R"({"error":"bad request"})");
    EXPECT_EQ(session.Respond(R"({"op":"format"})"), R"({"error":"unknown op"})");
    EXPECT_EQ(session.Respond(RunRequest("rm", "1")), R"({"error":"unknown command"})");
}

TEST(PageProtocol, RunsAnswerAsTavrixCliAndItemsComeBySerial) {
    PageSession session;
    const std::string direct = session.Respond(RunRequest("det", R"(1,2\n3,4)"));
    EXPECT_EQ(direct.rfind(R"({"version":)", 0), 0u) << direct;
    // The weight: the block's four entries and the five numbers of its formula.
    EXPECT_NE(direct.find(R"("command":"det","mode":"fractions","replaced":false,"weight":9,"heading":{)"),
              std::string::npos)
        << direct;
    EXPECT_NE(direct.find(R"("text":"\n1 , 2 , \n3 , 4 , \n\n = 1*4-3*2 = -2\n","error":null})"), std::string::npos)
        << direct;

    // The same run once more, its items left for later: the second run's serial in their place.
    const std::string later = session.Respond(RunRequest("det", R"(1,2\n3,4)", R"(,"items":"later")"));
    const std::size_t items = direct.find(R"("items":)");
    const std::size_t text = direct.find(R"(],"text":)") + 1; // the run's text, after the items' list
    EXPECT_EQ(later, direct.substr(0, items) + R"("items":2)" + direct.substr(text));
    const std::string fetched = session.Respond(R"({"op":"items","run":"2"})");
    EXPECT_NE(fetched.find(direct.substr(items, text - items)), std::string::npos) << fetched;

    // A run the field never held, or no longer holds, has no items.
    const std::string none = session.Respond(R"({"op":"items","run":"7"})");
    EXPECT_NE(none.find(R"("items":[],)"), std::string::npos) << none;
    EXPECT_EQ(session.Respond(R"({"op":"clear"})"), "{}");
    EXPECT_EQ(session.Respond(R"({"op":"items","run":"2"})"), none);
}

TEST(PageProtocol, ALongRunComesInOutlineAndItsItemsAFewAtATime) {
    PageSession session;
    // A determinant's block, then its formula line: Δ = 1·4 − 3·2 = −2.
    const std::string whole = session.Respond(RunRequest("det", R"(1,2\n3,4)"));
    const std::size_t items = whole.find(R"("items":[)") + 8;
    const std::size_t formula = whole.find(R"(,{"type":"formula")", items);
    const std::size_t text = whole.find(R"(],"text":)", items);
    const std::string block = whole.substr(items + 1, formula - items - 1);
    const std::string line = whole.substr(formula + 1, text - formula - 1);

    EXPECT_EQ(session.Respond(R"({"op":"outline","run":"1"})"),
              R"({"items":[{"type":"block","heading":"","rows":2,"columns":2,"bar":0,"numbers":"fractions",)"
              R"("determinant":true,"result":false,"chain":0},{"type":"formula"}]})");
    // Items from the first asked for to the one before the last, cut to those the run has.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"("from":"0","to":"1")", block},
        {R"("from":"1","to":"2")", line},
        {R"("from":"0","to":"9")", block + ',' + line},
        {R"("from":"1","to":"0")", ""},
        {R"("from":"5","to":"9")", ""},
        {R"("from":"1","to":"999999999")", line},
    };
    for (const auto& [range, expected] : cases)
        EXPECT_EQ(session.Respond(R"({"op":"items","run":"1",)" + range + "}"), R"({"items":[)" + expected + "]}")
            << range;
    EXPECT_EQ(session.Respond(R"({"op":"items","run":"7","from":"0","to":"9"})"), R"({"items":[]})");
    EXPECT_EQ(session.Respond(R"({"op":"outline","run":"7"})"), R"({"items":[]})");
    for (const char* range :
         {R"("from":"-1","to":"2")", R"("from":"0")", R"("from":"1e3","to":"2")", R"("from":"0","to":"1234567890")"})
        EXPECT_EQ(session.Respond(R"({"op":"items","run":"1",)" + std::string(range) + "}"),
                  R"({"error":"bad request"})")
            << range;
}

TEST(PageProtocol, AFieldThatCannotKeepARunRefusesItAndSaysWhenItIsNearlyFull) {
    // Each run of det on this entry appends 36 bytes of text: two fit in 80,
    // and fill more than three quarters of it.
    PageSession session(80);
    const std::string run = RunRequest("det", R"(1,2\n3,4)");
    const std::string quiet = R"({"warning":null})";
    const std::string warning = std::string(R"({"warning":")") + std::string(PageFieldNearlyFullText) + "\"}";
    EXPECT_NE(session.Respond(run).find(R"("error":null)"), std::string::npos);
    EXPECT_EQ(session.Respond(R"({"op":"field"})"), quiet);
    EXPECT_NE(session.Respond(run).find(R"("error":null)"), std::string::npos);
    EXPECT_EQ(session.Respond(R"({"op":"field"})"), warning);

    const std::string refused = session.Respond(run);
    EXPECT_NE(refused.find(R"("items":[],"text":"","error":")" + std::string(MsgPageFieldFull) + ".\"}"),
              std::string::npos)
        << refused;
    // Nothing of the refused run is kept: the items of the next serial are none.
    EXPECT_EQ(session.Respond(R"({"op":"items","run":"3"})"), session.Respond(R"({"op":"items","run":"9"})"));
    EXPECT_NE(session.Respond(R"({"op":"items","run":"2"})"), session.Respond(R"({"op":"items","run":"9"})"));
    EXPECT_EQ(session.Respond(R"({"op":"clear"})"), "{}");
    EXPECT_EQ(session.Respond(R"({"op":"field"})"), quiet);
    EXPECT_NE(session.Respond(run).find(R"("error":null)"), std::string::npos);
}

// The help page, 12 KB of the start's texts, comes only when asked for.
TEST(PageProtocol, TheHelpPageComesByItself) {
    PageSession session;
    const std::string texts = session.Respond(R"({"op":"texts"})");
    EXPECT_EQ(texts.find(R"("help":")"), std::string::npos);
    EXPECT_LT(texts.size(), HelpHtml().size());
    const std::string help = session.Respond(R"({"op":"help"})");
    ASSERT_TRUE(help.starts_with(R"({"help":"<)")) << help.substr(0, 40);
    EXPECT_GT(help.size(), HelpHtml().size());
    EXPECT_NE(help.find("Векторы и геометрия"), std::string::npos);
}

} // namespace
