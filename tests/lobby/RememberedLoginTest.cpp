// The remembered login: the choice and identifier in the settings store, the password in the
// secure store, and the move of a password an earlier version kept in the clear.
#include "lobby/RememberedLogin.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/ScopedSettingsStore.h"

#include <gtest/gtest.h>

namespace {

// Checks where a login ends up by looking into both stores directly and by reading it back through
// RememberedLogin. The choice and the identifier belong in the settings store, the password in the
// secure store. A plain password found in the settings is removed by the next read, whatever
// becomes of it. The secure store can be switched off, which stands for a device without one.
class RememberedLoginTest : public testsupport::EngineFixture {
protected:
    // Builds a new object for each call, so nothing can be carried over in memory; what read()
    // returns comes from the stores.
    RememberedLogin login() { return RememberedLogin(stores.settings(), stores.secrets()); }

    // Takes its services from the base fixture's engine, which is constructed before this member.
    testsupport::ScopedSettingsStore stores{engine.services()};
};

TEST_F(RememberedLoginTest, RememberingKeepsTheSecretOutOfThePlainStoreAndForgettingDeletesBoth)
{
    EXPECT_FALSE(login().read().hasChoice);

    login().storeLogin(true, "alice", "s3cret");
    EXPECT_EQ(stores.settings().get("isRememberPassword"), "True");
    EXPECT_EQ(stores.settings().get("keyScriptId"), "alice");
    EXPECT_FALSE(stores.settings().has("keyScriptPw"));
    EXPECT_EQ(stores.secrets().get("keyScriptPw").value_or(""), "s3cret");
    // value_or turns a missing value into a failed comparison instead of reading an empty
    // optional.
    RememberedLogin::Stored stored = login().read();
    EXPECT_TRUE(stored.remember);
    EXPECT_EQ(stored.id.value_or(""), "alice");
    EXPECT_EQ(stored.password.value_or(""), "s3cret");

    // The toggle alone leaves what is stored.
    login().storeChoice(false);
    EXPECT_EQ(stores.settings().get("isRememberPassword"), "False");
    EXPECT_EQ(stores.settings().get("keyScriptId"), "alice");
    // The identifier is still stored, but read() holds it back while the choice is off.
    EXPECT_FALSE(login().read().id.has_value());

    // Storing a login with the choice off is what deletes the identifier and the password.
    login().storeLogin(false, "alice", "s3cret");
    EXPECT_FALSE(stores.settings().has("keyScriptId"));
    EXPECT_FALSE(stores.secrets().get("keyScriptPw").has_value());
}

TEST_F(RememberedLoginTest, APlainPasswordOfAnEarlierVersionMovesIntoTheSecureStoreOnFirstRead)
{
    stores.settings().set("isRememberPassword", "True");
    stores.settings().set("keyScriptId", "alice");
    stores.settings().set("keyScriptPw", "old-secret");

    RememberedLogin::Stored stored = login().read();
    EXPECT_EQ(stored.password.value_or(""), "old-secret");
    EXPECT_FALSE(stores.settings().has("keyScriptPw"));
    EXPECT_EQ(stores.secrets().get("keyScriptPw").value_or(""), "old-secret");
    // The plain copy is gone by now, so this second read has to find the password in the secure
    // store.
    EXPECT_EQ(login().read().password.value_or(""), "old-secret");
}

TEST_F(RememberedLoginTest, APlainPasswordIsNeverLeftInTheClear)
{
    struct Case {
        const char* name;
        bool secureStore;
        bool remember;
        // Password put into the secure store before the read; null for none.
        const char* securedBefore;
        // Password that read() should return; null for none.
        const char* password;
        // What the secure store should hold afterwards; null for nothing.
        const char* secured;
    };
    const Case cases[] = {
        // Without a secure store it is used for this read and forgotten.
        {"no secure store", false, true, nullptr, "old-secret", nullptr},
        // A secure password is newer than the plain one.
        {"secure one newer", true, true, "new-secret", "new-secret", "new-secret"},
        // Remember-me off: nothing to keep.
        {"not remembered", true, false, nullptr, nullptr, nullptr},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        // The case before may have switched the store off, so it is switched on to clear it and to
        // plant a password. The state the case asks for is set after that.
        stores.secrets().setAvailable(true);
        stores.secrets().remove("keyScriptPw");
        if (entry.securedBefore != nullptr) {
            stores.secrets().set("keyScriptPw", entry.securedBefore);
        }
        stores.secrets().setAvailable(entry.secureStore);
        stores.settings().set("isRememberPassword", entry.remember ? "True" : "False");
        stores.settings().set("keyScriptId", "alice");
        stores.settings().set("keyScriptPw", "old-secret");

        const RememberedLogin::Stored stored = login().read();
        EXPECT_FALSE(stores.settings().has("keyScriptPw"));
        EXPECT_EQ(stored.password.has_value(), entry.password != nullptr);
        if (entry.password != nullptr) {
            EXPECT_EQ(*stored.password, entry.password);
        }
        // Switched on again to look inside, since the first case reads with the store off.
        stores.secrets().setAvailable(true);
        EXPECT_EQ(stores.secrets().get("keyScriptPw").has_value(), entry.secured != nullptr);
        if (entry.secured != nullptr) {
            EXPECT_EQ(*stores.secrets().get("keyScriptPw"), entry.secured);
        }
    }
}

TEST_F(RememberedLoginTest, WithoutASecureStoreTheIdentifierIsRememberedButNoPassword)
{
    stores.secrets().setAvailable(false);
    // The password is dropped rather than written to the settings, so the later read finds an
    // identifier alone.
    login().storeLogin(true, "alice", "s3cret");
    EXPECT_EQ(stores.settings().get("keyScriptId"), "alice");
    EXPECT_FALSE(stores.settings().has("keyScriptPw"));
    const RememberedLogin::Stored stored = login().read();
    EXPECT_EQ(stored.id.value_or(""), "alice");
    EXPECT_FALSE(stored.password.has_value());
}

} // namespace
