#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "host/core/calendar.h"
#include "host/scene/behaviour.h"
#include "host/web/web_request.h"
#include "rewards/server/server_settings.h"

/// A small client of the game server: GET and POST against the base address of the chosen server, with an API version,
/// an optional bearer token and a time-out, and a probe of the connection. The bearer token goes only to that server,
/// only over https, and never after a redirect.
class ServerConnection : public host::Behaviour {
 public:
  enum class EServerType { OFFLINE = 0, LOCAL = 1, DEVELOPMENT = 2, RELEASE = 3 };

  /// What a request tells a caller that passes one.
  struct ResponseData {
    /// The server could not be reached.
    bool IsNetworkError = false;
    /// The body of the answer.
    std::string Data;
    /// Of the last answer; 0 when none came.
    long StatusCode = 0;

    bool DataReceived() const { return !IsNetworkError && !Data.empty(); }
    std::string ToString() const;
  };

  /// The part of a token that tells when it runs out.
  struct TokenPayload {
    /// Seconds since 1970-01-01 00:00 UTC.
    std::int64_t exp = 0;

    void Describe(host::Fields& InFields);
  };

  /// Given the body of the answer, or none when the server could not be reached.
  using RequestResultCallback = std::function<void(std::optional<std::string> InData)>;

  static constexpr std::string_view TokenVariable = "RIVETSTORM_SERVER_TOKEN";

  EServerType ServerType = EServerType::OFFLINE;
  /// Each an https address that ends with the path "/api/".
  std::string LOCAL_SERVER_URL{ServerSettings::LocalServerUrl};
  std::string DEVELOPMENT_SERVER_URL{ServerSettings::DevelopmentServerUrl};
  std::string RELEASE_SERVER_URL{ServerSettings::ReleaseServerUrl};
  /// Seconds.
  int REQUEST_TIMEOUT = 3;
  /// A PEM file of one more authority that the local server's certificate may come from.
  std::string LocalAuthorityFile{ServerSettings::TrustedAuthorityFile};

  /// The bearer token in use.
  std::optional<std::string> Token;
  /// When `Token` runs out, in local time; `host::NoDateTime` when nobody knows.
  host::DateTime TokenEndTime = host::NoDateTime;

  void Describe(host::Fields& InFields) override;

  /// The base address of `ServerType`; empty for OFFLINE.
  std::string SERVER_URL() const;

  // A request sends nothing when OFFLINE, nor without a token when it asks for one. A connection failure is logged and
  // gives the callback none, or else sets `IsNetworkError`; an HTTP error status, a redirect among them, is logged and
  // gives nothing. The body of a success goes to the callback, or else to `Data`. Either may be null; the record is
  // shared, since the request outlives the call. InUri is added to the base address as it stands. A request that would
  // carry the token anywhere but to an https base address with a path is refused, as a connection failure.
  virtual host::Routine GetRequest(std::string InUri, std::string InApiVersion, bool bSendToken,
                                   RequestResultCallback InCallback, std::shared_ptr<ResponseData> InResponseData);
  /// Without a body, it sends no token either.
  virtual host::Routine PostRequest(std::string InUri, std::string InApiVersion, std::optional<std::string> InJson,
                                    bool bSendToken, RequestResultCallback InCallback,
                                    std::shared_ptr<ResponseData> InResponseData);
  /// Renews `Token` from the configured one, a frame later.
  virtual host::Routine RetrieveToken();

  /// Asks the probe address whether the device is online; the callback hears whether it answered without an error.
  static host::Task Ping(std::function<void(bool)> InCallback,
                         std::string InProbeUrl = std::string(ServerSettings::ProbeUrl),
                         std::string InTrustedAuthorityFile = {});

  /// Takes the token and the expiry from its payload. A payload that does not read keeps the old expiry.
  void SaveToken(std::string InTokenBase64Str);

  /// The bearer token of this run, from the environment: never part of the build, and never logged.
  static std::string ConfiguredToken();

 private:
  host::Routine Exchange(host::EWebMethod InMethod, std::string InUri, std::string InApiVersion,
                         std::optional<std::string> InBody, bool bSendToken, RequestResultCallback InCallback,
                         std::shared_ptr<ResponseData> InResponseData);
};
