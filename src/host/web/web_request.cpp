/*
 * Sends one HTTP request with curl and lets a coroutine wait for the answer. The constructor
 * checks the texts for line breaks, sets up a curl handle and hands it to the shared
 * `WebTransfers`. From then on `IsOver` polls those transfers until this one is done, and
 * `await_resume` gives out the response. The transfer sits on the heap because curl keeps pointers
 * to it and to its buffers.
 */
#include "host/web/web_request.h"

#include <fmt/format.h>

#include <cctype>
#include <string_view>

#include "host/core/log.h"
#include "host/web/web_transfers.h"

namespace host {
namespace {

/// A longer answer is dropped, so that a faulty or hostile server cannot fill the memory.
constexpr std::size_t LongestBody = std::size_t{16} << 20;

// The length of 3 is needed, as the text would otherwise end before its zero character. Zero
// counts here because curl takes C strings and would cut the text off there.
bool HasLineBreak(std::string_view InText) {
  return InText.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

/// The text with its line breaks written out, for the log.
std::string Printable(std::string_view InText) {
  std::string text;
  for (const char character : InText) {
    if (character == '\r') {
      text += "\\r";
    } else if (character == '\n') {
      text += "\\n";
    } else if (character == '\0') {
      text += "\\0";
    } else {
      text += character;
    }
  }
  return text;
}

/// Where the request has a line break, or nothing. A header's value is never named: it may be a secret.
std::optional<std::string> LineBreakIn(const WebRequest& InRequest) {
  if (HasLineBreak(InRequest.Uri)) return "address";
  for (const WebHeader& header : InRequest.Headers) {
    // The value is checked like the name, since a line break in either would begin a header of its
    // own.
    if (HasLineBreak(header.Name) || HasLineBreak(header.Value)) {
      return fmt::format("header \"{}\"", Printable(header.Name));
    }
  }
  return std::nullopt;
}

// Header names do not depend on case, so "content-type" matches too. Given both ends, `equal` also
// refuses names of different lengths.
bool IsNamed(const WebHeader& InHeader, std::string_view InName) {
  return std::equal(InHeader.Name.begin(), InHeader.Name.end(), InName.begin(), InName.end(),
                    [](char InLeft, char InRight) { return std::tolower(InLeft) == std::tolower(InRight); });
}

std::size_t TakeBody(char* InData, std::size_t InSize, std::size_t InCount, void* InTransfer) {
  auto& transfer = *static_cast<detail::WebTransfer*>(InTransfer);
  const std::size_t length = InSize * InCount;
  // Checked before the append, so the body never exceeds 16 MiB, though it may reach exactly that.
  if (transfer.Response.Body.size() + length > LongestBody) {
    transfer.bTooLong = true;
    // Taking fewer bytes than were offered makes curl abort the transfer, and the flag tells this
    // apart from a fault of the network.
    return 0;
  }
  transfer.Response.Body.append(InData, length);
  return length;
}

/// False when curl refuses any of it.
bool Configure(detail::WebTransfer& InTransfer, const WebRequest& InRequest) {
  // Options are set one by one, and a single refusal is remembered to the end. A timeout of zero
  // or less reaches curl as 0, which means no limit.
  CURL* const easy = InTransfer.Easy;
  bool bSet = true;
  const auto set = [&](CURLoption InOption, auto InValue) {
    bSet &= curl_easy_setopt(easy, InOption, InValue) == CURLE_OK;
  };

  set(CURLOPT_URL, InRequest.Uri.c_str());
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_ERRORBUFFER, InTransfer.ErrorBuffer);
  set(CURLOPT_WRITEFUNCTION, &TakeBody);
  set(CURLOPT_WRITEDATA, static_cast<void*>(&InTransfer));
  set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(InRequest.TimeoutInSeconds, 0.f) * 1000));
  set(CURLOPT_FOLLOWLOCATION, InRequest.bFollowRedirects ? 1L : 0L);
  set(CURLOPT_MAXREDIRS, 10L);
  set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");

