/*
 * Combines bytes with a repeating key and carries the result as Base64 text; Encrypt and Decrypt
 * share Encode and differ only in the order of the two steps.
 */
#include "framework/persistence/xor_encryption.h"

#include "host/core/system.h"
#include "host/core/text.h"

namespace {

struct Session : host::EngineSystem<Session> {
  std::string Key = host::NewGuid();
};

}  // namespace

std::string XOREncryption::Encrypt(std::string_view InValue, std::string_view InKey) {
  return host::ToBase64(Encode(std::string(InValue), InKey));
}

std::optional<std::string> XOREncryption::Decrypt(std::string_view InValue, std::string_view InKey) {
  std::optional<std::string> bytes = host::FromBase64(InValue);
  if (!bytes) return std::nullopt;
  return Encode(std::move(*bytes), InKey);
}

std::string XOREncryption::Encode(std::string InBytes, std::string_view InKey) {
  // Also keeps the remainder below from dividing by zero.
  if (InKey.empty()) return InBytes;
  // With a 3-byte key, byte 4 meets key byte 1.
  for (std::size_t i = 0; i < InBytes.size(); ++i) InBytes[i] ^= InKey[i % InKey.size()];
  return InBytes;
}

const std::string& XOREncryption::SessionKey() { return Session::Get().Key; }
