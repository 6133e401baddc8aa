// Tests of URL and HTML coding, base64, the login credential and the address rule.
#include "platform/net/Base64.h"
#include "platform/net/HtmlEntities.h"
#include "platform/net/LoginCredential.h"
#include "platform/net/Sha256.h"
#include "platform/net/UrlCoding.h"
#include "platform/net/UrlPolicy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(UrlCodingTest, PercentEncodingKeepsOnlyUnreservedCharacters)
{
    EXPECT_EQ(url::percentEncode("aZ09-._~"), "aZ09-._~");
    EXPECT_EQ(url::percentEncode("a b&c=d/e?f#g+h%"), "a%20b%26c%3Dd%2Fe%3Ff%23g%2Bh%25");
    EXPECT_EQ(url::percentEncode("\xC3\xA9"), "%C3%A9");
    EXPECT_EQ(url::percentEncode("{\"k\":1}"), "%7B%22k%22%3A1%7D");
}

TEST(UrlCodingTest, FormEncodingWritesSpaceAsPlus)
{
    EXPECT_EQ(url::formEncode("john doe+x@mail.com"), "john+doe%2Bx%40mail.com");
    EXPECT_EQ(url::formEncode("http://h/a?b=1&c"), "http%3A%2F%2Fh%2Fa%3Fb%3D1%26c");
    EXPECT_EQ(url::formEncode("a*-._~"), "a*-._%7E");
}

TEST(UrlCodingTest, DecodingKeepsBrokenEscapesAsTheyStand)
{
    EXPECT_EQ(url::percentDecode("a%20b%zz%4"), "a b%zz%4");
    EXPECT_EQ(url::percentDecode("%"), "%");
    EXPECT_EQ(url::percentDecode("a+b"), "a+b");
    EXPECT_EQ(url::percentDecode("a+b", true), "a b");
    EXPECT_EQ(url::percentDecode(url::percentEncode("x\n\xE2\x80\xA8y")), "x\n\xE2\x80\xA8y");
}

TEST(UrlCodingTest, QueryPairsKeepOrderAndFirstValueWins)
{
    auto pairs = url::parseQuery("?b=2&a=x%20y&&flag&a=second&c=1+1");
    ASSERT_EQ(pairs.size(), 5u);
    EXPECT_EQ(pairs[0], (std::pair<std::string, std::string>("b", "2")));
    EXPECT_EQ(pairs[1], (std::pair<std::string, std::string>("a", "x y")));
    EXPECT_EQ(pairs[2], (std::pair<std::string, std::string>("flag", "")));
    EXPECT_EQ(pairs[4], (std::pair<std::string, std::string>("c", "1 1")));
    auto arguments = url::queryArguments("a=first&a=second");
    EXPECT_EQ(arguments.at("a"), "first");
    EXPECT_TRUE(url::parseQuery("").empty());
}

TEST(HtmlEntitiesTest, EncodeThenDecodeGivesTheTextBack)
{
    std::string packet = R"({"note":"<b>Tom & 'Jerry'</b>","x":"a&amp;b"})";
    std::string encoded = html::encode(packet);
    EXPECT_EQ(encoded.find_first_of("<>\"'"), std::string::npos);
    EXPECT_EQ(html::decode(encoded), packet);
}

TEST(HtmlEntitiesTest, EncodingReplacesEachReferencedCharacterWhereverItStands)
{
    const auto byCharacter = [](std::string_view text) {
        std::string out;
        for (const char character : text) {
            switch (character) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += character;
            }
        }
        return out;
    };
    // Texts of every length up to a few of the encoder's blocks with one character to replace
    // at each position, runs of them, a text of nothing else that outgrows the first room, and
    // bytes of every kind around them.
    const std::string pattern("a{\"\0\xFF:\xC3\xA9 9", 10);
    std::vector<std::string> texts;
    for (std::size_t length = 0; length <= 70; ++length) {
        std::string plain;
        for (std::size_t at = 0; at < length; ++at) {
            plain += pattern[at % pattern.size()] == '"' ? 'q' : pattern[at % pattern.size()];
        }
        texts.push_back(plain);
        for (std::size_t at = 0; at < length; ++at) {
            std::string one = plain;
            one[at] = "&<>\"'"[at % 5];
            texts.push_back(one);
        }
        texts.push_back(std::string(length, '\'') + plain);
    }
    texts.push_back(std::string(500, '"'));
    std::string reused(700, 'z');
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const std::string expected = byCharacter(text);
        EXPECT_EQ(html::encode(text), expected);
        html::encodeInto(text, reused);
        EXPECT_EQ(reused, expected);
        EXPECT_EQ(html::decode(expected), text);
    }
}

