#include "platform/net/HttpClient.h"

#include "platform/net/CurlTransfer.h"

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

struct TransferState {
    std::atomic<bool> delivering{true};
    std::atomic<bool> abortRequested{false};
    // Touched only on the main thread.
    HttpClient::Callback onFinished;
    // Wakes the network thread when an abort is asked for; null once the client has gone.
    std::function<void()> wake;
    std::mutex wakeMutex;
};

}  // namespace detail

void HttpTransfer::StopDelivery() {
    if (!state_) {
        return;
    }
    state_->delivering = false;
    state_->onFinished = nullptr;
}

void HttpTransfer::Abort() {
    if (!state_) {
        return;
    }
    state_->abortRequested = true;
    const std::lock_guard lock(state_->wakeMutex);
    if (state_->wake) {
        state_->wake();
    }
}

struct HttpClient::Impl {
    struct Queued {
        HttpRequest request;
        std::shared_ptr<detail::TransferState> state;
    };
    struct Running {
        std::unique_ptr<CurlTransfer> transfer;
        std::shared_ptr<detail::TransferState> state;
    };

    CURLM* multi = nullptr;
    std::thread thread;
    std::mutex mutex;
    std::deque<Queued> queue;
    bool stopping = false;
    // Lives on the main thread; queued deliveries die with it.
    QObject* receiver = nullptr;
    // Network thread only.
    std::map<CURL*, Running> running;

    void Run();
    void StartQueued();
    void AbortRequested();
    void CollectFinished();
    void Deliver(const std::shared_ptr<detail::TransferState>& state, HttpResult result);
    void Shutdown();
};

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {
    static std::once_flag globalInit;
    std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    impl_->multi = curl_multi_init();
    impl_->receiver = new QObject();
    impl_->thread = std::thread([impl = impl_.get()] { impl->Run(); });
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
    curl_multi_cleanup(impl_->multi);
    delete impl_->receiver;
}

HttpTransfer HttpClient::Send(HttpRequest request, Callback onFinished) {
    auto state = std::make_shared<detail::TransferState>();
    state->onFinished = std::move(onFinished);
    {
        const std::lock_guard lock(impl_->mutex);
        if (impl_->stopping) {
            return HttpTransfer(state);
        }
        impl_->queue.push_back({std::move(request), state});
    }
    curl_multi_wakeup(impl_->multi);
    return HttpTransfer(state);
}

void HttpClient::Impl::Run() {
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
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
}

void HttpClient::Impl::StartQueued() {
    std::deque<Queued> taken;
    {
        const std::lock_guard lock(mutex);
        taken.swap(queue);
    }
    for (Queued& queued : taken) {
        {
            const std::lock_guard lock(queued.state->wakeMutex);
            queued.state->wake = [this] { curl_multi_wakeup(multi); };
        }
        auto transfer = std::make_unique<CurlTransfer>(std::move(queued.request));
        CURL* easy = transfer->Easy();
        curl_multi_add_handle(multi, easy);
        running.emplace(easy, Running{std::move(transfer), std::move(queued.state)});
    }
}

void HttpClient::Impl::AbortRequested() {
    for (auto it = running.begin(); it != running.end();) {
        if (!it->second.state->abortRequested) {
            ++it;
            continue;
        }
        curl_multi_remove_handle(multi, it->first);
        HttpResult result;
        result.outcome = HttpOutcome::Aborted;
        result.errorMessage = QStringLiteral("aborted");
        Deliver(it->second.state, std::move(result));
        it = running.erase(it);
    }
}

void HttpClient::Impl::CollectFinished() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        const auto it = running.find(message->easy_handle);
        if (it == running.end()) {
            continue;
        }
        const CURLcode code = message->data.result;
        curl_multi_remove_handle(multi, it->first);
        Deliver(it->second.state, it->second.transfer->Finish(code));
        running.erase(it);
    }
}

void HttpClient::Impl::Deliver(const std::shared_ptr<detail::TransferState>& state, HttpResult result) {
    {
        const std::lock_guard lock(state->wakeMutex);
        state->wake = nullptr;
    }
    if (!state->delivering) {
        return;
    }
    QMetaObject::invokeMethod(
        receiver,
        [state, result = std::move(result)] {
            if (!state->delivering) {
                return;
            }
            state->delivering = false;
            const Callback callback = std::exchange(state->onFinished, nullptr);
            if (callback) {
                callback(result);
            }
        },
        Qt::QueuedConnection);
}

void HttpClient::Impl::Shutdown() {
    for (auto& [easy, entry] : running) {
        curl_multi_remove_handle(multi, easy);
        const std::lock_guard lock(entry.state->wakeMutex);
        entry.state->wake = nullptr;
    }
    running.clear();
    const std::lock_guard lock(mutex);
    queue.clear();
}

}  // namespace varnholm::net
