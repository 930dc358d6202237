/*
 * Parses JSON text under stricter rules than the library's, then lets a Fields walk read the tree.
 * Trail holds the path from the root to the present node, and every question or read concerns its
 * last stop. MembersRead remembers which members the open records have asked for, so that
 * EndRecord can report the rest. Problems are collected and the walk goes on, leaving the value at
 * fault unchanged in the scalar reads.
 */
#include "host/core/json_reader.h"

#include <fmt/format.h>

#include <stdexcept>

namespace host {

Parsed<Json> ParseJson(std::string_view InText) {
  // Copying and printing a tree are recursive, so its depth must be bounded.
  constexpr int DeepestNesting = 100;
  // One set for each open record, so a key may recur at another level: {"a": {"a": 1}} passes,
  // while {"a": 1, "a": 2} is refused.
  std::vector<Set<std::string>> keysOfOpenRecords;
  const auto watch = [&](int InDepth, Json::parse_event_t InEvent, const Json& InParsed) {
    if (InDepth > DeepestNesting) throw std::runtime_error("nested too deeply");
    if (InEvent == Json::parse_event_t::object_start) keysOfOpenRecords.emplace_back();
    if (InEvent == Json::parse_event_t::object_end) keysOfOpenRecords.pop_back();
    if (InEvent == Json::parse_event_t::key && !keysOfOpenRecords.back().insert(InParsed.get<std::string>()).second) {
      throw std::runtime_error(fmt::format("the key \"{}\" is written twice", InParsed.get<std::string>()));
    }
    return true;
  };
  Parsed<Json> parsed;
  try {
    parsed.Value.emplace(Json::parse(InText, watch, /*allow_exceptions=*/true, /*ignore_comments=*/true));
  } catch (const std::exception& failure) {
    parsed.Error = failure.what();
  }
  return parsed;
}

// Only the root's address is kept, so the tree must outlive the reader.
JsonReader::JsonReader(const Json& InRoot, std::string InRootPlace, EUnknownFields InUnknownFields)
    : RootPlace(std::move(InRootPlace)), UnknownFields(InUnknownFields), Trail{{&InRoot}} {}

std::string JsonReader::Place() const {
  std::string place = RootPlace;
  // The first stop is the root, which RootPlace already names. From "value", a stop named Muzzles
  // and then index 2 give "value.Muzzles[2]".
  for (auto stop = std::next(Trail.begin()); stop != Trail.end(); ++stop) {
    if (stop->Name.empty()) {
      place += fmt::format("[{}]", stop->Index);
    } else {
      place.append(place.empty() || place.ends_with(' ') ? "" : ".").append(stop->Name);
    }
  }
  return place;
}

void JsonReader::Fail(std::string_view InProblem) {
  // Escaping to ASCII makes every character one byte, so the cut at 60 cannot split one.
  const std::string found = Here().dump(-1, ' ', /*ensure_ascii=*/true, Json::error_handler_t::replace);
  Problems.push_back(fmt::format("{}: {} (found {:.60})", Place(), InProblem, found));
}

const Json* JsonReader::Member(std::string_view InName) const {
  if (!Here().is_object()) return nullptr;
  for (const auto& [name, value] : Here().get_ref<const Json::object_t&>()) {
    // Null counts as absent: an optional field keeps its default and a required one is reported as
    // missing.
    if (name == InName) return value.is_null() ? nullptr : &value;
  }
  return nullptr;
}

bool JsonReader::EnterField(std::string_view InName, bool bRequired) {
  const Json* member = Member(InName);
  if (!member) {
    if (bRequired) Fail(fmt::format("\"{}\" is missing", InName));
    return false;
  }
  // The member is noted before its stop is made, so it belongs to the enclosing record. For {"a":
  // {"x": 1}}, entering a gives [a] and its own entries start at 1; reading x gives [a, x].
  // EndRecord on a then sees [x], and leaving a cuts the list back to [a].
  MembersRead.push_back(member);
  // The stop only views the name, which must stay alive until Leave.
  Trail.push_back({member, InName, 0, MembersRead.size()});
  return true;
}

void JsonReader::EnterItem(std::size_t InIndex) {
  Trail.push_back({&Here()[InIndex], {}, InIndex, MembersRead.size()});
}

void JsonReader::Leave() {
  MembersRead.resize(Trail.back().FirstMemberRead);
  Trail.pop_back();
}

bool JsonReader::BeginRecord() {
  if (!Here().is_object()) Fail("expected a record");
  return Here().is_object();
}

void JsonReader::EndRecord() {
  // Must run before Leave, which discards the entries it compares.
  if (UnknownFields == EUnknownFields::PassOver) return;
  const auto read = std::span(MembersRead).subspan(Trail.back().FirstMemberRead);
  for (const auto& [name, value] : Here().get_ref<const Json::object_t&>()) {
    // Members are matched by address. One that was only asked about with Has was never entered, so
    // it is still reported.
    if (value.is_null() || std::ranges::find(read, &value) != read.end()) continue;
    // A passing stop makes Fail name the unknown member and show its value, not the whole
    // record's.
    Trail.push_back({&value, name});
    Fail("there is no such field");
    Trail.pop_back();
  }
}

std::vector<std::string> JsonReader::FieldNames() const {
  std::vector<std::string> names;
  for (const auto& [name, value] : Here().get_ref<const Json::object_t&>()) {
    if (!value.is_null()) names.push_back(name);
  }
  return names;
}

std::size_t JsonReader::BeginList(std::size_t InLength) {
  if (IsList()) return Here().size();
  Fail("expected a list");
  return 0;
}

void JsonReader::Flag(bool& InOutValue) {
  if (!Here().is_boolean()) return Fail("expected true or false");
  InOutValue = Here().get<bool>();
}

void JsonReader::Whole(std::int64_t& InOutValue, std::int64_t InMin, std::int64_t InMax) {
  if (!Here().is_number_integer()) return Fail("expected a whole number");
  const auto value = Here().get<std::int64_t>();
  // An unsigned number above the signed range turns negative when converted: 9223372036854775808
  // becomes the lowest int64, which the range check would accept for a 64-bit field.
  const bool bWrapped = Here().is_number_unsigned() && value < 0;
  if (bWrapped || value < InMin || value > InMax) return Fail("the number is out of range");
  InOutValue = value;
}

void JsonReader::Real(double& InOutValue, double InLimit) {
  if (!IsNumber()) return Fail("expected a number");
  // Keeps the caller's narrowing within range: 1e39 fits a double but not a float.
  if (std::abs(Here().get<double>()) > InLimit) return Fail("the number is out of range");
  InOutValue = Here().get<double>();
}

void JsonReader::String(std::string& InOutValue) {
  if (!IsText()) return Fail("expected a text");
  InOutValue = Here().get_ref<const std::string&>();
}

}  // namespace host
