// The libsecret-backed secure store, with every D-Bus call bounded by a time-out.
#ifdef CLIENT_HAVE_LIBSECRET

#include "platform/store/SecretServiceStore.h"

#include "platform/log/Log.h"

#include <cstdlib>
#include <libsecret/secret.h>

namespace engine {

namespace {

// Stores, looks up and clears secrets through libsecret, blocking the caller for a bounded time.
// Each public operation first asks isAvailable(), whose first call probes the session bus and
// keeps the answer. It then hands runBounded() a lambda that starts the asynchronous call;
// runBounded() turns a private main context until a result or a give-up, and the result goes to
// the matching finish function. Failures reach the caller as nullopt or false.
constexpr const char* kServiceName = "org.freedesktop.secrets";

// Built on the first call and kept in a static, so the pointer stays valid even for a call that
// was abandoned. With SECRET_SCHEMA_NONE the schema name takes part in matching, so changing it or
// an attribute name would hide items already stored.
const SecretSchema* schema()
{
    static const SecretSchema value = [] {
        SecretSchema built{};
        built.name = "org.pokerclient.Secret";
        built.flags = SECRET_SCHEMA_NONE;
        built.attributes[0].name = "application";
        built.attributes[0].type = SECRET_SCHEMA_ATTRIBUTE_STRING;
        built.attributes[1].name = "key";
        built.attributes[1].type = SECRET_SCHEMA_ATTRIBUTE_STRING;
        built.attributes[2].name = nullptr;
        return built;
    }();
    return &value;
}

// The completion of one asynchronous call. It lives on the heap: when a call outlives even its
// cancellation the wait gives up and leaks it rather than leave the callback a dangling target.
struct Pending {
    bool done = false;
    GAsyncResult* result = nullptr;
};

void onReady(GObject*, GAsyncResult* result, gpointer data)
{
    auto* pending = static_cast<Pending*>(data);
    // The result is only lent for the callback, so a reference is taken here; runBounded() passes
    // it on to its caller.
    pending->result = G_ASYNC_RESULT(g_object_ref(result));
    pending->done = true;
}

gboolean cancelOnTimeout(gpointer cancellable)
{
    g_cancellable_cancel(G_CANCELLABLE(cancellable));
    return G_SOURCE_REMOVE;
}

gboolean giveUpOnTimeout(gpointer flag)
{
    *static_cast<bool*>(flag) = true;
    return G_SOURCE_REMOVE;
}

// The caller keeps its own reference next to the context's, so the source can still go to detach()
// after it has fired and removed itself.
GSource* attachTimeout(GMainContext* context, unsigned timeoutMs, GSourceFunc callback, gpointer data)
{
    GSource* source = g_timeout_source_new(timeoutMs);
    g_source_set_callback(source, callback, data, nullptr);
    g_source_attach(source, context);
    return source;
}

void detach(GSource* source)
{
    g_source_destroy(source);
    g_source_unref(source);
}

// Runs one asynchronous libsecret call on a private main context until it completes, cancelling
// it at the time-out. Returns the result to finish (owned by the caller), or null on give-up.
template <typename Start>
GAsyncResult* runBounded(unsigned timeoutMs, Start&& start)
{
    GMainContext* context = g_main_context_new();
    // GLib delivers an asynchronous callback to the context that was the thread default when the
    // call began, so this must come before start(); otherwise the loop below would not see the
    // completion.
    g_main_context_push_thread_default(context);
    GCancellable* cancellable = g_cancellable_new();
    auto* pending = new Pending;

    start(cancellable, &onReady, pending);

    // A cancelled call normally completes at once; the second bound only guards against one
    // that never does, which is then abandoned.
    bool gaveUp = false;
    GSource* cancelSource = attachTimeout(context, timeoutMs, &cancelOnTimeout, cancellable);
    // With timeoutMs 500, the cancellation comes after about 500 ms and the give-up after about
    // 1000 ms.
    GSource* giveUpSource = attachTimeout(context, timeoutMs * 2, &giveUpOnTimeout, &gaveUp);
    while (!pending->done && !gaveUp)
        g_main_context_iteration(context, TRUE);
    // Both sources must go before the return, since they hold pointers to the cancellable and to
    // the local gaveUp.
    detach(cancelSource);
    detach(giveUpSource);

    GAsyncResult* result = nullptr;
    // Tests done, not gaveUp, so a result that arrives together with the give-up is still used. A
    // cancelled call yields a result too, and its finish function reports the error.
    if (pending->done) {
        result = pending->result;
        delete pending;
    }
    g_main_context_pop_thread_default(context);
    g_main_context_unref(context);
    g_object_unref(cancellable);
    return result;
}

// Consumes the error, so the caller must not use or free it afterwards.
std::string takeError(GError* error)
{
    std::string message = error ? error->message : "no answer";
    if (error)
        g_error_free(error);
    return message;
}

} // namespace

SecretServiceStore::SecretServiceStore(std::string applicationName) : m_applicationName(std::move(applicationName)) {}

bool SecretServiceStore::isAvailable()
{
    // Empty until the first probe; a false answer is kept just like a true one.
    if (!m_available)
        m_available = probe();
    return *m_available;
}

bool SecretServiceStore::probe()
{
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!address || !*address) {
        log::info("secret service: no D-Bus session");
        return false;
    }
    GAsyncResult* busResult = runBounded(kProbeTimeoutMs, [](GCancellable* cancellable, GAsyncReadyCallback ready, gpointer data) {
        g_bus_get(G_BUS_TYPE_SESSION, cancellable, ready, data);
    });
    if (!busResult) {
        log::warn("secret service: D-Bus session did not answer");
        return false;
    }
    GError* error = nullptr;
    GDBusConnection* connection = g_bus_get_finish(busResult, &error);
    g_object_unref(busResult);
    if (!connection) {
        log::warn("secret service: cannot reach the D-Bus session: " + takeError(error));
        return false;
    }
    // NameHasOwner is answered by the bus itself, so asking does not start the secret service. The
    // call is synchronous but carries its own time-out.
    GVariant* reply = g_dbus_connection_call_sync(connection, "org.freedesktop.DBus", "/org/freedesktop/DBus",
        "org.freedesktop.DBus", "NameHasOwner", g_variant_new("(s)", kServiceName), G_VARIANT_TYPE("(b)"),
        G_DBUS_CALL_FLAGS_NONE, static_cast<gint>(kProbeTimeoutMs), nullptr, &error);
    g_object_unref(connection);
    if (!reply) {
        log::warn("secret service: D-Bus query failed: " + takeError(error));
        return false;
    }
    gboolean owned = FALSE;
    g_variant_get(reply, "(b)", &owned);
    g_variant_unref(reply);
    if (!owned)
        log::info("secret service: no service runs on the D-Bus session");
    return owned;
}

