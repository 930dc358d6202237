/*
 * Sends requests from a server connection to a local https test server and compares what the
 * server saw with what the caller was told. SetUp puts a token into the environment, starts the
 * server and points the connection at it. Requests are tasks that move on as frames are stepped,
 * so RunToEnd must finish before anything is checked. An outcome reaches the caller through a
 * callback, a shared response object or both, and trouble also shows up as a logged warning.
 */
#include "rewards/server/server_connection.h"

#include <cstdlib>

#include "host/core/text.h"
#include "rewards/web/web_test.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;
using testing::SizeIs;
using testing::StartsWith;

using Response = ServerConnection::ResponseData;

// Web tokens use the URL form of Base64: "-" for "+", "_" for "/", and no "=" padding at the end.
std::string Base64Url(std::string_view InBytes) {
  std::string text = host::ReplaceAll(host::ReplaceAll(host::ToBase64(InBytes), "+", "-"), "/", "_");
  while (text.ends_with('=')) text.pop_back();
  return text;
}

/// A signed web token whose payload is that text.
std::string TokenWith(std::string_view InPayload) {
  // Header, payload and signature are joined by dots. The last part is a fixed text and not worked
  // out from the other two, so a test varies nothing but the payload.
  return Base64Url(R"({"alg":"HS256","typ":"JWT"})") + "." + Base64Url(InPayload) + ".c2lnbmF0dXJl";
}

void SetConfiguredToken(const std::string& InToken) {
  // The name is copied into a string because a string_view need not end in the null that setenv
  // relies on. The last argument replaces a value that is already set.
  setenv(std::string(ServerConnection::TokenVariable).c_str(), InToken.c_str(), 1);
}

class GameServer : public WebTest {
 protected:
  // In seconds since 1970, the unit of a web token's "exp" claim.
  static constexpr std::int64_t Expiry = 1'900'000'000;

  GameServer() { Settings.Components.Add<ServerConnection>(); }
  // The environment belongs to the whole process, so a token left behind would reach the tests
  // that run after this one.
  ~GameServer() override { unsetenv(std::string(ServerConnection::TokenVariable).c_str()); }

  void SetUp() override {
    // The token is in place before the component is spawned. The expiry test calls SetUp a second
    // time to get a new component under changed settings.
    SetConfiguredToken(ValidToken);
    WebTest::SetUp();
    Connection = Spawn(R"({"components": {"ServerConnection": {"ServerType": "LOCAL", "REQUEST_TIMEOUT": 8}}})")
                     .GetComponent<ServerConnection>();
    // Both server types get the same address, so a test can switch the type and change nothing but
    // how the connection treats the server.
    Connection->LOCAL_SERVER_URL = Connection->DEVELOPMENT_SERVER_URL = Server.Address() + "api/";
    Connection->LocalAuthorityFile = Server.AuthorityFile().string();
  }

  // An entry without a value means the callback was called with nothing; an empty Calls means it
  // was never called. The tests depend on that difference: a failed connection does the first, an
  // error status the second.
  ServerConnection::RequestResultCallback Remember() {
    return [this](std::optional<std::string> InData) { Calls.push_back(std::move(InData)); };
  }

  /// Steps until the request is over.
  void RunToEnd(const host::Task& InRequest) {
    // A failed ASSERT leaves this helper but not the test that called it, and it compiles only in
    // a function that returns void.
    ASSERT_TRUE(StepUntilDone([&] { return !InRequest.IsRunning(); })) << "the request never ended";
  }

  // Takes the last request, so at least one must have reached the server.
  std::optional<std::string> AuthorizationSeen() const { return Server.Requests().back().Header("authorization"); }

  // The doubled braces are how fmt writes a single literal brace.
  const std::string ValidToken = TokenWith(fmt::format(R"({{"sub":"player","exp":{}}})", Expiry));
  ServerConnection* Connection = nullptr;
  std::vector<std::optional<std::string>> Calls;
};

