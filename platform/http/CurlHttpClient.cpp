// libcurl multi transfers driven from the frame loop, with redirects followed by hand so that
// credentials never travel to another origin.
#include "platform/http/CurlHttpClient.h"

#include "platform/engine/Engine.h"
#include "platform/http/HttpRedirect.h"
#include "platform/log/Log.h"
#include "platform/net/UrlPolicy.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace engine {

namespace {

// Runs HTTP requests on a libcurl multi handle without blocking the frame. start wraps each
// request in an Active and queues its first hop; a hook on the Network stage then calls poll,
// where curl_multi_perform moves the bytes and calls onHeader and onBody. takeDone turns ended
// transfers into results or starts the next redirect hop on the same Active, and checkDeadlines
// ends those that took too long. Results are handed out at the end of poll, because a continuation
// may start requests and so change m_active.
constexpr std::string_view kLogPrefix = "http: ";

void initialiseCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CURLM* multiOf(void* handle)
{
    return static_cast<CURLM*>(handle);
}

bool hasLineBreak(std::string_view text)
{
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// Gives -1 for a length that is missing, zero, not all digits or too large. The bound in the loop
// makes sure that length * 10 + 9 still fits in 64 bits. For "120" the value grows 1, 12, 120;
// "12a" ends at the letter with -1.
int64_t parseContentLength(const HttpHeaders& headers)
{
    std::optional<std::string> value = findHeader(headers, "Content-Length");
    if (!value || value->empty()) {
        return -1;
    }
    int64_t length = 0;
    for (char digit : *value) {
        if (digit < '0' || digit > '9' || length > (INT64_MAX - 9) / 10) {
            return -1;
        }
        length = length * 10 + (digit - '0');
    }
    return length > 0 ? length : -1;
}

std::string trimmed(std::string_view text)
{
    std::size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) {
        return {};
    }
    std::size_t end = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(begin, end - begin + 1));
}

} // namespace

// The state of one request over all its hops. libcurl holds raw pointers to this object for its
// callbacks, so it must stay at one address while a handle exists; m_active therefore stores it by
// unique_ptr, and the vector may shift its entries freely.
struct CurlHttpClient::Active {
    CurlHttpClient* owner = nullptr;
    std::shared_ptr<HttpTransfer> transfer;
    HttpHop hop;
    int redirects = 0;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    int64_t deadlineMicros = 0; // 0: none
    int64_t stallMicros = 0;    // 0: no stall check
    int64_t lastActivityMicros = 0;
    std::string startError;     // set when the request is refused before it starts

    // The answer of the current hop.
    int32_t status = 0;
    HttpHeaders headers;
    bool headersDone = false;
    bool discardBody = false;
    std::string body;
    std::FILE* file = nullptr;
    std::filesystem::path tempPath;
    std::string writeError;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    bool isDownload() const { return !transfer->request().downloadFile.empty(); }

    // With keep, the file is closed but the .part file and its path remain, ready for the rename.
    // Without it both go, and a second call finds nothing to do.
    void closeFile(bool keep)
    {
        if (file != nullptr) {
            std::fclose(file);
            file = nullptr;
        }
        if (!keep && !tempPath.empty()) {
            std::error_code ignored;
            std::filesystem::remove(tempPath, ignored);
        }
        if (!keep) {
            tempPath.clear();
        }
    }

    void resetAnswer()
    {
        status = 0;
        headers.clear();
        headersDone = false;
        discardBody = false;
        body.clear();
        closeFile(false);
        writeError.clear();
        errorBuffer[0] = '\0';
    }

