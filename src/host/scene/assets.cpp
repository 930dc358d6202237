/*
 * Turns addresses into paths through the catalogue, and paths into assets that are read once and
 * kept by type. Errors go through `LogFault`, which decides whether one is also kept as the fault
 * of the start. Templates to be copied are noted while the game starts, and `TryEveryTemplate`
 * later builds them.
 */
#include "host/scene/assets.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "host/core/log.h"
#include "host/core/text.h"
#include "host/scene/content_reader.h"
#include "host/scene/engine.h"

namespace host {
namespace {

constexpr std::string_view CatalogPath = "catalog.json";

/// What the pattern's `*` stands for in the address (nothing, for a pattern without one), or none when it does not fit.
std::optional<std::string_view> Match(std::string_view InPattern, std::string_view InAddress) {
  const std::size_t star = InPattern.find('*');
  if (star == std::string_view::npos)
    return InPattern == InAddress ? std::optional<std::string_view>("") : std::nullopt;
  // The length check keeps the two ends from overlapping, and means that the star stands for at
  // least one character.
  if (InAddress.size() < InPattern.size() || !InAddress.starts_with(InPattern.substr(0, star)) ||
      !InAddress.ends_with(InPattern.substr(star + 1))) {
    return std::nullopt;
  }
  return InAddress.substr(star, InAddress.size() - InPattern.size() + 1);
}

}  // namespace

std::optional<std::filesystem::path> Assets::Locate(std::string_view InPath) const {
  // Ids from the saved profile end up in addresses, so a path may not lead out of the content.
  if (InPath.starts_with('/') || InPath.find("..") != std::string_view::npos) return std::nullopt;
  // The folders are searched in order, so a file in an earlier one hides its namesake in a later
  // one.
  for (const std::filesystem::path& folder : Engine::Get().Settings().ContentFolders) {
    std::error_code error;
    if (std::filesystem::is_regular_file(folder / InPath, error)) return folder / InPath;
  }
  return std::nullopt;
}

std::optional<std::string> Assets::ReadFile(std::string_view InPath) const {
  const std::optional<std::filesystem::path> file = Locate(InPath);
  if (!file) return std::nullopt;
  const std::ifstream stream(*file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream text;
  text << stream.rdbuf();
  return std::move(text).str();
}

std::vector<std::string> Assets::List(std::string_view InFolder) const {
  // The set sorts the paths and merges a file that several content folders have.
  std::set<std::string> paths;
  for (const std::filesystem::path& folder : Engine::Get().Settings().ContentFolders) {
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / InFolder, error)) {
      if (entry.is_regular_file(error)) paths.insert(entry.path().lexically_relative(folder).generic_string());
    }
  }
  return {paths.begin(), paths.end()};
}

// Files that failed count too, since they keep a null entry.
bool Assets::WasAskedFor(std::string_view InPath) const {
  return std::ranges::any_of(Files, [&](const auto& InOfType) { return InOfType.second.contains(InPath); });
}

const Asset* Assets::File(std::string_view InPath, const AssetType& InType) {
  // A null entry is known as well, so a faulty file is neither read nor logged again.
  if (const std::unique_ptr<Asset>* known = FindIn(Files[&InType], InPath)) return known->get();
  // Reading a file may ask for others, which nests these calls. If a.json needs b.json and that
  // needs a.json, BeingRead holds both and the log shows a.json -> b.json -> a.json.
  if (std::ranges::find(BeingRead, InPath) != BeingRead.end()) {
    LogFault(fmt::format("{}: leads back to itself: {} -> {}", InPath, fmt::join(BeingRead, " -> "), InPath));
    return nullptr;
  }

  std::unique_ptr<Asset> asset = InType.Make();
  // Set before reading, because errors name the asset by its path.
  asset->FilePath = InPath;
  const std::optional<std::string> text = ReadFile(InPath);
  if (!text) LogFault(fmt::format("{}: there is no such file in the content", InPath));
  BeingRead.emplace_back(InPath);
  if (text && asset->Read(*text)) {
    asset->OnLoaded();
  } else {
    asset.reset();
  }
  BeingRead.pop_back();
  // Stored only after reading; until then BeingRead alone tells that the file is in progress.
  return Files[&InType].emplace(InPath, std::move(asset)).first->second.get();
}

const Asset* Assets::InPlace(ContentReader& InReader, const AssetType& InType) {
  // The record's text is the key, so equal records of one type share an asset, which keeps the
  // place where it was first met.
  std::string text = InReader.Here().dump();
  if (const std::unique_ptr<Asset>* known = FindIn(AssetsInPlace[&InType], text)) return known->get();

  std::unique_ptr<Asset> asset = InType.Make();
  asset->FilePath = InReader.Place();
  ContentReader reader(InReader.Here(), asset->FilePath + ",");
  asset->ReadInPlace(reader);
  if (reader.Finish()) {
    asset->OnLoaded();
  } else {
    asset.reset();
  }
  return AssetsInPlace[&InType].emplace(std::move(text), std::move(asset)).first->second.get();
}

