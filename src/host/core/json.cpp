/*
 * Writes a described value to JSON text through a tree, or parses text and walks a value over the
 * result. The walk comes in as a function, so the templates in the header need no JSON library.
 */
#include "host/core/json.h"

#include "host/core/json_reader.h"

namespace host {
namespace {

class JsonWriter final : public Fields {
 public:
  Json Root;

 private:
  Json& Here() { return *Trail.back(); }

  bool EnterField(std::string_view InName, bool bRequired) override {
    Trail.push_back(&Here()[std::string(InName)]);
    return true;
  }
  void EnterItem(std::size_t InIndex) override { Trail.push_back(&Here()[InIndex]); }
  void Leave() override { Trail.pop_back(); }
  bool BeginRecord() override {
    Here() = Json::object();
    return true;
  }
  std::size_t BeginList(std::size_t InLength) override {
    Here() = Json::array();
    return InLength;
  }
  // An empty optional is not walked, so its node keeps the null it was created with.
  bool IsPresent(bool bHeld) override { return bHeld; }
  void Flag(bool& InValue) override { Here() = InValue; }
  void Whole(std::int64_t& InValue, std::int64_t InMin, std::int64_t InMax) override { Here() = InValue; }
  void Real(double& InValue, double InLimit) override { Here() = InValue; }
  void String(std::string& InValue) override { Here() = InValue; }

  // Ends with the node being written. Adding a member or item can move its siblings in memory, so
  // Leave must drop a child's pointer before the next child is added.
  std::vector<Json*> Trail{&Root};
};

}  // namespace

std::string detail::WriteJson(const std::function<void(Fields&)>& InWalk) {
  JsonWriter writer;
  InWalk(writer);
  // Invalid UTF-8 is replaced here, where the default handler would throw.
  return writer.Root.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

std::string detail::ReadJson(std::string_view InText, const std::function<void(Fields&)>& InWalk) {
  const Parsed<Json> parsed = ParseJson(InText);
  if (!parsed.Value) return parsed.Error;
  JsonReader reader(*parsed.Value, "value", JsonReader::EUnknownFields::PassOver);
  InWalk(reader);
  return reader.Problems.empty() ? "" : reader.Problems.front();
}

}  // namespace host
