/*
 * Checks what host::SendWebRequest puts on the wire and what it hands back, against the HTTPS
 * server that WebTest owns. A test registers answers with Server.Answer, builds a request with To,
 * changes the fields under test and passes it to Send, which steps the host until a response comes
 * or ten seconds have passed. In the latter case Send gives an empty optional, so the tests assert
 * it before they look inside. Server.Requests() then tells what arrived, which separates a request
 * refused before sending from one that was answered badly.
 */
#include "host/web/web_request.h"

#include "host/scene/scene.h"
#include "rewards/web/web_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Optional;
using testing::SizeIs;

class WebRequests : public WebTest {
 protected:
  // The address and the path are joined as they stand, so callers write "thing" for what
  // Server.Answer registers as "/thing". The two seconds stay well below the ten that Send waits,
  // so a stalled exchange ends in a response with an error, not in an empty optional.
  host::WebRequest To(const std::string& InPath) {
    return {.Uri = Server.Address() + InPath, .TimeoutInSeconds = 2, .TrustedAuthorityFile = Server.AuthorityFile()};
  }
};

TEST_F(WebRequests, EachMethodSendsItsHeadersAndBody) {
  Server.Answer("/thing", {.Body = "answer"});
  struct Case {
    host::EWebMethod Method;
    std::optional<std::string> Body;
    const char *SeenMethod, *SeenBody, *Answer;
  };
  // POST comes with and without a body, as a missing body must still arrive as a POST. HEAD
  // expects an empty answer although the server has one, because HTTP sends no body in reply to
  // HEAD.
  for (const Case& c : {Case{host::EWebMethod::GET, std::nullopt, "GET", "", "answer"},
                        {host::EWebMethod::POST, R"({"a": 1})", "POST", R"({"a": 1})", "answer"},
                        {host::EWebMethod::POST, std::nullopt, "POST", "", "answer"},
                        {host::EWebMethod::HEAD, std::nullopt, "HEAD", "", ""}}) {
    host::WebRequest request = To("thing");
    request.Method = c.Method;
    request.Body = c.Body;
    request.Headers = {{"X-Game", "rivet"}};
    const std::optional<host::WebResponse> response = Send(request);
    ASSERT_TRUE(response) << c.SeenMethod;
    EXPECT_TRUE(response->IsSuccess()) << response->ErrorText;
    EXPECT_EQ(response->StatusCode, 200);
    EXPECT_EQ(response->Body, c.Answer);

    const TestServer::Seen seen = Server.Requests().back();
    EXPECT_EQ(seen.Method, c.SeenMethod);
    EXPECT_EQ(seen.Body, c.SeenBody);
    EXPECT_THAT(seen.Header("x-game"), Optional(std::string("rivet")));
    EXPECT_EQ(seen.Header("content-type"), std::nullopt) << "no type was asked for";
    // An HTTP client may announce a body with this header and hold it back until the server
    // agrees; no such detour is wanted here.
    EXPECT_EQ(seen.Header("expect"), std::nullopt);
  }
}

TEST_F(WebRequests, OnlyTheGivenAuthorityMakesTheServerTrusted) {
  Server.Answer("/thing", {.Body = "answer"});
  host::WebRequest request = To("thing");
  // With no authority file named, the server's certificate cannot be verified and the exchange
  // fails as a connection error, with no HTTP status involved.
  request.TrustedAuthorityFile.clear();
  const std::optional<host::WebResponse> untrusted = Send(request);
  ASSERT_TRUE(untrusted);
  EXPECT_EQ(untrusted->Error, host::EWebError::Connection);
  EXPECT_THAT(untrusted->ErrorText, HasSubstr("certificate"));

  request.TrustedAuthorityFile = (Folder / "nowhere.pem").string();
  const std::optional<host::WebResponse> unreadable = Send(request);
  ASSERT_TRUE(unreadable);
  EXPECT_EQ(unreadable->Error, host::EWebError::Connection);
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("nowhere.pem")));
  // Neither failed attempt shows up here, since the certificate is checked in the TLS handshake,
  // before any HTTP request is sent.
  EXPECT_THAT(Server.Requests(), IsEmpty());

  const std::optional<host::WebResponse> trusted = Send(To("thing"));
  ASSERT_TRUE(trusted);
  EXPECT_TRUE(trusted->IsSuccess()) << trusted->ErrorText;
  EXPECT_EQ(trusted->Body, "answer");
}

