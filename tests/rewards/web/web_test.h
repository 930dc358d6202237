#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "host/web/web_request.h"
#include "rewards/web/test_server.h"
#include "support/host_test.h"

/// A host beside a real HTTPS server. Its frames keep pace with the real clock, so that the network can answer.
class WebTest : public HostTest {
 protected:
  /// False when it still does not hold after 10 s by the real clock.
  bool StepUntilDone(const std::function<bool()>& InCondition) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!InCondition()) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  /// The response, or none when it did not come in time.
  std::optional<host::WebResponse> Send(host::WebRequest InRequest) {
    const auto response = std::make_shared<std::optional<host::WebResponse>>();
    [](host::WebRequest InRequest, std::shared_ptr<std::optional<host::WebResponse>> OutResponse) -> host::Task {
      *OutResponse = co_await host::SendWebRequest(std::move(InRequest));
    }(std::move(InRequest), response);
    StepUntilDone([&] { return response->has_value(); });
    return *response;
  }

  TestServer Server;
};