TEST_F(GameServer, ARequestCarriesTheTokenAndTheApiVersion) {
  Server.Answer("/api/stats", {.Body = R"({"wins": 3})"});
  struct Case {
    std::optional<std::string> PostJson;
    bool bPost, bSendToken, bTokenSeen;
  };
  // The last case asks for a token but posts no body: the request goes out without one.
  for (const Case& c : {Case{std::nullopt, false, true, true},
                        {std::nullopt, false, false, false},
                        {R"({"wins": 4})", true, true, true},
                        {std::nullopt, true, true, false}}) {
    const std::string label = fmt::format("{} {}", c.bPost ? "POST" : "GET", c.PostJson.value_or("without a body"));
    Calls.clear();
    RunToEnd(c.bPost ? Connection->PostRequest("stats", "2", c.PostJson, c.bSendToken, Remember(), nullptr)
                     : Connection->GetRequest("stats", "2", c.bSendToken, Remember(), nullptr));
    EXPECT_THAT(Calls, ElementsAre(Optional(std::string(R"({"wins": 3})")))) << label;

    ASSERT_THAT(Server.Requests(), testing::Not(IsEmpty())) << label;
    const TestServer::Seen seen = Server.Requests().back();
    EXPECT_EQ(seen.Method, c.bPost ? "POST" : "GET") << label;
    EXPECT_EQ(seen.Path, "/api/stats");
    EXPECT_THAT(seen.Header("api-version"), Optional(std::string("2")));
    EXPECT_EQ(seen.Header("authorization"), c.bTokenSeen ? std::optional("Bearer " + ValidToken) : std::nullopt)
        << label;
    // The content type is sent just when there is a body for it to describe.
    EXPECT_EQ(seen.Header("content-type"), c.PostJson ? std::optional<std::string>("application/json") : std::nullopt);
    EXPECT_EQ(seen.Body, c.PostJson.value_or(""));
  }
  // The end time is read from the token's own payload when a request takes the token into use.
  EXPECT_EQ(Connection->TokenEndTime, host::DateTime(std::chrono::seconds(Expiry)));

  const auto response = std::make_shared<Response>();
  // Callback and response object are each optional; here the result comes through the response
  // alone.
  RunToEnd(Connection->GetRequest("stats", "2", true, nullptr, response));
  EXPECT_TRUE(response->DataReceived());
  EXPECT_EQ(response->StatusCode, 200);
  EXPECT_EQ(response->ToString(), R"(IsNetworkError: false, Data: {"wins": 3})");
}

TEST_F(GameServer, AnErrorStatusIsLoggedAndGivesNothing) {
  Server.Answer("/api/broken", {.Status = 500, .Body = "oops"});
  const auto response = std::make_shared<Response>();
  RunToEnd(Connection->GetRequest("broken", "1", true, Remember(), response));
  EXPECT_THAT(TakeWarnings(), ElementsAre("Get request error. Error: HTTP status 500"));
  // No answer is set for this path, so the server replies with 404.
  RunToEnd(Connection->PostRequest("missing", "1", "{}", true, Remember(), response));
  EXPECT_THAT(TakeWarnings(), ElementsAre("Post request error. Error: HTTP status 404"));

  EXPECT_THAT(Calls, IsEmpty());
  // The response object is used for both requests and shows the later status. IsNetworkError stays
  // false, because a server that answers with an error was still reached.
  EXPECT_EQ(response->StatusCode, 404);
  EXPECT_FALSE(response->IsNetworkError);
  EXPECT_FALSE(response->DataReceived());
}

TEST_F(GameServer, ASlowOrUntrustedServerIsAConnectionFailure) {
  Server.Answer("/api/slow", {.bStall = true});
  Server.Answer("/api/stats", {.Body = "{}"});
  struct Case {
    const char* What;
    ServerConnection::EServerType Type;
    const char* Uri;
    bool bAuthorityKnown;
  };
  Connection->REQUEST_TIMEOUT = 1;
  // The first server accepts the request and never answers. In the second case the client has no
  // authority that vouches for the test server's certificate. In the third the file is there but
  // the type is DEVELOPMENT: the local authority counts for the LOCAL type alone.
  for (const Case& c :
       {Case{"a time-out", ServerConnection::EServerType::LOCAL, "slow", true},
        {"no authority", ServerConnection::EServerType::LOCAL, "stats", false},
        {"the authority of the local server", ServerConnection::EServerType::DEVELOPMENT, "stats", true}}) {
    Connection->ServerType = c.Type;
    Connection->LocalAuthorityFile = c.bAuthorityKnown ? Server.AuthorityFile().string() : "";
    Calls.clear();
    const auto response = std::make_shared<Response>();
    // The GET reports to the callback and the POST to the response, so one pass covers both ways
    // and Calls holds exactly one entry.
    RunToEnd(Connection->GetRequest(c.Uri, "1", true, Remember(), nullptr));
    RunToEnd(Connection->PostRequest(c.Uri, "1", "{}", true, nullptr, response));

    EXPECT_THAT(Calls, ElementsAre(std::nullopt)) << c.What;
    EXPECT_TRUE(response->IsNetworkError) << c.What;
    EXPECT_EQ(response->StatusCode, 0);
    const std::vector<std::string> warnings = TakeWarnings();
    EXPECT_THAT(warnings, SizeIs(2)) << c.What;
    for (const std::string& warning : warnings) {
      EXPECT_THAT(warning, StartsWith("Can't connect to the server: Error: ")) << c.What;
      EXPECT_THAT(warning, testing::EndsWith(std::string(" uri = ") + c.Uri)) << c.What;
      // An address and an error may be logged, the token may not.
      EXPECT_THAT(warning, testing::Not(HasSubstr(ValidToken)));
    }
  }
  // The GET and the POST to the slow path. In the other two cases the certificate is refused
  // before any request is written.
  EXPECT_THAT(Server.Requests(), SizeIs(2)) << "only the slow requests arrived";
}