std::optional<std::string> SecretServiceStore::get(std::string_view key)
{
    if (!isAvailable())
        return std::nullopt;
    // A string_view need not end in a NUL, while libsecret takes C strings.
    const std::string keyText(key);
    GAsyncResult* result = runBounded(kOperationTimeoutMs, [&](GCancellable* cancellable, GAsyncReadyCallback ready, gpointer data) {
        secret_password_lookup(schema(), cancellable, ready, data, "application", m_applicationName.c_str(), "key",
            keyText.c_str(), static_cast<const char*>(nullptr));
    });
    if (!result) {
        log::warn("secret service: lookup of \"" + keyText + "\" did not complete");
        return std::nullopt;
    }
    GError* error = nullptr;
    gchar* secret = secret_password_lookup_finish(result, &error);
    g_object_unref(result);
    if (!secret) {
        // Null without an error means that no item matches, so nothing is logged.
        if (error)
            log::warn("secret service: lookup of \"" + keyText + "\" failed: " + takeError(error));
        return std::nullopt;
    }
    std::string value(secret);
    secret_password_free(secret);
    return value;
}

bool SecretServiceStore::set(std::string_view key, std::string_view secret)
{
    if (!isAvailable())
        return false;
    const std::string keyText(key);
    // The label is what a keyring viewer shows: application "App" and key "token" give "App
    // token". Lookups go by the two attributes, not by this text.
    const std::string label = m_applicationName + " " + keyText;
    // The service keeps texts; a NUL would cut the secret short, so such a value is refused.
    if (secret.find('\0') != std::string_view::npos) {
        log::warn("secret service: value for \"" + keyText + "\" holds a NUL byte; not stored");
        return false;
    }
    const std::string secretText(secret);
    GAsyncResult* result = runBounded(kOperationTimeoutMs, [&](GCancellable* cancellable, GAsyncReadyCallback ready, gpointer data) {
        secret_password_store(schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secretText.c_str(), cancellable,
            ready, data, "application", m_applicationName.c_str(), "key", keyText.c_str(),
            static_cast<const char*>(nullptr));
    });
    // After a give-up the outcome is open: the service may have stored the value although false is
    // returned.
    if (!result) {
        log::warn("secret service: storing \"" + keyText + "\" did not complete");
        return false;
    }
    GError* error = nullptr;
    const bool stored = secret_password_store_finish(result, &error);
    g_object_unref(result);
    if (!stored)
        log::warn("secret service: storing \"" + keyText + "\" failed: " + takeError(error));
    return stored;
}

// True means the key is absent afterwards, whether or not it was stored before; false means no
// service, a give-up or an error, after which the item may still exist.
bool SecretServiceStore::remove(std::string_view key)
{
    if (!isAvailable())
        return false;
    const std::string keyText(key);
    GAsyncResult* result = runBounded(kOperationTimeoutMs, [&](GCancellable* cancellable, GAsyncReadyCallback ready, gpointer data) {
        secret_password_clear(schema(), cancellable, ready, data, "application", m_applicationName.c_str(), "key",
            keyText.c_str(), static_cast<const char*>(nullptr));
    });
    if (!result) {
        log::warn("secret service: removing \"" + keyText + "\" did not complete");
        return false;
    }
    GError* error = nullptr;
    secret_password_clear_finish(result, &error);
    g_object_unref(result);
    // Clearing a key that was never stored answers false without an error: it is gone either way.
    if (error) {
        log::warn("secret service: removing \"" + keyText + "\" failed: " + takeError(error));
        return false;
    }
    return true;
}

} // namespace engine

#endif
