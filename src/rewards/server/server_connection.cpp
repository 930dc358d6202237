#include "rewards/server/server_connection.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>

#include "host/core/fields.h"
#include "host/core/json.h"
#include "host/core/log.h"
#include "host/core/names.h"
#include "host/core/text.h"

namespace {

/// The empty addresses that this game has warned of, each once.
struct EmptyAddresses : host::EngineSystem<EmptyAddresses> {
  std::set<std::string> Warned;
};

void WarnOnceOfNoAddress(const std::string& InWhose) {
  if (EmptyAddresses::Get().Warned.insert(InWhose).second) {
    host::LogWarning("No address is set for the {}: nothing is sent to it", InWhose);
  }
}

/// An https address with a path, so that nothing added to it can lead anywhere else.
bool MayCarryToken(std::string_view InBaseUrl) {
  constexpr std::string_view Scheme = "https://";
  const bool bHttps = InBaseUrl.size() > Scheme.size() &&
                      std::equal(Scheme.begin(), Scheme.end(), InBaseUrl.begin(),
                                 [](char InLeft, char InRight) { return InLeft == std::tolower(InRight); });
  return bHttps && InBaseUrl.find('/', Scheme.size()) != std::string_view::npos;
}

void ReportUnreachable(const ServerConnection::RequestResultCallback& InCallback,
                       const std::shared_ptr<ServerConnection::ResponseData>& InResponseData) {
  if (InCallback) {
    InCallback(std::nullopt);
  } else if (InResponseData) {
    InResponseData->IsNetworkError = true;
  }
}

std::optional<ServerConnection::TokenPayload> ReadPayload(std::string_view InToken) {
  const std::vector<std::string> parts = host::Split(InToken, '.');
  if (parts.size() < 2) return std::nullopt;
  std::string base64 = parts[1];
  std::replace(base64.begin(), base64.end(), '-', '+');
  std::replace(base64.begin(), base64.end(), '_', '/');
  base64.resize((base64.size() + 3) / 4 * 4, '=');
  const std::optional<std::string> json = host::FromBase64(base64);
  if (!json) return std::nullopt;
  return host::FromJson<ServerConnection::TokenPayload>(*json).Value;
}

}  // namespace

std::string ServerConnection::ResponseData::ToString() const {
  return fmt::format("IsNetworkError: {}, Data: {}", IsNetworkError, Data);
}

void ServerConnection::TokenPayload::Describe(host::Fields& InFields) { InFields.Required("exp", exp); }

void ServerConnection::Describe(host::Fields& InFields) {
  InFields("ServerType", ServerType);
  InFields("REQUEST_TIMEOUT", REQUEST_TIMEOUT);
}

std::string ServerConnection::SERVER_URL() const {
  switch (ServerType) {
    case EServerType::LOCAL:
      return LOCAL_SERVER_URL;
    case EServerType::DEVELOPMENT:
      return DEVELOPMENT_SERVER_URL;
    case EServerType::RELEASE:
      return RELEASE_SERVER_URL;
    case EServerType::OFFLINE:
      break;
  }
  return {};
}

host::Routine ServerConnection::GetRequest(std::string InUri, std::string InApiVersion, bool bSendToken,
                                           RequestResultCallback InCallback,
                                           std::shared_ptr<ResponseData> InResponseData) {
  return Exchange(host::EWebMethod::GET, std::move(InUri), std::move(InApiVersion), std::nullopt, bSendToken,
                  std::move(InCallback), std::move(InResponseData));
}

host::Routine ServerConnection::PostRequest(std::string InUri, std::string InApiVersion,
                                            std::optional<std::string> InJson, bool bSendToken,
                                            RequestResultCallback InCallback,
                                            std::shared_ptr<ResponseData> InResponseData) {
  const bool bHasBody = InJson.has_value();
  return Exchange(host::EWebMethod::POST, std::move(InUri), std::move(InApiVersion), std::move(InJson),
                  bSendToken && bHasBody, std::move(InCallback), std::move(InResponseData));
}

