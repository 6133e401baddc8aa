// Tests of the SQLite key-value store: durability, defaults, hostile texts and broken files.
#include "platform/files/AppFolder.h"
#include "platform/log/LogCapture.h"
#include "platform/store/KeyValueStore.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;
using testsupport::ScratchFolder;

// Runs the store on a settings.db in a scratch folder that each test gets anew with its fixture.
// Most tests write inside a block, so the store is closed at its end, and then open the file
// again, which proves that the values came from disk and not from memory. Others damage the file
// or read its raw bytes between two openings.
class KeyValueStoreTest : public ::testing::Test {
protected:
    fs::path file() const { return scratch / "settings.db"; }

    ScratchFolder scratch;
};

TEST_F(KeyValueStoreTest, ValuesSurviveReopening)
{
    {
        KeyValueStore store;
        ASSERT_TRUE(store.open(file()));
        EXPECT_TRUE(store.set("lobby.filter", "holdem"));
        EXPECT_TRUE(store.set("dontShowMe", "1"));
        // A second write to a key replaces the first, so the reopened store must give "omaha".
        EXPECT_TRUE(store.set("lobby.filter", "omaha"));
        EXPECT_TRUE(store.remove("dontShowMe"));
    }
    KeyValueStore reopened;
    ASSERT_TRUE(reopened.open(file()));
    EXPECT_EQ(reopened.get("lobby.filter"), "omaha");
    EXPECT_FALSE(reopened.has("dontShowMe"));
}

TEST_F(KeyValueStoreTest, MissingKeysGiveTheDefaultAndRemovingThemSucceeds)
{
    KeyValueStore store;
    ASSERT_TRUE(store.open(file()));
    EXPECT_EQ(store.get("absent"), "");
    EXPECT_EQ(store.get("absent", "fallback"), "fallback");
    EXPECT_FALSE(store.has("absent"));
    // Removal promises that the key is gone afterwards, so an absent key counts as success.
    EXPECT_TRUE(store.remove("absent"));
    EXPECT_TRUE(store.deleteKey("absent"));

    // An empty value is a value, not a missing key.
    ASSERT_TRUE(store.set("empty", ""));
    EXPECT_TRUE(store.has("empty"));
    EXPECT_EQ(store.get("empty", "fallback"), "");
}

TEST_F(KeyValueStoreTest, QuotesAndSqlTextAreStoredVerbatim)
{
    // Keys and values hold quotes, statement ends and placeholder marks, which would break or
    // change a statement if they were pasted into its text. The last value has a zero byte inside
    // and needs its length of 12 spelled out, or it would end at "before".
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"it's", "value with 'single' quotes"},
        {"\"double\"", "\"quoted\""},
        {"'; DROP TABLE entries; --", "'); DELETE FROM entries; --"},
        {"key\nwith\nlines", "tab\tand\r\nbreaks"},
        {"?1", "%s %d ?2 :name @x $y"},
        {"Ünïcødé ключ", "値"},
        {"nul", std::string("before\0after", 12)},
    };
    {
        KeyValueStore store;
        ASSERT_TRUE(store.open(file()));
        for (const auto& [key, value] : rows)
            ASSERT_TRUE(store.set(key, value)) << key;
    }
    KeyValueStore reopened;
    ASSERT_TRUE(reopened.open(file()));
    for (const auto& [key, value] : rows)
        EXPECT_EQ(reopened.get(key, "missing"), value) << key;
    // "it" is what would be left of "it's" if the key were cut at its quote.
    EXPECT_FALSE(reopened.has("it"));
}

