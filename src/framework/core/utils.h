#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/extension_methods.h"
#include "host/core/math.h"
#include "host/core/task.h"
#include "host/scene/scene_object.h"

/// Small helpers for numbers, texts, components and the device.
namespace Utils {

inline bool InRange(float InValue, float InMinInclusive, float InMaxInclusive) {
  return InMinInclusive <= InValue && InValue <= InMaxInclusive;
}

/// Carries a value from the old bounds over to the new ones.
float Remap(float InValue, float InAOld, float InBOld, float InANew, float InBNew);
float Remap(float InValue, const host::Vec2& InFrom, const host::Vec2& InTo, bool bClamped);

inline std::string RemoveAllWhitespacesAndNewLines(std::string_view InText) {
  return ExtensionMethods::RemoveNewLinesAndSpaces(InText);
}

/// Combines each code with the key's low 16 bits.
std::u16string XorEncryption(std::u16string InEncryptMe, int InKey);

/// Appends the first T of the object and of each object below it, parents before children, inactive ones too.
template <class T>
void FindAllComponents(const host::SceneObject* InObject, std::vector<T*>& InOutFound) {
  if (!InObject) return;
  if (T* component = InObject->GetComponent<T>()) InOutFound.push_back(component);
  for (const host::SceneObject* child : InObject->Children()) FindAllComponents(child, InOutFound);
}

template <class T>
T GetRandomFromList(const std::vector<T>& InEntries) {
  return ExtensionMethods::Random(InEntries);
}

/// "( a<tab>b<tab> )". An element is shown by its `ToString`, if it has one.
template <class T>
std::string ListToString(const std::vector<T>& InList) {
  if (InList.empty()) return {};
  std::string text = "( ";
  for (const T& element : InList) {
    if constexpr (requires { element->ToString(); }) {
      if (element) text += element->ToString() + '\t';
    } else if constexpr (requires { element.ToString(); }) {
      text += element.ToString() + '\t';
    } else {
      text += fmt::format("{}\t", element);
    }
  }
  return text + " )";
}

/// Keeps the screen from going to sleep.
void SleepAndLogDisable();

/// An empty address opens nothing.
void OpenURL(std::string_view InUrl, std::string_view InPageTitle = {});
void OpenGameStoreUrl();
void OpenTermsAndPrivacyUrl();
void OpenInstagramUrl();

host::Task LoadConfigPrefab(host::Ref<host::SceneObject> InParent);

}  // namespace Utils