std::optional<std::string> Assets::PathOf(std::string_view InAddress) {
  // Emplaced before it is read, so the catalogue is tried only once. A missing file is taken as an
  // empty one.
  if (!Catalog) {
    Catalog.emplace();
    if (const std::optional<Json> json = ParseContent(CatalogPath, ReadFile(CatalogPath).value_or("{}"))) {
      ContentReader reader(*json, CatalogPath);
      reader.Value(*Catalog);
      reader.Finish();
    }
  }
  for (const auto& [pattern, path] : *Catalog) {
    if (const std::optional<std::string_view> star = Match(pattern, InAddress)) return ReplaceAll(path, "*", *star);
  }
  return std::nullopt;
}

std::optional<std::string> Assets::PathOfOrLog(std::string_view InAddress) {
  std::optional<std::string> path = PathOf(InAddress);
  if (!path) LogFault(fmt::format("{}: there is no entry for the address \"{}\"", CatalogPath, InAddress));
  return path;
}

// Only looks for the file: it reads no asset and logs nothing for an unknown address.
bool Assets::Has(std::string_view InAddress) {
  const std::optional<std::string> path = PathOf(InAddress);
  return path && Locate(*path);
}

std::string Assets::ResourceAddress(std::string_view InName) { return fmt::format("Resources/{}", InName); }

std::optional<std::string> Assets::TextResource(std::string_view InName) {
  const std::optional<std::string> path = PathOf(ResourceAddress(InName));
  return path ? ReadFile(*path) : std::nullopt;
}

void Assets::LogFault(std::string_view InError) {
  LogError("{}", InError);
  // Later faults never replace the first, which is usually the cause to look at.
  if (bStarting && SparingDepth == 0 && !FirstFault) FirstFault = InError;
}

void Assets::NoteCopied(const Template* InTemplate) {
  if (!bStarting || !InTemplate) return;
  // Copied.size() is the index that the push_back below will fill. For a template already noted,
  // `at` leads to its existing entry.
  const auto [at, bNew] = CopiedAt.try_emplace(InTemplate, Copied.size());
  if (bNew) Copied.push_back({InTemplate, SparingDepth > 0});
  // What the game cannot do without is tried as such, whoever asked first.
  if (SparingDepth == 0) Copied[at->second].bSpared = false;
}

void Assets::TryEveryTemplate() {
  // Each build may ask for more, and may find that one which was spared is needed after all. A template is built once,
  // and its faults are kept only when it is tried as needed, so what the game cannot do without goes first.
  const auto tryNext = [this](bool bSpared) {
    // Searches from the start each time, since a build may add entries or turn a spared one into a
    // needed one.
    const auto next =
        std::ranges::find_if(Copied, [&](const ToTry& InTry) { return !InTry.bTried && InTry.bSpared == bSpared; });
    if (next == Copied.end()) return false;
    next->bTried = true;
    // Taken out before the build, which may grow Copied and so invalidate `next`.
    const Template* source = next->Source;
    // Lives through the build, so whatever the spared template asks for is noted as spared too.
    std::optional<Sparing> sparing;
    if (bSpared) sparing.emplace();
    source->TryBuild();
    return true;
  };
  // Each round looks for a needed template first and takes a spared one only when none is left. It
  // ends because every round marks one as tried.
  bool bTriedOne = true;
  while (bTriedOne) bTriedOne = tryNext(false) || tryNext(true);
}

void CheckTemplateAddress(Fields& InFields, const std::string& InAddress) {
  if (!InFields.IsReading() || InAddress.empty() || !Assets::Get().IsStarting()) return;
  // The address is captured by value, as the check runs after this call has returned.
  InFields.CheckLater([InAddress]() -> std::string {
    const Assets::Sparing sparing;
    Assets::Get().At<Template>(InAddress);
    return {};
  });
}

void Assets::Release(const Asset* InAsset) {
  // The count never falls below zero, and releasing what was not lent does nothing.
  if (LoansOf(InAsset) > 0) --Loans[InAsset];
}

int Assets::LoansOf(const Asset* InAsset) const { return Loans.contains(InAsset) ? Loans.at(InAsset) : 0; }

SceneObject* Instantiate::await_resume() const {
  // With an expired parent the address is not even looked up, so nothing is read or logged.
  const Template* source = Parent.IsExpired() ? nullptr : Assets::Get().At<Template>(Address);
  return source ? source->Instantiate(Parent, Position, Rotation) : nullptr;
}

}  // namespace host
