/*
 * Runs HTTP exchanges through one curl multi handle, so that many can be in flight while no frame
 * blocks. A transfer that was added stays in a map under its easy handle until curl reports it
 * done or it is destroyed. The map holds plain pointers and each transfer points back at its
 * owner, so whichever side goes first must undo the link.
 */
#include "host/web/web_transfers.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "host/core/clock.h"

namespace host {
namespace {

std::optional<std::string> ReadFile(const char* InPath) {
  std::ifstream file(InPath, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

}  // namespace

// The easy handle has to leave the multi handle before it is cleaned up, and the header list is
// freed last because the handle may still point at it.
detail::WebTransfer::~WebTransfer() {
  if (Owner) Owner->Remove(*this);
  if (Easy) curl_easy_cleanup(Easy);
  curl_slist_free_all(HeaderLines);
}

void detail::WebTransfer::Finish(CURLcode InResult) {
  curl_easy_getinfo(Easy, CURLINFO_RESPONSE_CODE, &Response.StatusCode);
  if (InResult != CURLE_OK) {
    Response.Error = EWebError::Connection;
    // Part of a body may have arrived before the break, and half an answer must not pass for a
    // whole one.
    Response.Body.clear();
    if (bTooLong) {
      Response.ErrorText = "The answer is longer than the longest that is taken";
    } else {
      Response.ErrorText = ErrorBuffer[0] ? ErrorBuffer : curl_easy_strerror(InResult);
    }
  } else if (Response.StatusCode < 200 || Response.StatusCode >= 300) {
    // A 404 that curl delivered with CURLE_OK lands here, and its body is kept for the caller.
    Response.Error = EWebError::HttpStatus;
    Response.ErrorText = fmt::format("HTTP status {}", Response.StatusCode);
  }
  bDone = true;
}

void detail::WebTransfer::Fail(std::string InText) {
  Response.Error = EWebError::Connection;
  Response.ErrorText = std::move(InText);
  bDone = true;
}

WebTransfers::WebTransfers() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  Multi = curl_multi_init();
}

WebTransfers::~WebTransfers() {
  // With the owner set to null, a transfer that is destroyed later does not call back into this
  // object.
  for (const auto& [easy, transfer] : std::exchange(Running, {})) {
    transfer->Owner = nullptr;
    curl_multi_remove_handle(Multi, easy);
  }
  if (Multi) curl_multi_cleanup(Multi);
  curl_global_cleanup();
}

bool WebTransfers::Add(detail::WebTransfer& InTransfer) {
  if (!Multi || curl_multi_add_handle(Multi, InTransfer.Easy) != CURLM_OK) return false;
  Running[InTransfer.Easy] = &InTransfer;
  InTransfer.Owner = this;
  return true;
}

void WebTransfers::Remove(detail::WebTransfer& InTransfer) {
  InTransfer.Owner = nullptr;
  if (Running.erase(InTransfer.Easy) > 0) curl_multi_remove_handle(Multi, InTransfer.Easy);
}

void WebTransfers::Poll() {
  const std::uint64_t frame = Clock::Get().Frame();
  if (frame == PolledInFrame || Running.empty()) return;
  PolledInFrame = frame;

  int stillRunning = 0;
  curl_multi_perform(Multi, &stillRunning);
  int messagesLeft = 0;
  while (const CURLMsg* message = curl_multi_info_read(Multi, &messagesLeft)) {
    if (message->msg != CURLMSG_DONE) continue;
    // The message does not outlive the removal.
    CURL* const easy = message->easy_handle;
    const CURLcode result = message->data.result;
    const auto found = Running.find(easy);
    if (found == Running.end()) continue;
    detail::WebTransfer& transfer = *found->second;
    Remove(transfer);
    transfer.Finish(result);
  }
}

const std::string* WebTransfers::AuthoritiesWith(const std::string& InFile) {
  // A file that was read once is served from memory afterwards. Map entries do not move, so the
  // pointer stays good as more are added.
  if (const auto known = Authorities.find(InFile); known != Authorities.end()) return &known->second;
  const std::optional<std::string> further = ReadFile(InFile.c_str());
  if (!further) return nullptr;

  std::string bundle;
  if (CURL* probe = curl_easy_init()) {
    const char* devicePath = nullptr;
    if (curl_easy_getinfo(probe, CURLINFO_CAINFO, &devicePath) == CURLE_OK && devicePath) {
      bundle = ReadFile(devicePath).value_or("");
    }
    curl_easy_cleanup(probe);
  }
  // Keeps the two texts on separate lines even when the first does not end in a line break.
  bundle += '\n';
  bundle += *further;
  return &Authorities.emplace(InFile, std::move(bundle)).first->second;
}

}  // namespace host
