// Tests of the browser opener's scheme allow-list and the desktop opener's argument list.
#include "platform/device/BrowserOpener.h"
#include "platform/device/RecordingBrowserOpener.h"
#include "platform/device/XdgBrowserOpener.h"
#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(BrowserOpenerTest, OnlyAllowedSchemesAreOpened)
{
    struct Row {
        std::string url;
        bool opened;
    };
    // The scheme is compared without regard to case and needs "//" and a host after it. Spaces and
    // line breaks refuse the whole address, even behind an allowed scheme.
    const Row rows[] = {
        {"http://example.com", true},
        {"https://example.com/cashier?user=1&x=%20y", true},
        {"HTTPS://EXAMPLE.COM/", true},
        {"mysite://table/open?id=5", true},
        {"MySite://table", true},
        {"javascript:alert(1)", false},
        {"JavaScript:alert(document.cookie)", false},
        {"file:///etc/passwd", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"data:text/html;base64,PHNjcmlwdD4=", false},
        {"vbscript:msgbox", false},
        {"ftp://example.com/file", false},
        {"http:no-host", false},
        {"https://", false},
        {"example.com/no-scheme", false},
        {"//example.com/relative", false},
        {"", false},
        {" https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\nline", false},
    };
    RecordingBrowserOpener opener;
    // Only the web schemes are allowed from the start, so the two "mysite" rows depend on this
    // call.
    ASSERT_TRUE(opener.allowScheme("mysite"));
    for (const Row& row : rows) {
        // A new capture for each row, so the warning of an earlier refusal can't satisfy a later
        // one. The list of opened addresses is cleared for the same reason.
        log::LogCapture capture;
        opener.clear();
        EXPECT_EQ(opener.open(row.url), row.opened) << row.url;
        EXPECT_EQ(opener.openedUrls().size(), row.opened ? 1u : 0u) << row.url;
        if (!row.opened) {
            EXPECT_TRUE(capture.contains(log::Level::Warn, "refused")) << row.url;
        }
    }
}

TEST(BrowserOpenerTest, SchemesThatRunScriptOrReachLocalFilesCannotBeAllowed)
{
    RecordingBrowserOpener opener;
    log::LogCapture capture;
    // The first five are refused in any spelling. The others are no valid scheme names: one is
    // empty, one starts with a digit and one contains a space.
    for (const char* scheme : {"javascript", "JAVASCRIPT", "vbscript", "data", "file", "", "1abc", "a b"})
        EXPECT_FALSE(opener.allowScheme(scheme)) << scheme;
    EXPECT_FALSE(opener.open("javascript:alert(1)"));
    // None of the refused names may have slipped into the set, which still holds just the two
    // defaults.
    EXPECT_EQ(opener.allowedSchemes(), (std::set<std::string>{"http", "https"}));

    // Plus, minus, dot and digits are valid after the first letter, and the address below matches
    // in lower case.
    ASSERT_TRUE(opener.allowScheme("Site-App+1.x"));
    EXPECT_TRUE(opener.isAllowed("site-app+1.x://home"));
    // Goes back to the defaults and so drops the scheme added above.
    opener.resetAllowedSchemes();
    EXPECT_FALSE(opener.isAllowed("site-app+1.x://home"));
}

TEST(BrowserOpenerTest, AFailedLaunchReportsFalse)
{
    RecordingBrowserOpener opener;
    // The address itself passes the scheme check, so the false result and the error entry come
    // from the launch. A refusal is logged as a warning instead.
    opener.setLaunchSucceeds(false);
    log::LogCapture capture;
    EXPECT_FALSE(opener.open("https://example.com"));
    EXPECT_TRUE(capture.contains(log::Level::Error, "could not open"));
}

TEST(BrowserOpenerTest, DesktopOpenerPassesTheAddressAsOneArgument)
{
    const std::string url = "https://example.com/?a=1;rm%20-rf&b=$(id)`x`";
    // The characters that a shell would act on stay as they are, with no quoting: the address is
    // one element of an argument list, not part of a command line.
    EXPECT_EQ(XdgBrowserOpener::arguments(url), (std::vector<std::string>{"xdg-open", url}));
}

TEST(BrowserOpenerTest, EngineOpenerIsReplacedForAScopeAndComesBack)
{
    Engine engine;
    // The address is kept to show below that the very same object returns, not a new one of the
    // same kind.
    BrowserOpener* desktop = &engine.services().browser();
    {
        // While this object lives, the engine hands out the recording opener; its destructor at
        // the end of the block puts the former one back.
        ScopedService<BrowserOpener, RecordingBrowserOpener> recorder(engine.services());
        EXPECT_TRUE(engine.services().browser().open("https://example.com/help"));
        EXPECT_EQ(recorder->openedUrls(), std::vector<std::string>{"https://example.com/help"});
    }
    EXPECT_EQ(&engine.services().browser(), desktop);
}

} // namespace
} // namespace engine