  // Never off.
  set(CURLOPT_SSL_VERIFYPEER, 1L);
  set(CURLOPT_SSL_VERIFYHOST, 2L);
  if (!InRequest.TrustedAuthorityFile.empty()) {
    if (const std::string* authorities = WebTransfers::Get().AuthoritiesWith(InRequest.TrustedAuthorityFile)) {
      // The copy flag makes curl keep its own bytes, so the blob may go out of scope and the text
      // is not written to despite the cast.
      curl_blob blob{const_cast<char*>(authorities->data()), authorities->size(), CURL_BLOB_COPY};
      set(CURLOPT_CAINFO_BLOB, &blob);
    } else {
      LogWarning("The trusted authority \"{}\" cannot be read: only the device's own are trusted",
                 InRequest.TrustedAuthorityFile);
    }
  }

  switch (InRequest.Method) {
    case EWebMethod::GET:
      set(CURLOPT_HTTPGET, 1L);
      break;
    case EWebMethod::HEAD:
      set(CURLOPT_NOBODY, 1L);
      break;
    case EWebMethod::POST:
      // Kept in the transfer because curl does not copy these bytes, and the request is gone once
      // the constructor returns. The size is given as well, so a body may hold zero characters.
      InTransfer.SentBody = InRequest.Body.value_or("");
      set(CURLOPT_POST, 1L);
      set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(InTransfer.SentBody.size()));
      set(CURLOPT_POSTFIELDS, InTransfer.SentBody.c_str());
      break;
  }

  // curl's own additions go: a form type for a POST that names none, and the wait for a go-ahead before a long body.
  const auto addLine = [&](const std::string& InLine) {
    curl_slist* lines = curl_slist_append(InTransfer.HeaderLines, InLine.c_str());
    // On failure curl returns null and leaves the list as it was, so the old pointer is kept for
    // freeing and only the result is marked.
    bSet &= lines != nullptr;
    if (lines) InTransfer.HeaderLines = lines;
  };
  for (const WebHeader& header : InRequest.Headers) {
    // "Name;" is curl's way to send a header with an empty value; "Name:" would take it away.
    addLine(header.Value.empty() ? header.Name + ";" : header.Name + ": " + header.Value);
  }
  const bool bHasType = std::any_of(InRequest.Headers.begin(), InRequest.Headers.end(),
                                    [](const WebHeader& InHeader) { return IsNamed(InHeader, "Content-Type"); });
  // A name with nothing after its colon tells curl to leave out the header that it would add
  // itself.
  if (InRequest.Method == EWebMethod::POST && !bHasType) addLine("Content-Type:");
  addLine("Expect:");
  set(CURLOPT_HTTPHEADER, InTransfer.HeaderLines);
  return bSet;
}

}  // namespace

SendWebRequest::SendWebRequest(WebRequest InRequest, CancelToken InToken)
    : Wait(InToken), Transfer(std::make_unique<detail::WebTransfer>()) {
  // Comes before any use of curl, so a refused request opens no handle. Both texts are made
  // printable, or the line break would also split the log.
  if (const std::optional<std::string> place = LineBreakIn(InRequest)) {
    LogError("A line break in the {} refuses the web request to {}", *place, Printable(InRequest.Uri));
    Transfer->Fail(fmt::format("A line break in the {} refused the request", *place));
    return;
  }
  Transfer->Easy = curl_easy_init();
  // The order matters: options need a handle, and only a fully configured transfer may join the
  // others.
  if (!Transfer->Easy || !Configure(*Transfer, InRequest) || !WebTransfers::Get().Add(*Transfer)) {
    Transfer->Fail("The web request could not be made");
  }
}

// Defined here, where WebTransfer is a complete type, as deleting it through the unique_ptr
// requires.
SendWebRequest::~SendWebRequest() = default;

bool SendWebRequest::IsOver() {
  // Polling moves all transfers on and may finish this one, so the flag is read again afterwards.
  if (!Transfer->bDone) WebTransfers::Get().Poll();
  return Transfer->bDone;
}

bool SendWebRequest::await_ready() const { return Transfer->bDone; }

// Moves the response out, so it can be taken only once.
WebResponse SendWebRequest::await_resume() { return std::move(Transfer->Response); }

}  // namespace host
