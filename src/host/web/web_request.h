#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/core/task.h"

namespace host {

enum class EWebMethod { GET, POST, HEAD };

/// How a web request ended. A connection failure got no answer at all: the server was unreachable, the time ran out,
/// its certificate was refused or the request was. An HTTP error came back with a status outside 2xx.
enum class EWebError { None, Connection, HttpStatus };

struct WebHeader {
  std::string Name;
  std::string Value;
};

/// What to send. The server's certificate is always checked against the device's authorities and the further one.
struct WebRequest {
  EWebMethod Method = EWebMethod::GET;
  std::string Uri;
  std::vector<WebHeader> Headers;
  /// Sent raw with a POST, and only then. None sends no body at all.
  std::optional<std::string> Body;
  /// For the whole exchange; 0 waits as long as it takes.
  float TimeoutInSeconds = 0;
  /// A PEM file of one more authority to trust, beside the device's own. Empty trusts only those.
  std::string TrustedAuthorityFile;
  /// Off, a redirect is the answer, and so an HTTP error. Whatever the request carries goes nowhere else.
  bool bFollowRedirects = false;
};

struct WebResponse {
  EWebError Error = EWebError::None;
  /// Of the last answer; 0 when none came.
  long StatusCode = 0;
  std::string Body;
  /// Empty unless there is an error.
  std::string ErrorText;

  bool IsSuccess() const { return Error == EWebError::None; }
};

namespace detail {
struct WebTransfer;
}

/// `co_await SendWebRequest(request, token)` gives the response in a later frame; no frame waits for the network. A
/// request with a line break in its address or in a header is logged and refused at once, with nothing sent. Ending
/// the wait, or the coroutine, drops the exchange.
class SendWebRequest final : public detail::Wait {
 public:
  explicit SendWebRequest(WebRequest InRequest, CancelToken InToken = {});
  SendWebRequest(const SendWebRequest&) = delete;
  SendWebRequest& operator=(const SendWebRequest&) = delete;
  ~SendWebRequest();

  bool IsOver() override;
  bool await_ready() const;
  WebResponse await_resume();

 private:
  std::unique_ptr<detail::WebTransfer> Transfer;
};

}  // namespace host
