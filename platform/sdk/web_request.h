#pragma once
// Web requests (HTTP GET) over libcurl, and the device's network reachability from the profile.
// A transfer runs on a worker thread owned by the web client and is real network I/O: its time-out
// is real time. Its outcome reaches the request on the main thread, through the main-thread queue,
// where the request's operation completes (co_await request->SendWebRequest()). On a device profile
// without a network the request fails at once without touching the network.
#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "platform/core/async_operation.h"
#include "platform/sdk/runtime.h"

namespace engine::sdk::web {

using sdk::NetworkReachability;
NetworkReachability InternetReachability();

// Percent-encodes every byte but the unreserved characters (letters, digits, "-", "_", ".", "~"), for
// a value placed in a query: "Play,Garage" becomes "Play%2CGarage", a blank "%20".
std::string EscapeURL(std::string_view text);

enum class Result { InProgress, Success, ConnectionError, ProtocolError };

// One transfer's input and outcome, shared by the request and the thread that runs it.
struct Transfer {
    std::string url;
    double timeout = 0;
    std::atomic<bool> abort{false};
    Result result = Result::InProgress;
    long response_code = 0;
    std::string error;
    std::string body;
};

class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    static std::shared_ptr<WebRequest> Get(std::string url);
    explicit WebRequest(std::string url);
    // A request dropped during its transfer aborts it.
    ~WebRequest();

    const std::string& url() const { return url_; }
    // Seconds of real time for the whole transfer; 0 waits as long as it takes.
    void SetTimeout(double seconds) { timeout_ = seconds; }
    double timeout() const { return timeout_; }

    // Starts the transfer (once); the operation completes when it has ended.
    AsyncOperationPtr SendWebRequest();
    void Abort();

    bool isDone() const { return operation_ && operation_->isDone(); }
    Result result() const { return result_; }
    long responseCode() const { return response_code_; }
    const std::string& error() const { return error_; }
    // The body of the answer.
    const std::string& text() const { return body_; }

private:
    void Finish(Result result, long code, std::string error, std::string body);

    std::string url_;
    double timeout_ = 0;
    AsyncOperationPtr operation_;
    std::shared_ptr<Transfer> transfer_;
    Result result_ = Result::InProgress;
    long response_code_ = 0;
    std::string error_;
    std::string body_;
};

// The local backend: the threads that run transfers.
class WebClient final : public Backend {
public:
    explicit WebClient(Runtime& runtime);
    // Aborts the transfers still running and joins their threads.
    ~WebClient() override;
    static WebClient& Get() { return Runtime::Get().backend<WebClient>(); }

    // Runs the transfer on a thread; `done` is posted to the main-thread queue when it has ended.
    void Start(std::shared_ptr<Transfer> transfer, std::function<void()> done);
    // Blocks until every transfer started so far has ended (their results are delivered in the next
    // frame). Network I/O takes real time: tests call this instead of sleeping.
    void WaitForTransfers();

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<Transfer> transfer;
        std::shared_ptr<std::atomic<bool>> finished;
    };
    void ReapFinished();

    std::mutex mutex_;
    std::list<Worker> workers_;
};

}  // namespace engine::sdk::web