    // End of one header block: decides where the body goes.
    void headersFinished()
    {
        headersDone = true;
        // A redirect that can be followed is hidden from the transfer: no beginAnswer, no headers,
        // no body. The same test in completeTransfer starts the next hop.
        bool followable = HttpRedirect::isRedirectStatus(status) && findHeader(headers, "Location").has_value();
        if (followable) {
            discardBody = true;
            return;
        }
        transfer->beginAnswer(hop.url);
        transfer->setResponseHeaders(headers, parseContentLength(headers));
        if (!isDownload()) {
            return;
        }
        if (status < 200 || status >= 300) {
            // A failed download keeps no body: there is no text buffer and no file to fill.
            discardBody = true;
            return;
        }
        // Bytes collect under a second name, "map.zip.part" for "map.zip", so the requested name
        // is not touched until the download is complete.
        tempPath = transfer->request().downloadFile;
        tempPath += ".part";
        file = std::fopen(tempPath.c_str(), "wb");
        if (file == nullptr) {
            // Nothing can be returned from here. The first call of onBody sees this text and stops
            // the transfer; if no body comes, completeTransfer reports it.
            writeError = "cannot open " + tempPath.string();
            tempPath.clear();
        }
    }

    static size_t onHeader(char* data, size_t size, size_t count, void* user)
    {
        auto* self = static_cast<Active*>(user);
        std::string_view line(data, size * count);
        self->lastActivityMicros = self->owner->m_engine.time().timeMicros();
        if (line.starts_with("HTTP/")) {
            // One transfer can bring several header blocks, such as a 100 before the real answer,
            // so a status line drops what came before.
            self->headers.clear();
            self->headersDone = false;
            std::size_t space = line.find(' ');
            // In "HTTP/1.1 404 Not Found" the first space is at index 8, and the three characters
            // after it give 404. A line without a space gives 0.
            self->status = space == std::string_view::npos ? 0 : std::atoi(std::string(line.substr(space + 1, 3)).c_str());
            return line.size();
        }
        if (line == "\r\n" || line == "\n") {
            // The blank line after a 1xx status ends an interim block; the final answer follows,
            // so nothing is decided yet.
            if (self->status >= 200 || self->status < 100) {
                self->headersFinished();
            }
            return line.size();
        }
        std::size_t colon = line.find(':');
        if (colon != std::string_view::npos) {
            self->headers.push_back({trimmed(line.substr(0, colon)), trimmed(line.substr(colon + 1))});
        }
        return line.size();
    }

    static size_t onBody(char* data, size_t size, size_t count, void* user)
    {
        auto* self = static_cast<Active*>(user);
        size_t bytes = size * count;
        if (!self->headersDone) {
            self->headersFinished();
        }
        self->lastActivityMicros = self->owner->m_engine.time().timeMicros();
        if (self->discardBody) {
            return bytes;
        }
        if (!self->writeError.empty()) {
            // Returning a count other than the one received makes libcurl end the transfer with a
            // write error; writeError keeps the real cause.
            return 0;
        }
        if (self->isDownload()) {
            if (self->file == nullptr || std::fwrite(data, 1, bytes, self->file) != bytes) {
                self->writeError = "cannot write " + self->tempPath.string();
                return 0;
            }
        } else {
            // Tested before the append, so the buffer never passes the limit. With maxTextBytes at
            // 100 and 90 held, a piece of 10 is taken and one of 11 stops the transfer.
            if (static_cast<int64_t>(self->body.size() + bytes) > self->owner->m_options.maxTextBytes) {
                self->writeError = "answer larger than the allowed size";
                return 0;
            }
            self->body.append(data, bytes);
        }
        self->transfer->addBytes(static_cast<int64_t>(bytes));
        return bytes;
    }
};

struct CurlHttpClient::Finished {
    std::shared_ptr<HttpTransfer> transfer;
    QelmWebResponse response;
    std::string error;
};

CurlHttpClient::CurlHttpClient(Engine& engine)
    : CurlHttpClient(engine, Options{})
{
}

CurlHttpClient::CurlHttpClient(Engine& engine, Options options)
    : m_engine(engine)
    , m_options(std::move(options))
{
    initialiseCurlOnce();
    m_multi = curl_multi_init();
    m_hookId = m_engine.addStageHook(FrameStage::Network, [this](double) { poll(); });
}

