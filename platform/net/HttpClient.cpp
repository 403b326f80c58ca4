/*
 * Runs libcurl transfers on one network thread and hands their results to the main thread. A
 * request moves from Send into a queue guarded by the mutex, then into a map that the network
 * thread keeps to itself, and its result returns through a second guarded queue, which a call
 * posted to the receiver empties. Ending the client has a fixed order: raise the stop flag, wake
 * and join the thread, and only then release what is left.
 */
#include "platform/net/HttpClient.h"

#include "platform/net/CurlTransfer.h"
#include "platform/net/TransferState.h"
#include "platform/rx/Guarded.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>

#include <curl/curl.h>

#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace varnholm::net {

namespace detail {

struct HttpClientCore {
    struct Queued {
        HttpRequest request;
        std::shared_ptr<detail::TransferState> state;
    };
    struct Running {
        // Owns the easy handle that is this entry's key, so the handle must leave the multi handle
        // before the entry is erased.
        std::unique_ptr<CurlTransfer> transfer;
        std::shared_ptr<detail::TransferState> state;
    };

    CURLM* multi = nullptr;
    std::thread thread;
    std::mutex mutex;
    std::deque<Queued> queue;
    bool stopping = false;
    // Sent and not yet delivered or dropped.
    std::atomic<int> unfinished{0};
    // Lives on the main thread; queued deliveries die with it.
    QObject* receiver = nullptr;
    // Finished transfers waiting for the main thread, guarded by `mutex`. The results cross here
    // rather than inside the queued call, so that they are read and freed on the main thread only.
    struct Finished {
        std::shared_ptr<detail::TransferState> state;
        HttpResult result;
    };
    std::deque<Finished> finished;
    // Network thread only.
    std::map<CURL*, Running> running;

    void Run();
    void StartQueued();
    void AbortRequested();
    void CollectFinished();
    void Deliver(const std::shared_ptr<detail::TransferState>& state, HttpResult result);
    void DeliverFinished();
    void Shutdown();
    HttpTransfer Send(HttpRequest request, HttpClient::Callback onFinished);
};

}  // namespace detail

HttpClient::HttpClient() : impl_(std::make_shared<detail::HttpClientCore>()) {
    static std::once_flag globalInit;
    // libcurl's global set-up belongs to the process, so it runs once however many clients are
    // made.
    std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    impl_->multi = curl_multi_init();
    impl_->receiver = new QObject();
    // Started last, because Run uses the multi handle at once. A bare pointer is enough: the
    // destructor joins the thread before it lets go of the core.
    impl_->thread = std::thread([core = impl_.get()] { core->Run(); });
}

HttpClient::~HttpClient() {
    {
        const std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
    }
    curl_multi_wakeup(impl_->multi);
    impl_->thread.join();
    // Back on the main thread, so callbacks that were never delivered are released here.
    impl_->Shutdown();
    // Shutdown has detached the easy handles by now, which libcurl wants done before the multi
    // handle is freed.
    curl_multi_cleanup(impl_->multi);
    impl_->multi = nullptr;
    // Calls already posted hold a bare pointer to the core; deleting their receiver discards them.
    delete impl_->receiver;
    impl_->receiver = nullptr;
}

HttpTransfer HttpClient::Send(HttpRequest request, Callback onFinished) {
    return impl_->Send(std::move(request), std::move(onFinished));
}

int HttpClient::Unfinished() const {
    return impl_->unfinished.load();
}

HttpSender HttpClient::Sender() const {
    return HttpSender(impl_);
}

std::optional<HttpTransfer> HttpSender::Send(HttpRequest request, HttpClient::Callback onFinished) const {
    const std::shared_ptr<detail::HttpClientCore> core = core_.lock();
    if (!core) {
        return std::nullopt;
    }
    // The locked pointer can keep the core past the client's destructor; Send then finds the stop
    // flag set and queues nothing.
    return core->Send(std::move(request), std::move(onFinished));
}

HttpTransfer detail::HttpClientCore::Send(HttpRequest request, HttpClient::Callback onFinished) {
    auto state = std::make_shared<detail::TransferState>();
    state->onFinished = std::move(onFinished);
    // Waking under the lock: once the client is stopping, nobody touches the multi handle again.
    const std::lock_guard lock(mutex);
    // A stopping client still returns a handle, but the request is neither counted nor run.
    // Otherwise the count rises under the lock, before the network thread can take the request and
    // lower it.
    if (!stopping) {
        ++unfinished;
        queue.push_back({std::move(request), state});
        curl_multi_wakeup(multi);
    }
    return HttpTransfer(state);
}

