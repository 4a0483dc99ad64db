#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "platform/sdk/web_request.h"
#include "tests/platform/sdk/local_http_server.h"
#include "tests/platform/sdk/sdk_world.h"

using namespace engine;
using namespace engine::sdk;
using namespace engine::sdk::web;

namespace {

class Web : public sdk_test::SdkWorld {
protected:
    // Sends the request and waits for the transfer (real network I/O), then runs the frame that
    // hands its outcome to the main thread.
    void SendAndWait(WebRequest& request) {
        request.SendWebRequest();
        WebClient::Get().WaitForTransfers();
        Frames(1);
    }

    sdk_test::LocalHttpServer server{R"([[["Jouer,Garage","Play,Garage",null]]])"};
};

TEST_F(Web, AGetReturnsTheBodyAndTheServerSeesTheEscapedQuery) {
    auto request =
        WebRequest::Get(server.Url("/translate_a/single?client=gtx&sl=en&tl=fr&dt=t&q=" + EscapeURL("Play,Garage")));
    request->SetTimeout(5);
    bool completed_on_main = false;
    request->SendWebRequest()->OnCompleted(
        [&](AsyncOperation& op) { completed_on_main = OnMainThread() && !op.failed(); });
    EXPECT_FALSE(request->isDone());
    WebClient::Get().WaitForTransfers();
    EXPECT_FALSE(request->isDone());  // the outcome waits for the main thread
    Frames(1);
    ASSERT_TRUE(request->isDone());
    EXPECT_TRUE(completed_on_main);
    EXPECT_EQ(request->result(), web::Result::Success);
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->text(), R"([[["Jouer,Garage","Play,Garage",null]]])");
    EXPECT_TRUE(request->error().empty());
    ASSERT_EQ(server.requestLines().size(), 1u);
    EXPECT_EQ(server.requestLines()[0], "GET /translate_a/single?client=gtx&sl=en&tl=fr&dt=t&q=Play%2CGarage HTTP/1.1");
}

TEST_F(Web, AMissingPageIsAProtocolError) {
    auto request = WebRequest::Get(server.Url("/missing"));
    SendAndWait(*request);
    EXPECT_EQ(request->result(), web::Result::ProtocolError);
    EXPECT_EQ(request->responseCode(), 404);
    EXPECT_EQ(request->text(), "not here");
    EXPECT_FALSE(request->error().empty());
}

TEST_F(Web, ASilentServerRunsIntoTheTimeOut) {
    auto request = WebRequest::Get(server.Url("/slow"));
    request->SetTimeout(1);
    const auto started = std::chrono::steady_clock::now();
    SendAndWait(*request);
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_EQ(request->result(), web::Result::ConnectionError);
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_FALSE(request->error().empty());
    EXPECT_LT(waited, 5.0);  // bounded by the time-out, not by the server
}

TEST_F(Web, WithoutANetworkTheRequestFailsWithoutTouchingIt) {
    UseProfile(R"({"network": "none"})");
    EXPECT_EQ(InternetReachability(), NetworkReachability::NotReachable);
    auto request = WebRequest::Get(server.Url("/ok"));
    request->SendWebRequest();
    Frames(1);
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), web::Result::ConnectionError);
    EXPECT_TRUE(server.requestLines().empty());

    UseProfile(R"({"network": "carrier"})");
    EXPECT_EQ(InternetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
}

TEST_F(Web, OnlyWebAddressesAreFetched) {
    auto request = WebRequest::Get("file:///etc/passwd");
    SendAndWait(*request);
    EXPECT_EQ(request->result(), web::Result::ConnectionError);
    EXPECT_TRUE(request->text().empty());
}

TEST_F(Web, ARequestDroppedDuringItsTransferAbortsIt) {
    auto request = WebRequest::Get(server.Url("/slow"));
    request->SendWebRequest();
    request.reset();
    const auto started = std::chrono::steady_clock::now();
    WebClient::Get().WaitForTransfers();
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), 5.0);
    Frames(1);
}

TEST(EscapeURL, KeepsOnlyUnreservedCharacters) {
    EXPECT_EQ(EscapeURL("Play,Garage"), "Play%2CGarage");
    EXPECT_EQ(EscapeURL("a b&c=d/e?"), "a%20b%26c%3Dd%2Fe%3F");
    EXPECT_EQ(EscapeURL("Az09-_.~"), "Az09-_.~");
    EXPECT_EQ(EscapeURL("\xC3\xA9"), "%C3%A9");
    EXPECT_EQ(EscapeURL(""), "");
}

}  // namespace