TEST_F(GameServer, OfflineOrWithoutAnAddressNothingIsSent) {
  Connection->ServerType = ServerConnection::EServerType::OFFLINE;
  EXPECT_EQ(Connection->SERVER_URL(), "");
  const auto response = std::make_shared<Response>();
  // Offline, the task is over as soon as it is made. Neither the callback nor the response hears
  // of it, and the extra frames show that nothing follows later.
  EXPECT_TRUE(Connection->GetRequest("stats", "1", true, Remember(), response).HasReturned());
  EXPECT_TRUE(Connection->PostRequest("stats", "1", "{}", true, nullptr, response).HasReturned());
  Step(5);
  EXPECT_THAT(Calls, IsEmpty());
  EXPECT_FALSE(response->IsNetworkError);

  Connection->ServerType = ServerConnection::EServerType::RELEASE;
  Connection->RELEASE_SERVER_URL.clear();
  // A missing address counts as a failed connection, unlike being offline: the callback is called
  // with nothing and the response is marked.
  RunToEnd(Connection->GetRequest("stats", "1", true, Remember(), nullptr));
  RunToEnd(Connection->PostRequest("stats", "1", "{}", true, Remember(), nullptr));
  RunToEnd(Connection->GetRequest("stats", "1", false, nullptr, response));
  EXPECT_THAT(Calls, ElementsAre(std::nullopt, std::nullopt));
  EXPECT_TRUE(response->IsNetworkError);
  // Three requests give one warning, so it is logged once and not at every attempt.
  EXPECT_THAT(TakeWarnings(), ElementsAre("No address is set for the RELEASE server: nothing is sent to it"));
  EXPECT_THAT(Server.Requests(), IsEmpty());
}

TEST_F(GameServer, TheTokenGoesOnlyOverHttpsAndNeverAfterARedirect) {
  Server.Answer("/api/stats", {.Body = "{}"});
  // Keeps the colon, the port and the closing slash of the server's address, ready to go behind
  // another scheme.
  const std::string port = Server.Address().substr(std::string("https://127.0.0.1").size());
  // The second address shows that the scheme is compared without regard to case. The third is
  // https but lacks the closing slash, so "stats" would run straight on from the port number.
  for (const std::string& base : {"http://127.0.0.1" + port + "api/", "HTTP://127.0.0.1" + port + "api/",
                                  "https://127.0.0.1" + port.substr(0, port.size() - 1)}) {
    Calls.clear();
    Connection->LOCAL_SERVER_URL = base;
    RunToEnd(Connection->GetRequest("stats", "1", true, Remember(), nullptr));
    EXPECT_THAT(Calls, ElementsAre(std::nullopt)) << base;
    EXPECT_THAT(TakeWarnings(), ElementsAre("Can't connect to the server: Error: The token is sent only to an https "
                                            "address with a path uri = stats"))
        << base;
  }
  EXPECT_THAT(Server.Requests(), IsEmpty());

  Connection->LOCAL_SERVER_URL = Server.Address() + "api/";
  // The target would answer, so a followed redirect would show up as a second request. Instead the
  // 307 is treated like any error status, without a callback.
  Server.Answer("/api/moved", {.Status = 307, .Location = Server.Address() + "elsewhere"});
  Server.Answer("/elsewhere", {.Body = "{}"});
  Calls.clear();
  RunToEnd(Connection->GetRequest("moved", "1", true, Remember(), nullptr));
  EXPECT_THAT(TakeWarnings(), ElementsAre("Get request error. Error: HTTP status 307"));
  EXPECT_THAT(Calls, IsEmpty());
  ASSERT_THAT(Server.Requests(), SizeIs(1));
  EXPECT_EQ(Server.Requests()[0].Path, "/api/moved");
}