CurlHttpClient::~CurlHttpClient()
{
    // The hook goes first so that poll cannot run on a client being torn down. Easy handles leave
    // the multi handle before it is cleaned up, as libcurl requires.
    m_engine.removeStageHook(m_hookId);
    for (auto& active : m_active) {
        releaseHandle(*active);
        active->closeFile(false);
    }
    m_active.clear();
    curl_multi_cleanup(multiOf(m_multi));
}

std::size_t CurlHttpClient::activeCount() const
{
    return static_cast<std::size_t>(std::count_if(m_active.begin(), m_active.end(),
        [](const std::unique_ptr<Active>& active) { return !active->transfer->isCancelled(); }));
}

// Hands back a transfer even when the request is refused. The refusal is kept in startError and
// delivered by a later poll, so the caller holds the transfer before it fails.
std::shared_ptr<HttpTransfer> CurlHttpClient::start(HttpRequest request)
{
    auto active = std::make_unique<Active>();
    active->owner = this;
    active->transfer = std::make_shared<HttpTransfer>(std::move(request));
    const HttpRequest& sent = active->transfer->request();
    active->hop = HttpHop{sent.url, sent.method, sent.body, sent.headers};
    int64_t now = m_engine.time().timeMicros();
    active->lastActivityMicros = now;
    double timeout = sent.timeoutSeconds;
    // A text request without its own timeout gets the default. A download without one gets no
    // deadline but, if the option is set, a stall check, so a large file may take long while bytes
    // keep coming. With timeoutSeconds at 30, either kind gets a deadline and no stall check.
    if (timeout <= 0 && !active->isDownload()) {
        timeout = m_options.defaultTimeoutSeconds;
    }
    if (timeout > 0) {
        // Set once per request and not renewed by beginHop, so redirects share one deadline.
        active->deadlineMicros = now + Time::toMicros(timeout);
    }
    if (active->isDownload() && sent.timeoutSeconds <= 0 && m_options.stallTimeoutSeconds > 0) {
        active->stallMicros = Time::toMicros(m_options.stallTimeoutSeconds);
    }

    std::string reason;
    if (!UrlPolicy::isAllowedWebUrl(sent.url, &reason)) {
        active->startError = "refused " + sent.url + ": " + reason;
    }
    for (const HttpHeader& header : sent.headers) {
        // A line break in a value would end the header and begin another; a colon in a name would
        // shift where the value starts.
        if (header.name.empty() || hasLineBreak(header.name) || hasLineBreak(header.value) || header.name.find(':') != std::string::npos) {
            active->startError = "refused a header with a line break or a bad name";
        }
    }
    if (active->startError.empty() && !beginHop(*active, reason)) {
        active->startError = reason;
    }
    std::shared_ptr<HttpTransfer> transfer = active->transfer;
    m_active.push_back(std::move(active));
    return transfer;
}

// Used for the first request and for each redirect, so it first frees the previous handle and
// clears the previous answer. On false the error is filled in, and the caller turns it into a
// failed result.
bool CurlHttpClient::beginHop(Active& active, std::string& error)
{
    releaseHandle(active);
    active.resetAnswer();
    active.easy = curl_easy_init();
    if (active.easy == nullptr) {
        error = "cannot create a transfer";
        return false;
    }
    CURL* easy = active.easy;
    const HttpHop& hop = active.hop;
    curl_easy_setopt(easy, CURLOPT_URL, hop.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &active);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Small requests go out at once instead of waiting for the peer's delayed acknowledgement.
    curl_easy_setopt(easy, CURLOPT_TCP_NODELAY, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!m_options.caFile.empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, m_options.caFile.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_USERAGENT, m_options.userAgent.c_str());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, active.errorBuffer);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Active::onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &active);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Active::onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &active);

    for (const HttpHeader& header : hop.headers) {
        // "Name;" is libcurl's way to send a header with an empty value ("Name:" would remove it).
        std::string line = header.value.empty() ? header.name + ";" : header.name + ": " + header.value;
        active.headerList = curl_slist_append(active.headerList, line.c_str());
    }
    // A name with nothing after the colon removes the header: libcurl could otherwise add "Expect:
    // 100-continue" to larger bodies and wait for an interim answer before sending them.
    active.headerList = curl_slist_append(active.headerList, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, active.headerList);

    if (hop.method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else if (hop.method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else {
        if (hop.method != "POST") {
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, hop.method.c_str());
        }
        // An empty POST comes here too, because setting the fields is what makes this request a
        // POST. A DELETE without a body skips it and sends just the method.
        if (hop.method == "POST" || hop.method == "PUT" || hop.method == "PATCH" || !hop.body.empty()) {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(hop.body.size()));
            // libcurl does not copy these bytes, so hop.body must stay unchanged until the
            // transfer is over. The size was given separately, so NUL bytes are sent as well.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, hop.body.data());
        }
    }
    if (curl_multi_add_handle(multiOf(m_multi), easy) != CURLM_OK) {
        error = "cannot queue the transfer";
        return false;
    }
    return true;
}

