#pragma once

#include <string>
#include <string_view>

namespace host {

class Fields;

/// Base of whatever is read from a content file. The engine reads each once and keeps it to its own end, so a plain
/// `const T*` is a safe way to hold one.
class Asset {
 public:
  Asset() = default;
  Asset(const Asset&) = delete;
  Asset& operator=(const Asset&) = delete;
  virtual ~Asset() = default;

  /// Its file's path in the content folder; for one written in place, the file and the place.
  const std::string& Path() const { return FilePath; }
  /// The file's name without its extension.
  std::string_view Name() const;

  virtual void Describe(Fields& InFields) {}

 protected:
  /// Reads the file: unless overridden, as JSON by `Describe`. An override logs what is wrong, naming `Path()`.
  virtual bool Read(const std::string& InFileText);
  /// Reads the asset where another file has it in place.
  virtual void ReadInPlace(Fields& InFields);
  /// The place to build look-up tables, once everything was read without error.
  virtual void OnLoaded() {}

 private:
  friend class Assets;

  std::string FilePath;
};

}  // namespace host