void detail::HttpClientCore::Run() {
    for (;;) {
        {
            const std::lock_guard lock(mutex);
            if (stopping) {
                break;
            }
        }
        StartQueued();
        AbortRequested();
        int stillRunning = 0;
        curl_multi_perform(multi, &stillRunning);
        CollectFinished();
        // Sleeps for at most a second unless a socket or a wakeup ends the wait. A wakeup sent
        // while the pass above was busy makes this call return at once, so it is not lost.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
}

void detail::HttpClientCore::StartQueued() {
    std::deque<Queued> taken;
    {
        const std::lock_guard lock(mutex);
        // The swap keeps the lock short: Send is not held up while the transfers are built.
        taken.swap(queue);
    }
    for (Queued& queued : taken) {
        {
            const std::lock_guard lock(queued.state->wakeMutex);
            // An abort asked for before this point found no wake function, but its flag is already
            // set and AbortRequested reads it later in the same pass.
            queued.state->wake = [this] { curl_multi_wakeup(multi); };
        }
        auto transfer = std::make_unique<CurlTransfer>(std::move(queued.request));
        CURL* easy = transfer->Easy();
        curl_multi_add_handle(multi, easy);
        running.emplace(easy, Running{std::move(transfer), std::move(queued.state)});
    }
}

void detail::HttpClientCore::AbortRequested() {
    for (auto it = running.begin(); it != running.end();) {
        if (!it->second.state->abortRequested) {
            ++it;
            continue;
        }
        curl_multi_remove_handle(multi, it->first);
        HttpResult result;
        result.outcome = HttpOutcome::Aborted;
        result.errorMessage = QStringLiteral("aborted");
        // Must come before the erase, which destroys the entry this state is read from.
        Deliver(it->second.state, std::move(result));
        it = running.erase(it);
    }
}

void detail::HttpClientCore::CollectFinished() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        const auto it = running.find(message->easy_handle);
        if (it == running.end()) {
            continue;
        }
        // Copied first, because the message may not survive the removal of its handle.
        const CURLcode code = message->data.result;
        curl_multi_remove_handle(multi, it->first);
        Deliver(it->second.state, it->second.transfer->Finish(code));
        running.erase(it);
    }
}

void detail::HttpClientCore::Deliver(const std::shared_ptr<detail::TransferState>& state, HttpResult result) {
    {
        // Waits for an Abort that is calling wake right now; later ones find it empty and only set
        // their flag.
        const std::lock_guard lock(state->wakeMutex);
        state->wake = nullptr;
    }
    // After StopDelivery the result is dropped here, without a call to the main thread.
    if (!state->delivering) {
        --unfinished;
        return;
    }
    {
        const std::lock_guard lock(mutex);
        finished.push_back({state, std::move(result)});
    }
    // Each stored result gets its own call. If A and B finish before the main thread is free, two
    // calls wait: the first takes A, the second B.
    QMetaObject::invokeMethod(
        receiver, [this] { DeliverFinished(); }, Qt::QueuedConnection);
}

void detail::HttpClientCore::DeliverFinished() {
    // One result per queued call, in the order they finished.
    Finished done;
    {
        const std::lock_guard lock(mutex);
        if (finished.empty()) {
            return;
        }
        done = std::move(finished.front());
        finished.pop_front();
    }
    // Lowered before the callback runs: with a single request sent, Unfinished() already gives 0
    // inside its callback.
    --unfinished;
    // Checked again, since StopDelivery may have run after the result was stored.
    if (!done.state->delivering) {
        return;
    }
    done.state->delivering = false;
    // Moved out of the shared state, so what the callback captured is released after this call
    // even if the caller keeps the handle.
    const HttpClient::Callback callback = std::exchange(done.state->onFinished, nullptr);
    if (callback) {
        // The callback may end the client itself: nothing of it is touched afterwards.
        rx::Guarded("HTTP completion", [&callback, &done] { callback(done.result); });
    }
}

// Runs after the join, which is why it may touch the running map from another thread. Clearing
// wake matters because a caller's handle can outlive the client, and a later Abort would otherwise
// wake a freed multi handle.
void detail::HttpClientCore::Shutdown() {
    for (auto& [easy, entry] : running) {
        curl_multi_remove_handle(multi, easy);
        const std::lock_guard lock(entry.state->wakeMutex);
        entry.state->wake = nullptr;
    }
    running.clear();
    const std::lock_guard lock(mutex);
    queue.clear();
    finished.clear();
}

}  // namespace varnholm::net