TEST_F(WebRequests, ALineBreakRefusesTheRequestAndNothingIsSent) {
  Server.Answer("/thing", {.Body = "answer"});
  const auto withHeader = [this](std::string InName, std::string InValue) {
    host::WebRequest request = To("thing");
    request.Headers = {{"X-Fine", "yes"}, {std::move(InName), std::move(InValue)}};
    return request;
  };
  // The last value needs its explicit length: 13 characters, a NUL and 4 more make 18, while a
  // plain literal would end at the NUL. It is refused with the same "line break" error as the
  // others.
  const host::WebRequest refused[] = {
      To("thing\r\nX-Smuggled: 1"),
      To("thing\nGET /other"),
      withHeader("X-Smuggled\r\nHost", "value"),
      withHeader("Authorization", "Bearer secret\r\nX-Smuggled: 1"),
      withHeader("Authorization", std::string("Bearer secret\0tail", 18)),
  };
  for (const host::WebRequest& request : refused) {
    const std::optional<host::WebResponse> response = Send(request);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->Error, host::EWebError::Connection);
    const std::vector<std::string> errors = TakeErrors();
    EXPECT_THAT(errors, ElementsAre(HasSubstr("line break"))) << request.Uri;
    EXPECT_THAT(errors, Not(testing::Contains(HasSubstr("secret")))) << "a header's value may be a secret";
  }
  // A good request has to arrive at the end; otherwise a server that records nothing would pass
  // for one that was sent nothing.
  ASSERT_TRUE(Send(To("thing")));
  EXPECT_THAT(Server.Requests(), SizeIs(1)) << "only the sound request arrived";
}

TEST_F(WebRequests, ARedirectIsTheAnswerUnlessItIsFollowed) {
  Server.Answer("/moved", {.Status = 302, .Location = "/thing"});
  Server.Answer("/thing", {.Body = "answer"});
  host::WebRequest request = To("moved");
  const std::optional<host::WebResponse> stopped = Send(request);
  ASSERT_TRUE(stopped);
  EXPECT_EQ(stopped->Error, host::EWebError::HttpStatus);
  EXPECT_EQ(stopped->StatusCode, 302);
  // One request means that "/thing" was not fetched behind the caller's back.
  EXPECT_THAT(Server.Requests(), SizeIs(1));

  request.bFollowRedirects = true;
  const std::optional<host::WebResponse> followed = Send(request);
  ASSERT_TRUE(followed);
  EXPECT_TRUE(followed->IsSuccess()) << followed->ErrorText;
  EXPECT_EQ(followed->Body, "answer");
}

TEST_F(WebRequests, AnErrorStatusKeepsItsCodeAndATimeOutIsAConnectionFailure) {
  Server.Answer("/slow", {.bStall = true});
  host::WebRequest slow = To("slow");
  slow.TimeoutInSeconds = 1;
  const std::optional<host::WebResponse> timedOut = Send(slow);
  ASSERT_TRUE(timedOut);
  EXPECT_EQ(timedOut->Error, host::EWebError::Connection);
  // No status line came before the second ran out, so the code stays 0; "/missing" below does get
  // an answer and keeps its 404.
  EXPECT_EQ(timedOut->StatusCode, 0);

  const std::optional<host::WebResponse> missing = Send(To("missing"));
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->Error, host::EWebError::HttpStatus);
  EXPECT_EQ(missing->StatusCode, 404);
  EXPECT_THAT(missing->ErrorText, HasSubstr("404"));
}

/// Waits for one request of its own.
class Asker : public host::Behaviour {
 public:
  host::Routine Ask(host::WebRequest InRequest) {
    co_await host::SendWebRequest(std::move(InRequest));
    bAnswered = true;
  }
  bool bAnswered = false;
};

TEST_F(WebRequests, AnExchangeEndsWithItsOwner) {
  Server.Answer("/slow", {.bStall = true});
  Server.Answer("/thing", {.Body = "answer"});
  host::SceneObject& object = host::Scene::Get().Create("Asker");
  Asker& asker = object.AddComponent<Asker>();
  const host::Routine routine = asker.Ask(To("slow"));
  // The owner may go only once the server has seen the request, or the test would destroy it
  // before the exchange had begun.
  ASSERT_TRUE(StepUntilDone([this] { return !Server.Requests().empty(); }));

  object.Destroy();
  Step();
  EXPECT_FALSE(routine.IsRunning());
  Server.Release();
  ASSERT_TRUE(Send(To("thing")));
  // Together with IsRunning() being false, this shows that the routine was stopped at its co_await
  // and did not run to its end. The full exchange just before gives a late answer the time to
  // resume it wrongly.
  EXPECT_FALSE(routine.HasReturned());
}

}  // namespace
