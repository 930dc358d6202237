#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/fields.h"
#include "host/core/json.h"

// Private to the host.

namespace host {

using Json = nlohmann::ordered_json;

/// Comments are allowed; a key written twice in one record is not.
Parsed<Json> ParseJson(std::string_view InText);

/// Reads described fields out of a JSON tree, and notes each problem with its place and the value found there.
class JsonReader : public Fields {
 public:
  enum class EUnknownFields { PassOver, Refuse };

  JsonReader(const Json& InRoot, std::string InRootPlace, EUnknownFields InUnknownFields);

  std::vector<std::string> Problems;

  const Json& Here() const { return *Trail.back().Node; }
  /// Such as "components.Drone.Muzzles[2]".
  std::string Place() const;

  bool IsReading() const override { return true; }
  bool IsNumber() const override { return Here().is_number(); }
  bool IsText() const override { return Here().is_string(); }
  bool IsList() const override { return Here().is_array(); }
  bool Has(std::string_view InName) const override { return Member(InName) != nullptr; }
  void Fail(std::string_view InProblem) override;

  bool EnterField(std::string_view InName, bool bRequired) override;
  void Leave() override;
  bool BeginRecord() override;
  void EndRecord() override;
  std::vector<std::string> FieldNames() const override;

 private:
  struct Stop {
    const Json* Node = nullptr;
    /// How it was reached: by this name, or without one by this index.
    std::string_view Name;
    std::size_t Index = 0;
    /// Where its own entries begin in `MembersRead`.
    std::size_t FirstMemberRead = 0;
  };

  void EnterItem(std::size_t InIndex) override;
  std::size_t BeginList(std::size_t InLength) override;
  bool IsPresent(bool bHeld) override { return !Here().is_null(); }
  void Flag(bool& InOutValue) override;
  void Whole(std::int64_t& InOutValue, std::int64_t InMin, std::int64_t InMax) override;
  void Real(double& InOutValue, double InLimit) override;
  void String(std::string& InOutValue) override;

  /// Null for a member that is absent or null.
  const Json* Member(std::string_view InName) const;

  std::string RootPlace;
  EUnknownFields UnknownFields;
  std::vector<Stop> Trail;
  std::vector<const Json*> MembersRead;
};

}  // namespace host
