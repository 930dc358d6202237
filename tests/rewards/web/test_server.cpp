#include "rewards/web/test_server.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "host/core/text.h"

namespace {

struct KeyFree {
  void operator()(EVP_PKEY* InKey) const { EVP_PKEY_free(InKey); }
};
struct CertificateFree {
  void operator()(X509* InCertificate) const { X509_free(InCertificate); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Certificate = std::unique_ptr<X509, CertificateFree>;

void Require(bool bDone, const char* InWhat) {
  if (!bDone) throw std::runtime_error(std::string("The test's certificates: ") + InWhat + " failed");
}

void AddExtension(X509* InCertificate, X509* InIssuer, int InNid, const char* InValue) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, InIssuer, InCertificate, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, InNid, InValue);
  Require(extension && X509_add_ext(InCertificate, extension, -1), InValue);
  X509_EXTENSION_free(extension);
}

/// Signed by the issuer, or by itself when there is none. Valid from an hour ago for a day, by the real clock.
Certificate MakeCertificate(EVP_PKEY* InKey, const char* InCommonName, X509* InIssuer, EVP_PKEY* InIssuerKey) {
  static long serial = 1;
  Certificate certificate(X509_new());
  X509* const self = certificate.get();
  X509* const issuer = InIssuer ? InIssuer : self;
  Require(X509_set_version(self, 2) && ASN1_INTEGER_set(X509_get_serialNumber(self), serial++) &&
              X509_gmtime_adj(X509_getm_notBefore(self), -3600) && X509_gmtime_adj(X509_getm_notAfter(self), 86400) &&
              X509_set_pubkey(self, InKey),
          "a certificate's fields");
  X509_NAME* name = X509_get_subject_name(self);
  Require(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(InCommonName), -1,
                                     -1, 0) &&
              X509_set_issuer_name(self, X509_get_subject_name(issuer)),
          "a certificate's names");
  AddExtension(self, issuer, NID_subject_key_identifier, "hash");
  if (InIssuer) {
    AddExtension(self, issuer, NID_authority_key_identifier, "keyid:always");
    AddExtension(self, issuer, NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(self, issuer, NID_key_usage, "critical,digitalSignature,keyEncipherment");
    AddExtension(self, issuer, NID_ext_key_usage, "serverAuth");
    AddExtension(self, issuer, NID_subject_alt_name, "IP:127.0.0.1");
  } else {
    AddExtension(self, issuer, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(self, issuer, NID_key_usage, "critical,keyCertSign,cRLSign");
  }
  Require(X509_sign(self, InIssuerKey, EVP_sha256()) > 0, "signing");
  return certificate;
}

void WritePem(X509* InCertificate, const std::filesystem::path& InFile) {
  BIO* memory = BIO_new(BIO_s_mem());
  Require(PEM_write_bio_X509(memory, InCertificate), "writing the authority");
  char* text = nullptr;
  const long length = BIO_get_mem_data(memory, &text);
  std::ofstream(InFile, std::ios::binary).write(text, length);
  BIO_free(memory);
}

std::string Lower(std::string InText) {
  std::transform(InText.begin(), InText.end(), InText.begin(),
                 [](unsigned char InChar) { return std::tolower(InChar); });
  return InText;
}

}  // namespace

struct TestServer::Running {
  Running(X509* InCertificate, EVP_PKEY* InKey) : Http(InCertificate, InKey) {}

  void Handle(const httplib::Request& InRequest, httplib::Response& OutResponse) {
    Seen seen{InRequest.method, InRequest.path, InRequest.body, {}};
    for (const auto& [name, value] : InRequest.headers) seen.Headers[Lower(name)] = value;

    std::unique_lock lock(Mutex);
    Requests.push_back(std::move(seen));
    const auto found = Replies.find(InRequest.path);
    const Reply reply = found != Replies.end() ? found->second : Reply{.Status = 404, .Body = "missing"};
    if (reply.bStall) Released.wait(lock, [this] { return bReleased; });
    OutResponse.status = reply.Status;
    if (!reply.Location.empty()) OutResponse.set_header("Location", reply.Location);
    OutResponse.set_content(reply.Body, "text/plain");
  }

  httplib::SSLServer Http;
  int Port = 0;
  std::thread Thread;

  mutable std::mutex Mutex;
  std::condition_variable Released;
  bool bReleased = false;
  std::map<std::string, Reply> Replies;
  std::vector<Seen> Requests;
};

std::optional<std::string> TestServer::Seen::Header(const std::string& InLowerCaseName) const {
  const auto found = Headers.find(InLowerCaseName);
  return found != Headers.end() ? std::optional(found->second) : std::nullopt;
}

TestServer::TestServer()
    : Authority(std::filesystem::temp_directory_path() / ("rivetstorm-authority-" + host::NewGuid() + ".pem")) {
  const Key authorityKey(EVP_EC_gen("P-256"));
  const Key serverKey(EVP_EC_gen("P-256"));
  Require(authorityKey && serverKey, "making keys");
  const Certificate authority =
      MakeCertificate(authorityKey.get(), "Rivetstorm Test Authority", nullptr, authorityKey.get());
  const Certificate server = MakeCertificate(serverKey.get(), "127.0.0.1", authority.get(), authorityKey.get());
  WritePem(authority.get(), Authority);

  Server = std::make_unique<Running>(server.get(), serverKey.get());
  Require(Server->Http.is_valid(), "starting the server");
  const auto handle = [this](const httplib::Request& InRequest, httplib::Response& OutResponse) {
    Server->Handle(InRequest, OutResponse);
  };
  Server->Http.Get(".*", handle);
  Server->Http.Post(".*", handle);
  Server->Port = Server->Http.bind_to_any_port("127.0.0.1");
  Require(Server->Port > 0, "binding a port");
  Server->Thread = std::thread([this] { Server->Http.listen_after_bind(); });
  // A stop before the loop runs would be missed, and the thread would never end.
  while (!Server->Http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TestServer::~TestServer() {
  Release();
  Server->Http.stop();
  Server->Thread.join();
  std::error_code ignored;
  std::filesystem::remove(Authority, ignored);
}

std::string TestServer::Address() const { return "https://127.0.0.1:" + std::to_string(Server->Port) + "/"; }

void TestServer::Answer(const std::string& InPath, Reply InReply) {
  const std::lock_guard lock(Server->Mutex);
  Server->Replies[InPath] = std::move(InReply);
}

std::vector<TestServer::Seen> TestServer::Requests() const {
  const std::lock_guard lock(Server->Mutex);
  return Server->Requests;
}

void TestServer::Release() {
  {
    const std::lock_guard lock(Server->Mutex);
    Server->bReleased = true;
  }
  Server->Released.notify_all();
}