void CurlHttpClient::releaseHandle(Active& active)
{
    // The order matters: the easy handle leaves the multi handle before it is cleaned up, and the
    // header list goes last because the handle still points at it.
    if (active.easy != nullptr) {
        curl_multi_remove_handle(multiOf(m_multi), active.easy);
        curl_easy_cleanup(active.easy);
        active.easy = nullptr;
    }
    if (active.headerList != nullptr) {
        curl_slist_free_all(active.headerList);
        active.headerList = nullptr;
    }
}

// Takes the Active out of the list and frees its handle. The caller now owns it, so earlier
// references to it stay valid just as long as the returned object lives.
std::unique_ptr<CurlHttpClient::Active> CurlHttpClient::detach(Active* active)
{
    auto found = std::find_if(m_active.begin(), m_active.end(), [active](const std::unique_ptr<Active>& entry) { return entry.get() == active; });
    if (found == m_active.end()) {
        return nullptr;
    }
    std::unique_ptr<Active> owned = std::move(*found);
    m_active.erase(found);
    releaseHandle(*owned);
    return owned;
}

CurlHttpClient::Finished CurlHttpClient::failWith(Active& active, int32_t status, std::string error)
{
    active.closeFile(false);
    QelmWebResponse response;
    response.IsSuccess = false;
    response.StatusCode = status;
    return Finished{active.transfer, std::move(response), std::move(error)};
}

void CurlHttpClient::poll()
{
    std::vector<Finished> finished;

    // Cancelled transfers and those refused at the start leave before any socket work.
    for (std::size_t index = 0; index < m_active.size();) {
        Active* active = m_active[index].get();
        if (active->transfer->isCancelled()) {
            std::unique_ptr<Active> owned = detach(active);
            owned->closeFile(false);
            continue;
        }
        if (!active->startError.empty()) {
            std::unique_ptr<Active> owned = detach(active);
            finished.push_back(failWith(*owned, 0, owned->startError));
            continue;
        }
        ++index;
    }

    if (!m_active.empty()) {
        int running = 0;
        curl_multi_perform(multiOf(m_multi), &running);
        // Ended transfers are taken out before the deadlines are checked, so an answer that is
        // complete in this frame counts even if its time is just up.
        takeDone(finished);
        checkDeadlines(finished);
        for (auto& active : m_active) {
            active->transfer->reportProgress();
        }
    }

    // Completions run last: their continuations may start or cancel requests.
    for (Finished& done : finished) {
        if (!done.error.empty()) {
            log::warn(std::string(kLogPrefix) + describeForLog(done.transfer->request()) + " failed: " + done.error);
        }
        done.transfer->finish(std::move(done.response), std::move(done.error));
    }
}

void CurlHttpClient::takeDone(std::vector<Finished>& finished)
{
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multiOf(m_multi), &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        Active* active = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&active));
        if (active == nullptr) {
            continue;
        }
        // The result code is passed by value, as the message becomes invalid once the handle is
        // removed.
        completeTransfer(*active, static_cast<int>(message->data.result), finished);
    }
}