// The child writes and ends without closing the database, as a crash would; both writes,
// each its own committed transaction, must be there for the next run.
TEST_F(KeyValueStoreTest, WritesSurviveAProcessThatEndsWithoutClosing)
{
    const pid_t child = ::fork();
    // A failed fork gives a negative number and must stop the test before the branch below, which
    // would take it for the parent.
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The store is made with new and never deleted, so its destructor cannot close the
        // database. Leaving through _exit also skips exit handlers and keeps the child from
        // running on into the remaining tests.
        auto* store = new KeyValueStore;
        // The chain stops at the first failure, so the exit status is 0 only if opening and both
        // writes succeeded.
        const bool written = store->open(file()) && store->set("first", "1") && store->set("second", "2");
        ::_exit(written ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // WEXITSTATUS has a meaning only for a child that exited normally, so this is checked before
    // the status is read.
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    KeyValueStore store;
    ASSERT_TRUE(store.open(file()));
    EXPECT_EQ(store.get("first"), "1");
    EXPECT_EQ(store.get("second"), "2");
}

// A damaged or foreign file is kept for the user under another name and the store starts afresh,
// so settings are saved again from this run on.
TEST_F(KeyValueStoreTest, AFileThatIsNoDatabaseIsKeptAsideAndAFreshStoreStarts)
{
    std::string damaged;
    {
        KeyValueStore store;
        ASSERT_TRUE(store.open(file()));
        ASSERT_TRUE(store.set("lobby.filter", "holdem"));
    }
    {
        std::ifstream in(file(), std::ios::binary);
        std::ostringstream contents;
        contents << in.rdbuf();
        damaged = contents.str();
    }
    // The header's first bytes overwritten, as a torn write or another program would leave it.
    ASSERT_GT(damaged.size(), 100U);
    // The new text has exactly 16 characters, like SQLite's identifying string that it covers, so
    // the other bytes keep their places and just the header is wrong.
    damaged.replace(0, 16, "not a database!!");
    // The temporary stream is closed at the end of the statement, so the damaged bytes are in the
    // file before the store opens it.
    std::ofstream(file(), std::ios::binary | std::ios::trunc) << damaged;
    // An earlier damaged file stays where it was.
    std::ofstream(scratch / "settings.db.damaged", std::ios::binary) << "older";

    log::LogCapture capture;
    {
        KeyValueStore store;
        ASSERT_TRUE(store.open(file()));
        EXPECT_TRUE(store.isOpen());
        EXPECT_EQ(store.get("lobby.filter", "none"), "none");
        EXPECT_TRUE(store.set("lobby.filter", "omaha"));
    }
    // The plain name is already taken by the older file, so the copy gets the suffix -2 and
    // neither overwrites the other.
    EXPECT_TRUE(capture.contains(log::Level::Warn, "was not a database; kept it as settings.db.damaged-2"));

    std::ostringstream kept;
    kept << std::ifstream(scratch / "settings.db.damaged-2", std::ios::binary).rdbuf();
    // The file set aside must match byte for byte, as it may be the user's last copy of the
    // settings.
    EXPECT_EQ(kept.str(), damaged);
    std::ostringstream older;
    older << std::ifstream(scratch / "settings.db.damaged", std::ios::binary).rdbuf();
    EXPECT_EQ(older.str(), "older");

    KeyValueStore reopened;
    ASSERT_TRUE(reopened.open(file()));
    EXPECT_EQ(reopened.get("lobby.filter"), "omaha");
}

TEST_F(KeyValueStoreTest, AForeignFileUnderTheNameIsKeptAsideToo)
{
    const std::string garbage(4096, 'x');
    std::ofstream(file(), std::ios::binary) << garbage;

    log::LogCapture capture;
    KeyValueStore store;
    ASSERT_TRUE(store.open(file()));
    EXPECT_TRUE(store.set("any", "value"));
    EXPECT_EQ(store.get("any"), "value");
    // No earlier damaged file exists in this test, so the name carries no number.
    EXPECT_TRUE(capture.contains(log::Level::Warn, "kept it as settings.db.damaged and started a fresh store"));
    std::ostringstream contents;
    contents << std::ifstream(scratch / "settings.db.damaged", std::ios::binary).rdbuf();
    EXPECT_EQ(contents.str(), garbage);
}

// A removed value's bytes are overwritten in the file, not only unlinked from the tree.
TEST_F(KeyValueStoreTest, RemovedValuesLeaveNoBytesInTheFile)
{
    const std::string secret = "remembered-value-7f3a9c51";
    {
        KeyValueStore store;
        ASSERT_TRUE(store.open(file()));
        ASSERT_TRUE(store.set("kept", "other"));
        ASSERT_TRUE(store.set("removed", secret));
    }
    const auto fileHolds = [this](const std::string& text) {
        std::ostringstream contents;
        contents << std::ifstream(file(), std::ios::binary).rdbuf();
        return contents.str().find(text) != std::string::npos;
    };
    // This shows that a stored value can be found as plain bytes. Without it, the check after the
    // removal could pass simply because the text never appeared in that form.
    ASSERT_TRUE(fileHolds(secret));
    {
        KeyValueStore store;
        ASSERT_TRUE(store.open(file()));
        // The block closes the store before the file is read again, so the removal has reached the
        // disk by then.
        ASSERT_TRUE(store.remove("removed"));
    }
    EXPECT_FALSE(fileHolds(secret));
    // Overwriting must stop at the removed value and leave its neighbour intact.
    EXPECT_TRUE(fileHolds("other"));
}

TEST_F(KeyValueStoreTest, AnUnopenableLocationFailsCleanly)
{
    // A directory stands where the file should be, so there is nothing that SQLite could open.
    fs::create_directories(file());
    log::LogCapture capture;
    KeyValueStore store;
    EXPECT_FALSE(store.open(file()));
    // A store that failed to open stays usable without a crash: reads give the default and a
    // removal reports failure.
    EXPECT_EQ(store.get("any", "default"), "default");
    EXPECT_FALSE(store.remove("any"));
}

TEST_F(KeyValueStoreTest, DefaultFileLivesInTheApplicationFolder)
{
    const AppFolder folder(scratch / "app");
    {
        KeyValueStore store;
        ASSERT_TRUE(store.openDefault(folder));
        EXPECT_EQ(store.file(), scratch / "app" / "settings.db");
        ASSERT_TRUE(store.set("k", "v"));
    }
    // The test never creates the "app" folder itself; it must be there once the store has been
    // opened.
    EXPECT_TRUE(fs::exists(scratch / "app" / "settings.db"));
}

} // namespace
} // namespace engine
