#include "platform/sdk/web_request.h"

#include <curl/curl.h>

#include <cmath>
#include <mutex>

#include "platform/core/main_thread_queue.h"

namespace engine::sdk::web {

namespace {

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->abort.load() ? 1 : 0;
}

// Runs on the transfer's thread.
void Perform(Transfer& transfer) {
    CURL* curl = curl_easy_init();
    if (!curl) {
        transfer.result = Result::ConnectionError;
        transfer.error = "Cannot start the transfer";
        return;
    }
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, transfer.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer.body);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    if (transfer.timeout > 0)
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(transfer.timeout * 1000.0)));
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &transfer.response_code);
    curl_easy_cleanup(curl);

    if (code == CURLE_ABORTED_BY_CALLBACK) {
        transfer.result = Result::ConnectionError;
        transfer.error = "Request aborted";
    } else if (code != CURLE_OK) {
        transfer.result = Result::ConnectionError;
        transfer.error = error[0] ? error : curl_easy_strerror(code);
    } else if (transfer.response_code >= 400) {
        transfer.result = Result::ProtocolError;
        transfer.error = "HTTP/1.1 " + std::to_string(transfer.response_code);
    } else {
        transfer.result = Result::Success;
    }
}

}  // namespace

NetworkReachability InternetReachability() { return Runtime::Get().profile()->network; }

std::string EscapeURL(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' ||
                                byte == '~';
        if (unreserved) {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) { return std::make_shared<WebRequest>(std::move(url)); }

WebRequest::WebRequest(std::string url) : url_(std::move(url)) {}

WebRequest::~WebRequest() { Abort(); }

AsyncOperationPtr WebRequest::SendWebRequest() {
    if (operation_) return operation_;
    operation_ = std::make_shared<AsyncOperation>();
    std::weak_ptr<WebRequest> self = weak_from_this();
    Runtime& runtime = Runtime::Get();
    if (runtime.profile()->network == NetworkReachability::NotReachable) {
        runtime.dispatcher().After(0, {}, [self] {
            if (auto request = self.lock())
                request->Finish(Result::ConnectionError, 0, "Cannot connect to destination host", {});
        });
        return operation_;
    }
    transfer_ = std::make_shared<Transfer>();
    transfer_->url = url_;
    transfer_->timeout = timeout_;
    WebClient::Get().Start(transfer_, [self, transfer = transfer_] {
        if (auto request = self.lock())
            request->Finish(transfer->result, transfer->response_code, transfer->error, transfer->body);
    });
    return operation_;
}

void WebRequest::Abort() {
    if (transfer_) transfer_->abort = true;
}

void WebRequest::Finish(Result result, long code, std::string error, std::string body) {
    result_ = result;
    response_code_ = code;
    error_ = std::move(error);
    body_ = std::move(body);
    if (result == Result::Success)
        operation_->Complete();
    else
        operation_->Fail(error_);
}

WebClient::WebClient(Runtime&) {
    static std::once_flag curl_ready;
    std::call_once(curl_ready, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

WebClient::~WebClient() {
    std::list<Worker> workers;
    {
        std::lock_guard lock(mutex_);
        workers.swap(workers_);
    }
    for (Worker& worker : workers) worker.transfer->abort = true;
    for (Worker& worker : workers) worker.thread.join();
}

void WebClient::Start(std::shared_ptr<Transfer> transfer, std::function<void()> done) {
    std::lock_guard lock(mutex_);
    ReapFinished();
    auto finished = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([transfer, finished, done = std::move(done)] {
        Perform(*transfer);
        MainThreadQueue::Post(done);
        *finished = true;
    });
    workers_.push_back(Worker{std::move(thread), std::move(transfer), std::move(finished)});
}

void WebClient::ReapFinished() {
    for (auto it = workers_.begin(); it != workers_.end();) {
        if (*it->finished) {
            it->thread.join();
            it = workers_.erase(it);
        } else {
            ++it;
        }
    }
}

void WebClient::WaitForTransfers() {
    std::list<Worker> workers;
    {
        std::lock_guard lock(mutex_);
        workers.swap(workers_);
    }
    for (Worker& worker : workers) worker.thread.join();
}

}  // namespace engine::sdk::web
