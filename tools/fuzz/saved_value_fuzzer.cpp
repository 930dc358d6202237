#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/constants.h"
#include "framework/inventory/trophy_road.h"
#include "framework/inventory/trophy_road_config.h"
#include "framework/persistence/persistence.h"
#include "framework/persistence/xor_encryption.h"
#include "host/core/calendar.h"
#include "host/core/json.h"
#include "host/core/log.h"
#include "host/scene/engine.h"
#include "host/services/store.h"
#include "shell/profile/user_data.h"

// Reads its input as every kind of saved value: as it stands in the store, and as the JSON inside the cipher.

namespace {

void ReadEveryKind(const TrophyRoadConfig& InRoad) {
  Persistence::GetEncrypted(InRoad.SaveKey, 0);
  host::ParseDateTime(Persistence::GetEncrypted(InRoad.SaveKey, std::string()));
  if (const auto profile = Persistence::GetEncrypted<std::optional<UserData>>(InRoad.SaveKey)) host::ToJson(*profile);
  if (std::optional<TrophyRoad> road = TrophyRoadStatics::Load(&InRoad)) {
    TrophyRoadStatics::NormalizedProgress(road->CurrentProgress);
    road->UpdateProgress(100);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* InData, std::size_t InSize) {
  const std::string_view input(reinterpret_cast<const char*>(InData), InSize);
  host::SetLogSink([](host::ELogLevel, std::string_view) {});
  const host::Engine engine({});
  host::Store& store = host::Store::Get();
  store.SetString(Constants::UserPrefKeys::UserEKey, "fixed, so that a finding can be repeated");

  TrophyRoadConfig road;
  road.SaveKey = "Key";
  road.Requirements = {2, 18, 0};
  for (const std::string& stored : {std::string(input), XOREncryption::Encrypt(input, Persistence::CryptoKey())}) {
    store.SetString("Key_cr", stored);
    ReadEveryKind(road);
  }

  store.SetString(Constants::UserPrefKeys::VisitedTime, input);
  store.SetString(Constants::UserPrefKeys::LastActiveTime, input);
  Persistence::GetMostVisitedTime();
  Persistence::AddVisitedTime(host::Calendar::Get().LocalNow());
  return 0;
}