TEST(HtmlEntitiesTest, DecodesNamedAndNumericReferences)
{
    struct Case {
        const char* input;
        const char* expected;
    } cases[] = {
        {"&lt;&gt;&amp;&quot;&apos;&#39;", "<>&\"''"},
        {"&eacute;&nbsp;&euro;", "\xC3\xA9\xC2\xA0\xE2\x82\xAC"},
        {"&#65;&#x42;&#X43;&#x1F600;", "ABC\xF0\x9F\x98\x80"},
        {"&#0;&#xD800;&#x110000;&#99999999999;", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        // Unknown names, missing semicolons and lone ampersands stay.
        {"&unknown; &amp &#; &#x; & done", "&unknown; &amp &#; &#x; & done"},
        {"&&lt;", "&<"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(html::decode(c.input), c.expected) << c.input;
    }
    // The ";" must stand within 32 characters after the "&".
    const std::string longest = "&#" + std::string(28, '0') + "65;";
    EXPECT_EQ(html::decode(longest), "A");
    const std::string tooLong = "&#" + std::string(29, '0') + "65;";
    EXPECT_EQ(html::decode(tooLong), tooLong);
}

TEST(HtmlEntitiesTest, TheReferencesOfEncodingDecodeWhereverTheyStand)
{
    // Each reference at the start, in the middle and at the very end, and cut short there.
    for (const char* reference : {"&quot;", "&amp;", "&lt;", "&gt;", "&#39;", "&apos;"}) {
        const std::string character = html::decode(reference);
        ASSERT_EQ(character.size(), 1U) << reference;
        for (const std::string& around : {std::string(""), std::string("x"), std::string("seven b")}) {
            EXPECT_EQ(html::decode(reference + around + reference + around), character + around + character + around);
            const std::string cut(reference, std::string_view(reference).size() - 1);
            EXPECT_EQ(html::decode(around + cut), around + cut);
        }
    }
    // Decoding into a text reuses it; what stood there before is gone.
    std::string out = "an earlier, longer decoded text";
    html::decodeInto("&lt;b&gt;", out);
    EXPECT_EQ(out, "<b>");
}

TEST(HtmlEntitiesTest, AmpersandsWithoutTheirSemicolonAreDecodedInOnePass)
{
    // A page message of nothing but "&" once made every "&" search the rest of the text.
    const std::string ampersands(4 << 20, '&');
    EXPECT_EQ(html::decode(ampersands + "amp;"), ampersands);
    EXPECT_EQ(html::decode(ampersands + "x;"), ampersands + "x;");
}

TEST(Base64Test, RoundTripsAndRefusesBrokenText)
{
    for (std::string bytes : {std::string(), std::string("a"), std::string("ab"), std::string("abc"), std::string("\0\xFF\x10", 3)}) {
        std::optional<std::string> decoded = base64::decode(base64::encode(bytes));
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(*decoded, bytes);
    }
    EXPECT_EQ(base64::encode("demo:x"), "ZGVtbzp4");
    for (const char* broken : {"abc", "ab=c", "a===", "ab*d", "=abc"}) {
        EXPECT_FALSE(base64::decode(broken).has_value()) << broken;
    }
}

TEST(LoginCredentialTest, CarriesTheDigestNeverThePassword)
{
    LoginCredential credential = LoginCredential::fromPassword("alice", "s3cret:pw");
    EXPECT_EQ(credential.passwordDigest, sha256Hex("s3cret:pw"));
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    std::string encoded = credential.encoded();
    EXPECT_EQ(*base64::decode(encoded), "alice:" + sha256Hex("s3cret:pw"));
    EXPECT_EQ(base64::decode(encoded)->find("s3cret"), std::string::npos);

    std::optional<LoginCredential> read = LoginCredential::decode(LoginCredential::fromPassword("a:b", "pw").encoded());
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->identifier, "a:b");
    EXPECT_EQ(read->passwordDigest, sha256Hex("pw"));
    EXPECT_FALSE(LoginCredential::decode("!!!").has_value());
    EXPECT_FALSE(LoginCredential::decode(base64::encode("nocolon")).has_value());
}

TEST(UrlPolicyTest, PlainTextOnlyOnLoopback)
{
    struct Case {
        const char* url;
        bool web;
        bool socket;
    } cases[] = {
        {"https://api.example.com/x", true, false},
        {"http://api.example.com/x", false, false},
        {"http://127.0.0.1:8080/x", true, false},
        {"http://127.10.20.30/", true, false},
        {"http://localhost:1/", true, false},
        {"http://LOCALHOST/", true, false},
        {"http://[::1]:80/", true, false},
        {"http://128.0.0.1/", false, false},
        {"http://localhost.example.com/", false, false},
        {"http://127.0.0.1.example.com/", false, false},
        {"wss://gs.example.com/socket", false, true},
        {"ws://gs.example.com/socket", false, false},
        {"ws://127.0.0.1:9000/gs", false, true},
        {"ftp://127.0.0.1/", false, false},
        {"file:///etc/passwd", false, false},
        {"javascript:alert(1)", false, false},
        {"https://", false, false},
        {"not a url", false, false},
        {"https://h:99999/", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UrlPolicy::isAllowedWebUrl(c.url), c.web) << c.url;
        EXPECT_EQ(UrlPolicy::isAllowedSocketUrl(c.url), c.socket) << c.url;
    }
    std::string reason;
    EXPECT_FALSE(UrlPolicy::isAllowedWebUrl("http://example.com/", &reason));
    EXPECT_NE(reason.find("loopback"), std::string::npos);
}

TEST(UrlPolicyTest, OriginsFillDefaultPortsAndIgnoreCase)
{
    EXPECT_EQ(UrlPolicy::originOf("HTTPS://Example.COM/a"), UrlPolicy::originOf("https://example.com:443/b?c"));
    EXPECT_NE(UrlPolicy::originOf("https://example.com/"), UrlPolicy::originOf("https://example.com:8443/"));
    EXPECT_NE(UrlPolicy::originOf("http://example.com/"), UrlPolicy::originOf("https://example.com/"));
    EXPECT_EQ(UrlPolicy::originOf("ws://127.0.0.1/")->port, 80);
}

} // namespace
} // namespace engine
