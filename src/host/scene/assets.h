#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/containers.h"
#include "host/core/fields.h"
#include "host/core/system.h"
#include "host/core/task.h"
#include "host/scene/asset.h"
#include "host/scene/scene_object.h"
#include "host/scene/template.h"

namespace host {

class ContentReader;

/// Reads the content folder. Content refers to files by path; code asks by address, which `catalog.json` maps to a
/// path:
///
///     { "Assets/Icons/*.png": "sprites/icons/*.svg", "Scenes/Game": "scenes/game.json" }
///
/// The first pattern that fits wins, and its one `*` is carried over.
///
/// The game starts only on content that it cannot go on without, whole: until `EndStart`, the first error in the
/// content is kept, and the program ends on it. What the game can do without is asked for while a `Sparing` lives: its
/// errors are logged, and end nothing.
class Assets : public EngineSystem<Assets> {
 public:
  /// While one lives, errors in the content are logged and not kept: for what the game can do without, such as an icon
  /// that it leaves hidden or a spawn that fails alone.
  class Sparing {
   public:
    Sparing() { ++Get().SparingDepth; }
    ~Sparing() { --Get().SparingDepth; }
    Sparing(const Sparing&) = delete;
    Sparing& operator=(const Sparing&) = delete;
  };

  /// Null, with an error logged the first time, when the file is missing or faulty.
  template <class T>
  const T* File(std::string_view InPath) {
    return static_cast<const T*>(File(InPath, AssetTypeOf<T>));
  }

  /// The asset at an address, at once. Null, with an error logged, when there is none.
  template <class T>
  const T* At(std::string_view InAddress) {
    const std::optional<std::string> path = PathOfOrLog(InAddress);
    const T* asset = path ? File<T>(*path) : nullptr;
    if constexpr (std::is_same_v<T, Template>) NoteCopied(asset);
    return asset;
  }

  /// The address of a resource: "Resources/" + InName.
  static std::string ResourceAddress(std::string_view InName);
  /// The text at a resource's address. None, with nothing logged, when there is none.
  std::optional<std::string> TextResource(std::string_view InName);

  /// Where the catalogue sends an address, whether or not that file exists.
  std::optional<std::string> PathOf(std::string_view InAddress);
  /// True when the address leads to a file.
  bool Has(std::string_view InAddress);
  /// The paths of all files below a folder of the content, sorted.
  std::vector<std::string> List(std::string_view InFolder) const;
  /// True when the file has been asked for as an asset of any type.
  bool WasAskedFor(std::string_view InPath) const;
  std::optional<std::string> ReadFile(std::string_view InPath) const;

  /// Gives back what `Load` lent. The asset stays in memory; the count shows who forgets.
  void Release(const Asset* InAsset);
  int LoansOf(const Asset* InAsset) const;

  /// The asset of a field: the one in that file, or the one that the field's record describes.
  const Asset* File(std::string_view InPath, const AssetType& InType);
  const Asset* InPlace(ContentReader& InReader, const AssetType& InType);

  /// Logs an error in the content, naming the file and the place.
  void LogFault(std::string_view InError);
  /// The first error in the content before `EndStart`.
  const std::optional<std::string>& StartFault() const { return FirstFault; }
  /// Tries each template that has been asked for as one to copy, by address or by a field rather than as a base, and
  /// each that those ask for in turn, so that every field of every one has been read. One that was asked for while
  /// sparing is tried so too, after all that the game cannot do without, which are tried as such whoever asked first.
  void TryEveryTemplate();
  /// Once the game has asked for all that it may ask for: errors in the content are only logged from now on.
  void EndStart() { bStarting = false; }
  bool IsStarting() const { return bStarting; }
  /// A template that is to be copied, not only inherited.
  void NoteCopied(const Template* InTemplate);

 private:
  template <class>
  friend class Load;

  std::optional<std::string> PathOfOrLog(std::string_view InAddress);
  std::optional<std::filesystem::path> Locate(std::string_view InPath) const;

  std::optional<Map<std::string, std::string>> Catalog;
  /// By type, then path. A faulty file keeps a null entry.
  std::map<const AssetType*, Map<std::string, std::unique_ptr<Asset>>> Files;
  /// By type, then text, so that the templates which inherit one share it.
  std::map<const AssetType*, Map<std::string, std::unique_ptr<Asset>>> AssetsInPlace;
  std::vector<std::string> BeingRead;
  std::map<const Asset*, int> Loans;
  bool bStarting = true;
  int SparingDepth = 0;
  std::optional<std::string> FirstFault;
  struct ToTry {
    const Template* Source;
    bool bSpared;
    bool bTried = false;
  };
  /// Those to try, while the game starts, and where each is in the list.
  std::vector<ToTry> Copied;
  std::map<const Template*, std::size_t> CopiedAt;
};

/// For a `Describe` whose text field holds the address of a template that the game can do without, as a panel that it
/// does not show when the template cannot be made: asks for it while the game starts, once the template that the field
/// is in has been built, so that a wrong address is logged at once. It ends nothing.
void CheckTemplateAddress(Fields& InFields, const std::string& InAddress);

/// `co_await Load<Sprite>(address, token)` gives the asset, or null, in a later frame.
template <class T>
class Load final : public NextFrame {
 public:
  explicit Load(std::string InAddress, CancelToken InToken = {}) : NextFrame(InToken), Address(std::move(InAddress)) {}

  const T* await_resume() const {
    const T* asset = Assets::Get().At<T>(Address);
    if (asset) ++Assets::Get().Loans[asset];
    return asset;
  }

 private:
  std::string Address;
};

/// `co_await Instantiate(address, parent, token)` gives a copy of the template, or null, in a later frame. Nothing is
/// made for a wait that is cancelled or whose parent is destroyed. Destroying the copy is all the release that it
/// needs.
class Instantiate final : public NextFrame {
 public:
  explicit Instantiate(std::string InAddress, SceneObject* InParent = nullptr, CancelToken InToken = {})
      : NextFrame(InToken), Address(std::move(InAddress)), Parent(InParent) {}
  Instantiate(std::string InAddress, const Vec3& InPosition, const Quat& InRotation, CancelToken InToken = {})
      : NextFrame(InToken), Address(std::move(InAddress)), Position(InPosition), Rotation(InRotation) {}

  SceneObject* await_resume() const;

 private:
  std::string Address;
  Ref<SceneObject> Parent;
  std::optional<Vec3> Position;
  std::optional<Quat> Rotation;
};

}  // namespace host
