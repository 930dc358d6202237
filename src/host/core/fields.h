#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/calendar.h"
#include "host/core/containers.h"
#include "host/core/math.h"
#include "host/core/names.h"
#include "host/core/ref.h"

namespace host {

class Asset;
class Behaviour;
class SceneObject;

/// How to make an asset of one type.
struct AssetType {
  std::string_view Name;
  std::unique_ptr<Asset> (*Make)();
};

template <class T>
inline constexpr AssetType AssetTypeOf{TypeName<T>, []() -> std::unique_ptr<Asset> { return std::make_unique<T>(); }};

/// Walks the fields that a `Describe` function names: to read them from JSON, to write them, or to find a method.
///
///     void Drone::Describe(host::Fields& InFields) {
///       InFields("FollowSpeed", FollowSpeed);           // Keeps its default when the file is silent.
///       InFields.Required("MuzzlePoint", MuzzlePoint);  // An error when the file is silent.
///       InFields.Method("Fire", [this] { Fire(); });    // For buttons and animation events to call.
///     }
///
/// | A field of type             | is written                                                            |
/// |-----------------------------|-----------------------------------------------------------------------|
/// | bool, number, std::string   | as such                                                               |
/// | enum class                  | "NAME", or "NAME|OTHER" for flags                                     |
/// | Vec2..4, Int2..3            | [x, y, z], or one number for every axis                               |
/// | Color; DateTime             | "#RRGGBB" or "#RRGGBBAA"; ISO 8601 in UTC                             |
/// | vector, array; Map by text  | [...]; {...}                                                          |
/// | optional                    | its value, or null                                                    |
/// | a record with `Describe`    | {...}                                                                 |
/// | a type with `DescribeValue` | as that function walks it, with `Value` and the `Is...` questions     |
/// | Ref to object or component  | the object's path from this one: ".", "Child/Part", "../Other", "/Top" |
/// | const pointer to an asset   | its file's path in the content folder, or {...} to write it in place  |
class Fields {
 public:
  template <class T>
  void operator()(std::string_view InName, T& InOutValue) {
    Field(InName, InOutValue, false);
  }
  template <class T>
  void Required(std::string_view InName, T& InOutValue) {
    Field(InName, InOutValue, true);
  }
  void Method(std::string_view InName, auto InCall) {
    if (ShouldCall(InName)) InCall();
  }

  /// Walks the present value as a T.
  template <class T>
  void Value(T& InOutValue);

  /// Walks the present value as a list of these, such as `[0.5, "Name"]`.
  void Tuple(auto&... InOutValues) {
    if (BeginList(sizeof...(InOutValues)) != sizeof...(InOutValues)) return FailListLength(sizeof...(InOutValues));
    std::size_t index = 0;
    (Item(index++, InOutValues), ...);
  }

  virtual bool IsReading() const { return false; }
  /// What the file has here; all false unless reading.
  virtual bool IsNumber() const { return false; }
  virtual bool IsText() const { return false; }
  virtual bool IsList() const { return false; }
  virtual bool Has(std::string_view InName) const { return false; }
  /// Reports that what was just read is wrong. The message gains the file and the place.
  virtual void Fail(std::string_view InProblem) {}
  /// Runs a check of the present value once its whole template is built and every field in it is set.
  virtual void CheckLater(std::function<std::string()> InProblemOrNothing) {}

 protected:
  ~Fields() = default;

  virtual bool ShouldCall(std::string_view InMethod) { return false; }

  virtual bool EnterField(std::string_view InName, bool bRequired) { return false; }
  virtual void EnterItem(std::size_t InIndex) {}
  virtual void Leave() {}
  virtual bool BeginRecord() { return false; }
  virtual void EndRecord() {}
  virtual std::vector<std::string> FieldNames() const { return {}; }
  /// Gives the length of the list to walk.
  virtual std::size_t BeginList(std::size_t InLength) { return 0; }
  /// Gives whether there is a value to walk.
  virtual bool IsPresent(bool bHeld) { return false; }

  virtual void Flag(bool& InOutValue) {}
  virtual void Whole(std::int64_t& InOutValue, std::int64_t InMin, std::int64_t InMax) {}
  virtual void Real(double& InOutValue, double InLimit) {}
  virtual void String(std::string& InOutValue) {}
  virtual SceneObject* ObjectReference() { return nullptr; }
  virtual Behaviour* ComponentReference(std::string_view InTypeName, bool (*InIsOfType)(const Behaviour&)) {
    return nullptr;
  }
  virtual const Asset* AssetReference(const AssetType& InType) { return nullptr; }

