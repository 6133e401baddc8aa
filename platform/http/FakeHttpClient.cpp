// The scripted client: answers from a table, delivered from the frame loop.
#include "platform/http/FakeHttpClient.h"

#include "platform/engine/Engine.h"
#include "platform/http/HttpRedirect.h"
#include "platform/log/Log.h"

#include <fstream>
#include <system_error>

namespace engine {

FakeHttpClient::FakeHttpClient(Engine* engine)
    : m_engine(engine)
{
    if (m_engine != nullptr) {
        m_hookId = m_engine->addStageHook(FrameStage::Network, [this](double) { poll(); });
        m_wakeId = m_engine->addWakeSource([this](WakePlan& plan) {
            for (const Pending& pending : m_pending) {
                if (!pending.answer.silent) {
                    plan.at(pending.dueMicros);
                }
                if (pending.deadlineMicros > 0) {
                    plan.at(pending.deadlineMicros);
                }
            }
        });
    }
}

FakeHttpClient::~FakeHttpClient()
{
    if (m_engine != nullptr) {
        m_engine->removeStageHook(m_hookId);
        m_engine->removeWakeSource(m_wakeId);
    }
}

void FakeHttpClient::answer(std::string method, std::string url, Answer answer)
{
    m_answers[{std::move(method), std::move(url)}].push_back(std::move(answer));
}

void FakeHttpClient::clearAnswers()
{
    m_answers.clear();
}

int64_t FakeHttpClient::nowMicros() const
{
    return m_engine != nullptr ? m_engine->time().timeMicros() : 0;
}

FakeHttpClient::Answer FakeHttpClient::pickAnswer(const std::string& method, const std::string& url)
{
    auto found = m_answers.find({method, url});
    if (found == m_answers.end()) {
        std::string withoutQuery = url.substr(0, url.find('?'));
        found = m_answers.find({method, withoutQuery});
    }
    if (found == m_answers.end() || found->second.empty()) {
        log::warn("http fake: no answer for " + method + " " + url);
        return m_unmatched;
    }
    Answer answer = found->second.front();
    if (found->second.size() > 1) {
        found->second.pop_front();
    }
    return answer;
}

void FakeHttpClient::schedule(Pending pending)
{
    HttpRequest recorded = pending.transfer->request();
    recorded.method = pending.method;
    recorded.url = pending.url;
    recorded.headers = pending.headers;
    recorded.body = pending.body;
    m_requests.push_back(std::move(recorded));
    pending.answer = pickAnswer(pending.method, pending.url);
    pending.dueMicros = nowMicros() + Time::toMicros(pending.answer.delaySeconds);
    m_pending.push_back(std::move(pending));
}

std::shared_ptr<HttpTransfer> FakeHttpClient::start(HttpRequest request)
{
    auto transfer = std::make_shared<HttpTransfer>(request);
    Pending pending;
    pending.transfer = transfer;
    pending.method = request.method;
    pending.url = request.url;
    pending.headers = request.headers;
    pending.body = request.body;
    if (request.timeoutSeconds > 0) {
        pending.deadlineMicros = nowMicros() + Time::toMicros(request.timeoutSeconds);
    }
    schedule(std::move(pending));
    return transfer;
}

std::size_t FakeHttpClient::activeCount() const
{
    std::size_t count = 0;
    for (const Pending& pending : m_pending) {
        count += pending.transfer->isCancelled() ? 0 : 1;
    }
    return count;
}

void FakeHttpClient::poll()
{
    int64_t now = nowMicros();
    std::vector<Pending> due;
    std::vector<Pending> waiting;
    for (Pending& pending : m_pending) {
        if (pending.transfer->isCancelled()) {
            continue;
        }
        bool answerDue = !pending.answer.silent && now >= pending.dueMicros;
        bool timedOut = pending.deadlineMicros > 0 && now >= pending.deadlineMicros;
        if (answerDue || timedOut) {
            due.push_back(std::move(pending));
        } else {
            waiting.push_back(std::move(pending));
        }
    }
    m_pending = std::move(waiting);
    for (Pending& pending : due) {
        bool answerDue = !pending.answer.silent && now >= pending.dueMicros;
        if (!answerDue) {
            log::warn("http fake: " + pending.method + " " + pending.url + " timed out");
            pending.transfer->finish(QelmWebResponse{false, 0, {}}, "timed out");
            continue;
        }
        deliver(pending);
    }
}

bool FakeHttpClient::deliver(Pending& pending)
{
    const Answer& answer = pending.answer;
    HttpTransfer& transfer = *pending.transfer;
    if (answer.connectionError) {
        transfer.finish(QelmWebResponse{false, 0, {}}, "connection failed");
        return false;
    }
    std::optional<std::string> location = findHeader(answer.headers, "Location");
    if (HttpRedirect::isRedirectStatus(answer.status) && location) {
        std::string reason;
        std::optional<HttpHop> next;
        if (pending.redirects < HttpRedirect::kMaxRedirects) {
            next = HttpRedirect::next(HttpHop{pending.url, pending.method, pending.body, pending.headers}, answer.status, *location, &reason);
        } else {
            reason = "too many redirects";
        }
        if (!next) {
            transfer.finish(QelmWebResponse{false, pending.redirects < HttpRedirect::kMaxRedirects ? 0 : answer.status, {}}, reason);
            return false;
        }
        Pending hop;
        hop.transfer = pending.transfer;
        hop.method = next->method;
        hop.url = next->url;
        hop.headers = next->headers;
        hop.body = next->body;
        hop.redirects = pending.redirects + 1;
        hop.deadlineMicros = pending.deadlineMicros;
        schedule(std::move(hop));
        return true;
    }

    HttpHeaders headers = answer.headers;
    if (!findHeader(headers, "Content-Length")) {
        headers.push_back({"Content-Length", std::to_string(answer.body.size())});
    }
    transfer.beginAnswer(pending.url);
    transfer.setResponseHeaders(headers, answer.body.empty() ? -1 : static_cast<int64_t>(answer.body.size()));
    transfer.addBytes(static_cast<int64_t>(answer.body.size()));
    QelmWebResponse response{answer.status > 0 && answer.status < 400, answer.status, {}};
    const std::filesystem::path& file = transfer.request().downloadFile;
    if (file.empty()) {
        response.DataAsText = answer.body;
    } else if (answer.status >= 200 && answer.status < 300) {
        std::filesystem::path temp = file;
        temp += ".part";
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(answer.body.data(), static_cast<std::streamsize>(answer.body.size()));
        out.close();
        std::error_code error;
        if (out) {
            std::filesystem::rename(temp, file, error);
        }
        if (!out || error) {
            std::filesystem::remove(temp, error);
            transfer.finish(QelmWebResponse{false, 0, {}}, "cannot store the download");
            return false;
        }
    }
    std::string error = response.IsSuccess ? "" : "HTTP " + std::to_string(answer.status);
    transfer.finish(std::move(response), std::move(error));
    return true;
}

} // namespace engine
