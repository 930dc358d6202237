#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// A real HTTPS server on 127.0.0.1, on a thread of its own. Its certificate, for 127.0.0.1, comes from an authority
/// that it makes afresh; the authority's own certificate is written to a PEM file for the client to trust.
class TestServer {
 public:
  struct Reply {
    int Status = 200;
    std::string Body;
    /// Sent as "Location", for a redirect.
    std::string Location;
    /// Held back until `Release`, or until the server goes.
    bool bStall = false;
  };

  /// A request as it arrived. Header names are lower case.
  struct Seen {
    std::string Method;
    std::string Path;
    std::string Body;
    std::map<std::string, std::string> Headers;

    std::optional<std::string> Header(const std::string& InLowerCaseName) const;
  };

  TestServer();
  TestServer(const TestServer&) = delete;
  TestServer& operator=(const TestServer&) = delete;
  ~TestServer();

  /// "https://127.0.0.1:<port>/".
  std::string Address() const;
  const std::filesystem::path& AuthorityFile() const { return Authority; }

  /// Any other path is answered with 404.
  void Answer(const std::string& InPath, Reply InReply);
  std::vector<Seen> Requests() const;
  void Release();

 private:
  struct Running;

  std::filesystem::path Authority;
  std::unique_ptr<Running> Server;
};
