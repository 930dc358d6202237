#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The cipher of saved values: a repeating key, then Base64. It keeps a casual hand out of a save, and nothing more.
namespace XOREncryption {

std::string Encrypt(std::string_view InValue, std::string_view InKey);
/// None when InValue is not Base64.
std::optional<std::string> Decrypt(std::string_view InValue, std::string_view InKey);
/// The combining step alone. It is its own inverse.
std::string Encode(std::string InBytes, std::string_view InKey);

/// A GUID that lasts as long as the game runs.
const std::string& SessionKey();

}  // namespace XOREncryption
