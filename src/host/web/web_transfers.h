#pragma once

// Private to the web requests: the only header that sees curl.

#include <curl/curl.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "host/core/system.h"
#include "host/web/web_request.h"

namespace host {

class WebTransfers;

namespace detail {

/// One exchange in flight. It leaves the transfers when it is destroyed, done or not.
struct WebTransfer {
  WebTransfer() = default;
  WebTransfer(const WebTransfer&) = delete;
  WebTransfer& operator=(const WebTransfer&) = delete;
  ~WebTransfer();

  /// Reads the outcome of an exchange that curl has ended.
  void Finish(CURLcode InResult);
  /// Ends it as a connection failure without sending anything.
  void Fail(std::string InText);

  CURL* Easy = nullptr;
  curl_slist* HeaderLines = nullptr;
  /// Null once the transfers have gone, or before it joined them.
  WebTransfers* Owner = nullptr;
  std::string SentBody;
  char ErrorBuffer[CURL_ERROR_SIZE] = {};
  bool bTooLong = false;
  bool bDone = false;
  WebResponse Response;
};

}  // namespace detail

/// The exchanges of the running engine, moved on at most once a frame by whichever of them is asked first.
class WebTransfers : public EngineSystem<WebTransfers> {
 public:
  WebTransfers();
  ~WebTransfers();

  /// False when curl would not take it.
  bool Add(detail::WebTransfer& InTransfer);
  void Remove(detail::WebTransfer& InTransfer);
  /// Does the frame's share of the work, without waiting for the network.
  void Poll();

  /// The device's authorities and the one in the file, in one PEM text; none when the file cannot be read.
  const std::string* AuthoritiesWith(const std::string& InFile);

 private:
  CURLM* Multi = nullptr;
  std::uint64_t PolledInFrame = UINT64_MAX;
  std::map<CURL*, detail::WebTransfer*> Running;
  std::map<std::string, std::string> Authorities;
};

}  // namespace host