TEST_F(GameServer, WithoutATokenARequestThatWantsOneIsNotSent) {
  SetConfiguredToken("");
  Server.Answer("/api/stats", {.Body = "{}"});
  RunToEnd(Connection->GetRequest("stats", "1", true, Remember(), nullptr));
  RunToEnd(Connection->PostRequest("stats", "1", "{}", true, Remember(), nullptr));
  // The callback is not called at all, not even with nothing, so a caller cannot wait for it in
  // this case.
  EXPECT_THAT(Calls, IsEmpty());
  EXPECT_THAT(Server.Requests(), IsEmpty());

  RunToEnd(Connection->PostRequest("stats", "1", std::nullopt, true, Remember(), nullptr));
  EXPECT_THAT(Calls, SizeIs(1)) << "without a body, no token is asked for";
}

TEST_F(GameServer, ATokenRunsOutAtItsExpiryInLocalTime) {
  Settings.UtcOffset = host::TimeSpan(2h);
  // Spawns a new connection after the offset has changed.
  SetUp();
  Connection->SaveToken(ValidToken);
  // The claim is in UTC and the end time in local time, so two hours are added.
  const host::DateTime endTime = host::DateTime(std::chrono::seconds(Expiry)) + 2h;
  EXPECT_EQ(Connection->Token, ValidToken);
  EXPECT_EQ(Connection->TokenEndTime, endTime);

  // Each is kept as the token in use, but tells no expiry.
  for (const std::string& faulty : {std::string("no-dots-at-all"), std::string("a.!!!.c"), TokenWith("not json"),
                                    TokenWith(R"({"sub": "no expiry"})"), std::string("a..c")}) {
    // In turn: no parts, a payload that is not Base64, one that is not JSON, one without an
    // expiry, and an empty one. Each time the end time of the last good token stays.
    Connection->SaveToken(faulty);
    EXPECT_EQ(Connection->Token, faulty);
    EXPECT_EQ(Connection->TokenEndTime, endTime) << faulty;
    // The warning speaks of the expiry without quoting the token.
    EXPECT_THAT(TakeWarnings(), ElementsAre(testing::AllOf(HasSubstr("expiry"), testing::Not(HasSubstr(faulty)))));
  }
  // The number still fits a signed 64-bit integer, whose limit is about 9.22e18, but as seconds it
  // lies far beyond any date.
  Connection->SaveToken(TokenWith(R"({"exp": 9000000000000000000})"));
  EXPECT_GT(Connection->TokenEndTime, endTime) << "held to the calendar's range";

  // A faulty configured token is still the token that goes.
  SetConfiguredToken("not.a-token");
  Server.Answer("/api/stats", {.Body = "{}"});
  Connection->TokenEndTime = host::DateTime(std::chrono::seconds(Expiry));
  // Now equals the end time, and that already counts as run out. The next request therefore reads
  // the configured token again.
  Now = Connection->TokenEndTime;
  RunToEnd(Connection->GetRequest("stats", "1", true, Remember(), nullptr));
  EXPECT_THAT(AuthorizationSeen(), Optional(std::string("Bearer not.a-token")));
  // The old end time is cleared before the new token is read, and as that one tells no expiry,
  // none is left.
  EXPECT_EQ(Connection->TokenEndTime, host::NoDateTime) << "it had run out";
  TakeWarnings();
}

TEST_F(GameServer, PingTellsWhetherTheProbeAnswers) {
  Server.Answer("/alive", {.Body = "yes"});
  Server.Answer("/broken", {.Status = 503});
  std::vector<bool> answers;
  const auto remember = [&answers](bool bOnline) { answers.push_back(bOnline); };
  const std::string authority = Server.AuthorityFile().string();

  RunToEnd(ServerConnection::Ping(remember, Server.Address() + "alive", authority));
  // The probe asks for the headers alone, as it needs no body to know that the server answers.
  EXPECT_EQ(Server.Requests().back().Method, "HEAD");
  EXPECT_THAT(TakeWarnings(), IsEmpty());
  RunToEnd(ServerConnection::Ping(remember, Server.Address() + "broken", authority));
  // Without the authority file the test server's certificate is not accepted, so the probe fails
  // before its request arrives.
  RunToEnd(ServerConnection::Ping(remember, Server.Address() + "alive"));
  EXPECT_THAT(TakeWarnings(), ElementsAre("Some problem with connection.", "Some problem with connection."));
  RunToEnd(ServerConnection::Ping(remember, ""));
  // The second try without an address answers false again but adds no second warning.
  RunToEnd(ServerConnection::Ping(remember, ""));
  EXPECT_THAT(TakeWarnings(), ElementsAre("No address is set for the connection probe: nothing is sent to it"));
  EXPECT_THAT(answers, ElementsAre(true, false, false, false, false));

  RunToEnd(ServerConnection::Ping(nullptr, Server.Address() + "alive", authority));
  // The two are the probes of "alive" and "broken" made with the authority.
  EXPECT_THAT(Server.Requests(), SizeIs(2)) << "without a callback, nothing is sent";
}

}  // namespace