 private:
  template <class T>
  void Field(std::string_view InName, T& InOutValue, bool bRequired) {
    if (!EnterField(InName, bRequired)) return;
    Value(InOutValue);
    Leave();
  }

  template <class T>
  void Item(std::size_t InIndex, T& InOutValue) {
    EnterItem(InIndex);
    Value(InOutValue);
    Leave();
  }

  void FixedList(auto& InOutList, std::size_t InLength) {
    if (BeginList(InLength) != InLength) return FailListLength(InLength);
    for (std::size_t i = 0; i < InLength; ++i) Item(i, InOutList[i]);
  }

  void FailListLength(std::size_t InLength) { Fail("expected a list of " + std::to_string(InLength)); }
  void Enumeration(int& InOutValue, std::span<const Enumerator> InEnumerators);

  void Walk(bool& InOutValue) { Flag(InOutValue); }
  void Walk(std::string& InOutValue) { String(InOutValue); }
  void Walk(Color& InOutValue);
  void Walk(DateTime& InOutValue);

  template <std::integral T>
  void Walk(T& InOutValue) {
    using Limits = std::numeric_limits<T>;
    auto wide = static_cast<std::int64_t>(InOutValue);
    Whole(wide, Limits::min(), static_cast<std::int64_t>(std::min<std::uint64_t>(Limits::max(), INT64_MAX)));
    if (IsReading()) InOutValue = static_cast<T>(wide);
  }

  template <std::floating_point T>
  void Walk(T& InOutValue) {
    double wide = InOutValue;
    Real(wide, std::numeric_limits<T>::max());
    if (IsReading()) InOutValue = static_cast<T>(wide);
  }

  template <class E>
    requires std::is_enum_v<E>
  void Walk(E& InOutValue) {
    int number = static_cast<int>(InOutValue);
    Enumeration(number, EnumeratorsOf<E>());
    if (IsReading()) InOutValue = static_cast<E>(number);
  }

  template <glm::length_t N, class T>
  void Walk(glm::vec<N, T>& InOutValue) {
    if (!IsNumber()) return FixedList(InOutValue, N);
    Walk(InOutValue.x);
    InOutValue = glm::vec<N, T>(InOutValue.x);
  }

  template <class T, std::size_t N>
  void Walk(std::array<T, N>& InOutValue) {
    FixedList(InOutValue, N);
  }

  template <class T>
  void Walk(std::vector<T>& InOutValue) {
    const std::size_t length = BeginList(InOutValue.size());
    if (IsReading()) InOutValue = std::vector<T>(length);
    for (std::size_t i = 0; i < length; ++i) Item(i, InOutValue[i]);
  }

  template <class T>
  void Walk(Map<std::string, T>& InOutValue) {
    if (!BeginRecord()) return;
    if (IsReading()) InOutValue.clear();
    for (std::string& name : FieldNames()) InOutValue.try_emplace(std::move(name));
    for (auto entry = InOutValue.begin(); entry != InOutValue.end(); ++entry) Field(entry.key(), entry.value(), false);
    EndRecord();
  }

  template <class T>
  void Walk(std::optional<T>& InOutValue) {
    if (!IsPresent(InOutValue.has_value())) return InOutValue.reset();
    if (!InOutValue) InOutValue = T();
    Value(*InOutValue);
  }

  template <class T>
  void Walk(Ref<T>& InOutValue) {
    if (!IsReading()) return;
    if constexpr (std::is_same_v<T, SceneObject>) {
      InOutValue = ObjectReference();
    } else {
      InOutValue = static_cast<T*>(ComponentReference(
          TypeName<T>, [](const Behaviour& InComponent) { return dynamic_cast<const T*>(&InComponent) != nullptr; }));
    }
  }

  template <class T>
  void Walk(const T*& InOutValue) {
    if (IsReading()) InOutValue = static_cast<const T*>(AssetReference(AssetTypeOf<T>));
  }
};

template <class T>
void Fields::Value(T& InOutValue) {
  if constexpr (requires { InOutValue.DescribeValue(*this); }) {
    InOutValue.DescribeValue(*this);
  } else if constexpr (requires { InOutValue.Describe(*this); }) {
    if (!BeginRecord()) return;
    InOutValue.Describe(*this);
    EndRecord();
  } else {
    Walk(InOutValue);
  }
}

}  // namespace host