void CurlHttpClient::completeTransfer(Active& active, int curlCode, std::vector<Finished>& finished)
{
    long responseCode = 0;
    curl_easy_getinfo(active.easy, CURLINFO_RESPONSE_CODE, &responseCode);
    auto status = static_cast<int32_t>(responseCode);

    if (curlCode != CURLE_OK) {
        // The most exact cause wins: our own writeError explains a transfer that a callback
        // stopped, then comes libcurl's text, then the general text for the code.
        std::string error = !active.writeError.empty() ? active.writeError
            : active.errorBuffer[0] != '\0'          ? std::string(active.errorBuffer)
                                                     : std::string(curl_easy_strerror(static_cast<CURLcode>(curlCode)));
        std::unique_ptr<Active> owned = detach(&active);
        finished.push_back(failWith(*owned, status, std::move(error)));
        return;
    }

    std::optional<std::string> location = findHeader(active.headers, "Location");
    if (HttpRedirect::isRedirectStatus(status) && location) {
        std::string reason;
        if (active.redirects >= HttpRedirect::kMaxRedirects) {
            std::unique_ptr<Active> owned = detach(&active);
            finished.push_back(failWith(*owned, status, "too many redirects"));
            return;
        }
        std::optional<HttpHop> next = HttpRedirect::next(active.hop, status, *location, &reason);
        if (!next) {
            std::unique_ptr<Active> owned = detach(&active);
            finished.push_back(failWith(*owned, 0, reason));
            return;
        }
        ++active.redirects;
        active.hop = std::move(*next);
        if (!beginHop(active, reason)) {
            std::unique_ptr<Active> owned = detach(&active);
            finished.push_back(failWith(*owned, 0, reason));
        }
        return;
    }

    std::unique_ptr<Active> owned = detach(&active);
    QelmWebResponse response;
    response.StatusCode = status;
    response.IsSuccess = status > 0 && status < 400;
    std::string error;
    if (owned->isDownload()) {
        if (owned->file != nullptr) {
            // Flushed while the file is open, since closeFile does not report a failed fclose and
            // a full disk may show up just here.
            bool flushed = std::fflush(owned->file) == 0;
            owned->closeFile(true);
            std::error_code renameError;
            if (flushed) {
                std::filesystem::rename(owned->tempPath, owned->transfer->request().downloadFile, renameError);
            }
            if (!flushed || renameError) {
                owned->closeFile(false);
                finished.push_back(failWith(*owned, 0, "cannot store the download in " + owned->transfer->request().downloadFile.string()));
                return;
            }
            owned->tempPath.clear();
        } else if (!owned->writeError.empty()) {
            finished.push_back(failWith(*owned, 0, owned->writeError));
            return;
        }
    } else {
        response.DataAsText = std::move(owned->body);
    }
    if (!response.IsSuccess) {
        // The answer is kept along with the error, so a 404 to a text request still carries its
        // body.
        error = "HTTP " + std::to_string(status);
    }
    finished.push_back(Finished{owned->transfer, std::move(response), std::move(error)});
}

void CurlHttpClient::checkDeadlines(std::vector<Finished>& finished)
{
    int64_t now = m_engine.time().timeMicros();
    for (std::size_t index = 0; index < m_active.size();) {
        Active* active = m_active[index].get();
        bool timedOut = active->deadlineMicros > 0 && now >= active->deadlineMicros;
        // onHeader and onBody renew lastActivityMicros. With a stall limit of 5 s and the last
        // bytes at 10 s, the transfer ends at the first check from 15 s on.
        bool stalled = active->stallMicros > 0 && now - active->lastActivityMicros >= active->stallMicros;
        if (!timedOut && !stalled) {
            ++index;
            continue;
        }
        std::unique_ptr<Active> owned = detach(active);
        finished.push_back(failWith(*owned, 0, timedOut ? "timed out" : "no data for too long"));
    }
}

} // namespace engine
