// The translation tool against a local server: the labels it collects, the request it sends, the
// answer it keeps, a failing request logged, and a second call that sends only what is on screen.
#include "services/translation/translator_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/sdk/web_request.h"
#include "platform/ui/text.h"
#include "tests/platform/sdk/local_http_server.h"
#include "tests/services/services_world.h"

namespace services_test {
namespace {

namespace Q = QuavGame::Ultilities;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Runs the translation tool on a small tree of labels and checks both ends of the exchange: the
// request line the local server received and the lists the tool keeps. Translate collects the
// labels and builds the joined text at once, while the answer arrives only after AwaitAnswer.
// Tests must therefore set baseAddress before Translate and await the answer before reading
// output.
class TranslatorTest : public ServicesWorld {
protected:
    TranslatorTest() {
        ui = engine::GameObject::Create("UI");
        Label("Play", "Play");
        Label("Money", "100");
        engine::GameObject* hidden = Label("Garage", "Garage");
        // Still expected in the joined text below, which shows that inactive labels are collected
        // too; "100" is left out for having no letters.
        hidden->SetActive(false);
        translator = engine::GameObject::Create("Translator")->AddComponent<Q::TranslatorManager>();
        translator->root = &ui->transform();
        translator->from = Q::LANGUAGE::English;
        translator->to = Q::LANGUAGE::French;
    }
    engine::GameObject* Label(const std::string& name, const std::string& text) {
        engine::GameObject* object = engine::GameObject::Create(name, &ui->transform());
        object->AddComponent<engine::Text>()->SetText(text);
        return object;
    }
    // Lets the transfer end and its answer reach the main thread.
    void AwaitAnswer() {
        // The transfer has to end before the frames run, or they would have no answer to deliver.
        engine::sdk::web::WebClient::Get().WaitForTransfers();
        Frames(2);
    }

    engine::GameObject* ui = nullptr;
    Q::TranslatorManager* translator = nullptr;
};

TEST_F(TranslatorTest, OnlyLabelsWithLettersAreSentAndTheFirstQuotedSegmentIsKept) {
    // The first quoted segment, "Jouer,Garage", is split at its comma into two outputs; the second
    // segment, holding the source text, is ignored.
    sdk_test::LocalHttpServer server{R"([[["Jouer,Garage","Play,Garage",null]]])"};
    translator->baseAddress = server.Url("");
    translator->Translate();
    EXPECT_EQ(translator->translateString, "Play,Garage");
    AwaitAnswer();
    ASSERT_EQ(server.requestLines().size(), 1u);
    // The comma travels encoded as %2C, and the space closing the expected text proves that
    // nothing follows the last label.
    EXPECT_THAT(server.requestLines()[0],
                HasSubstr("GET /translate_a/single?client=gtx&sl=en&tl=fr&dt=t&q=Play%2CGarage "));
    EXPECT_THAT(translator->output, ElementsAre("Jouer", "Garage"));
}

TEST_F(TranslatorTest, ASecondCallSendsTheLabelsOnceNotTheEarlierOnesAgain) {
    sdk_test::LocalHttpServer server{R"([["Jouer","Play"]])"};
    translator->baseAddress = server.Url("");
    translator->Translate();
    AwaitAnswer();
    translator->Translate();
    // Needs no second wait, since Translate rebuilds the list itself. Had it kept the first call's
    // entries, there would be four here.
    EXPECT_THAT(translator->input, ElementsAre("Play", "Garage"));
    EXPECT_EQ(translator->translateString, "Play,Garage");
}

TEST_F(TranslatorTest, NothingToTranslateSendsNoRequest) {
    // The true argument includes inactive objects; without it the hidden "Garage" would keep its
    // letters and still be sent.
    for (engine::Text* label : ui->GetComponentsInChildren<engine::Text>(true)) label->SetText("42");
    engine::LogCapture log;
    translator->Translate();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "There's nothing to translate!!"));
    EXPECT_TRUE(translator->translateString.empty());
}

TEST_F(TranslatorTest, AFailedRequestIsLoggedAndKeepsTheEarlierOutput) {
    sdk_test::LocalHttpServer server{""};
    // Filled by hand so that an output left alone can be told from one that was cleared.
    translator->output = {"Jouer"};
    translator->baseAddress = server.Url("/missing");
    engine::LogCapture log;
    translator->Translate();
    AwaitAnswer();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "TranslatorManager: the request failed"));
    EXPECT_THAT(translator->output, ElementsAre("Jouer"));
}

TEST_F(TranslatorTest, ARequestWhoseOwnerIsGoneChangesNothing) {
    sdk_test::LocalHttpServer server{R"([["Jouer","Play"]])"};
    translator->baseAddress = server.Url("");
    translator->Translate();
    // Removes the tool at once, before any frame could hand it the answer. Getting through the
    // frames that follow is the whole check.
    engine::DestroyImmediate(&translator->gameObject());
    AwaitAnswer();
    SUCCEED() << "the answer reached no destroyed tool";
}

}  // namespace
}  // namespace services_test