host::Routine ServerConnection::Exchange(host::EWebMethod InMethod, std::string InUri, std::string InApiVersion,
                                         std::optional<std::string> InBody, bool bSendToken,
                                         RequestResultCallback InCallback,
                                         std::shared_ptr<ResponseData> InResponseData) {
  if (ServerType == EServerType::OFFLINE) co_return;

  const std::string baseUrl = SERVER_URL();
  if (baseUrl.empty()) {
    WarnOnceOfNoAddress(host::NameOf(ServerType) + " server");
    ReportUnreachable(InCallback, InResponseData);
    co_return;
  }
  host::WebRequest request{.Method = InMethod, .Uri = baseUrl + InUri};
  // Certificates are checked for every server; the local one may also have one from the further authority.
  if (ServerType == EServerType::LOCAL) request.TrustedAuthorityFile = LocalAuthorityFile;

  if (bSendToken) {
    co_await RetrieveToken();
    if (!Token || Token->empty()) co_return;
    if (!MayCarryToken(baseUrl)) {
      host::LogWarning("Can't connect to the server: Error: {} uri = {}",
                       "The token is sent only to an https address with a path", InUri);
      ReportUnreachable(InCallback, InResponseData);
      co_return;
    }
    request.Headers.push_back({"Authorization", "Bearer " + *Token});
  }
  request.TimeoutInSeconds = static_cast<float>(REQUEST_TIMEOUT);
  request.Headers.push_back({"api-version", InApiVersion});
  if (InBody) {
    request.Body = std::move(InBody);
    request.Headers.push_back({"Content-Type", "application/json"});
  }

  const host::WebResponse response = co_await host::SendWebRequest(std::move(request));
  if (InResponseData) InResponseData->StatusCode = response.StatusCode;
  switch (response.Error) {
    case host::EWebError::Connection:
      host::LogWarning("Can't connect to the server: Error: {} uri = {}", response.ErrorText, InUri);
      ReportUnreachable(InCallback, InResponseData);
      break;
    case host::EWebError::HttpStatus:
      host::LogWarning("{} request error. Error: {}", InMethod == host::EWebMethod::POST ? "Post" : "Get",
                       response.ErrorText);
      break;
    case host::EWebError::None:
      if (InCallback) {
        InCallback(response.Body);
      } else if (InResponseData) {
        InResponseData->Data = response.Body;
      }
      break;
  }
}

host::Task ServerConnection::Ping(std::function<void(bool)> InCallback, std::string InProbeUrl,
                                  std::string InTrustedAuthorityFile) {
  if (!InCallback) co_return;
  if (InProbeUrl.empty()) {
    WarnOnceOfNoAddress("connection probe");
    InCallback(false);
    co_return;
  }
  const host::WebResponse response =
      co_await host::SendWebRequest({.Method = host::EWebMethod::HEAD,
                                     .Uri = std::move(InProbeUrl),
                                     .TimeoutInSeconds = 3,
                                     .TrustedAuthorityFile = std::move(InTrustedAuthorityFile),
                                     .bFollowRedirects = true});
  if (!response.IsSuccess()) host::LogWarning("Some problem with connection.");
  InCallback(response.IsSuccess());
}

host::Routine ServerConnection::RetrieveToken() {
  co_await host::NextFrame();
  if (host::Calendar::Get().LocalNow() >= TokenEndTime) {
    Token.reset();
    TokenEndTime = host::NoDateTime;
  }
  SaveToken(ConfiguredToken());
}

void ServerConnection::SaveToken(std::string InTokenBase64Str) {
  Token = std::move(InTokenBase64Str);
  const std::optional<TokenPayload> payload = ReadPayload(*Token);
  if (!payload) {
    // The token itself stays out of the log.
    if (!Token->empty()) host::LogWarning("The server token has no payload with an expiry that can be read");
    return;
  }
  TokenEndTime =
      host::Calendar::Get().ToLocal(host::DateTime() + host::SpanOfSeconds(static_cast<double>(payload->exp)));
}

std::string ServerConnection::ConfiguredToken() {
  const char* token = std::getenv(std::string(TokenVariable).c_str());
  return token ? token : "";
}
