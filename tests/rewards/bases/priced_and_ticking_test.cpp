/*
 * Checks the item catalogue, priced items, sale offers, the repeating tick and the cloud service
 * base. Catalogues and offers are read from JSON, while the tick and cloud tests spawn a component
 * and drive it directly. Time passes through Advance, and the ticker notes the game clock at each
 * tick, so the tests can compare times as well as counts. Logged errors are taken and compared,
 * including where there should be none.
 */
#include "framework/framework_test.h"
#include "host/core/clock.h"
#include "host/core/json.h"
#include "rewards/bases/a_cloud_service.h"
#include "rewards/bases/f_sale_data.h"
#include "rewards/bases/items_so.h"
#include "rewards/bases/with_ticking_coroutine.h"

namespace {

using testing::ElementsAre;

/// Notes the game time of each tick.
class Ticker : public WithTickingCoroutine {
 public:
  std::vector<double> Ticks;

 protected:
  void TickRoutine() override { Ticks.push_back(host::Clock::Get().Time()); }
};

class Bases : public FrameworkTest {
 protected:
  Bases() {
    UseShippedContent();
    // Both have to be registered before a test spawns them by name from JSON.
    Settings.Components.Add<Ticker, ACloudService>();
  }

  const ItemsSO* Catalogue(std::string_view InText) {
    // The counter gives each catalogue a new file name, so one load cannot return another's
    // content. The error text expected below relies on the first being catalogue_1.json.
    WriteContent(fmt::format("catalogue_{}.json", ++Catalogues), InText);
    return host::Assets::Get().File<ItemsSO>(fmt::format("catalogue_{}.json", Catalogues));
  }

  int Catalogues = 0;
};

TEST_F(Bases, TheCatalogueFindsItsItemsByIdUnderTheOverriddenType) {
  const ItemsSO* shipped = host::Assets::Get().File<ItemsSO>("rewards/bases/catalogue.json");
  ASSERT_TRUE(shipped);
  const ItemWithPrice* magnet = shipped->Get("UPG_MAGNET");
  ASSERT_TRUE(magnet);
  EXPECT_EQ(magnet->ToString(), "Item: Upgrade/UPG_MAGNET [1/0]");
  EXPECT_EQ(magnet->Cost, (Item{"Resource", "SOFT", 500}));
  EXPECT_FALSE(shipped->Get("UPG_SECOND_LIFE")->Cost);
  // SOFT occurs here as a price, and prices are not found by id.
  EXPECT_EQ(shipped->Get("SOFT"), nullptr);
  EXPECT_EQ(shipped->Get(""), nullptr);

  const ItemsSO* twice = Catalogue(R"({"WithCost": [{"Data": {"Type": "Unit", "UID": "A", "Amount": 1}},
                                                     {"Data": {"Type": "Unit", "UID": "A", "Amount": 2}}]})");
  // The first of two equal ids wins, and the second is reported.
  EXPECT_EQ(twice->Get("A")->Data.Amount, 1);
  EXPECT_THAT(TakeErrors(), ElementsAre("catalogue_1.json: the key \"A\" is listed twice"));
  EXPECT_EQ(Catalogue(R"({"WithCost": []})")->Get("A"), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre("Empty item list!"));
}

TEST_F(Bases, PricedItemsAddUpTheirAmountsAndKeepTheFirstPrice) {
  ItemWithPrice pack("Resource", "SOFT", 100);
  pack.Data.MaxAmount = 5;
  pack.Cost = Item{"Resource", "HARD", 3};
  ItemWithPrice more("Unit", "OTHER", 40);
  more.Cost = Item{"Resource", "SOFT", 1};

  const ItemWithPrice sum = pack + more;
  // Type, id, maximum and price come from the left side; only the amounts are added, 100 + 40. The
  // maximum of 5 does not cap the sum.
  EXPECT_EQ(sum.Data, (Item{"Resource", "SOFT", 140, 5}));
  EXPECT_EQ(sum.Cost, pack.Cost);
  EXPECT_EQ((pack - more).Data, (Item{"Resource", "SOFT", 60, 5}));
  EXPECT_FALSE(ItemWithPrice("Unit", "P_TANK_1", 1).Cost);

  const host::Parsed<FSaleData> offer = host::FromJson<FSaleData>(R"({
    "UID": "STARTER", "SKU": "com.rivetstorm.starter", "Duration": 86400.5, "Priority": 2, "Profit": 300,
    "MinCombats": 3, "MaxCombats": 10, "SalesContent": [{"Type": "Resource", "UID": "SOFT", "Amount": 1000}],
    "Cost": {"Type": "Money", "UID": "USD", "Amount": 2}})");
  ASSERT_TRUE(offer.Value) << offer.Error;
  EXPECT_THAT(offer.Value->SalesContent, ElementsAre(Item{"Resource", "SOFT", 1000}));
  EXPECT_DOUBLE_EQ(offer.Value->Duration, 86400.5);
  EXPECT_EQ(offer.Value->MaxCombats, 10);
}

TEST_F(Bases, TicksComeAfterTheInitialDelayAndThenEveryDelta) {
  Ticker& ticker = SpawnWith<Ticker>(R"({"components": {"Ticker": {"TickDeltaTimeInSec": 1}}})");
  const double start = host::Clock::Get().Time();
  ticker.ToggleTickCoroutine(true, 2);
  Advance(1);
  // The refused call still stores its delay of 7, but the running wait keeps the 2 it began with.
  ticker.ToggleTickCoroutine(true, 7);
  EXPECT_THAT(TakeErrors(), ElementsAre("Coroutine is already running!"));
  EXPECT_EQ(ticker.InitialDelayTimeInSec, 7);
  Advance(3.5f);

  // 4.5 seconds have passed since the start, so ticks fell at 2, 3 and 4, and the next would be
  // due at 5.
  ASSERT_EQ(ticker.Ticks.size(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(ticker.Ticks[i] - start, 2 + i, 0.02) << "tick " << i;

  ticker.ToggleTickCoroutine(false, 0);
  Advance(2);
  EXPECT_EQ(ticker.Ticks.size(), 3);
  // Stopping twice is allowed and logs nothing.
  ticker.ToggleTickCoroutine(false, 0);
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(Bases, TickingEndsWithItsObjectAndMayBeginAgain) {
  Ticker& ticker = SpawnWith<Ticker>(R"({"components": {"Ticker": {"TickDeltaTimeInSec": 0.5}}})");
  ticker.ToggleTickCoroutine(true, 0);
  Advance(0.25f);
  ticker.Object().SetActive(false);
  ticker.Object().SetActive(true);
  Advance(2);
  // With no initial delay the first tick had already come. Deactivation ended the ticking, and
  // activation alone does not resume it.
  EXPECT_EQ(ticker.Ticks.size(), 1);

  ticker.ToggleTickCoroutine(true, 0);
  Advance(0.75f);
  // The new start is accepted and adds ticks at about 0 and 0.5 seconds. The reference must not be
  // used once the object is destroyed below.
  EXPECT_EQ(ticker.Ticks.size(), 3);
  ticker.Object().Destroy();
  Advance(2);
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(Bases, ACloudWithoutAServiceFailsToLoadAtOnce) {
  ACloudService& cloud = SpawnWith<ACloudService>(R"({"components": {"ACloudService": {}}})");
  std::vector<bool> results;
  host::Listener<bool> watch(cloud.EventOnCloudSaveLoaded, [&](bool bResult) { results.push_back(bResult); });
  cloud.CloudLoad();
  // Exactly one result, delivered without any time passing, so the listener has to be in place
  // before the load.
  EXPECT_THAT(results, ElementsAre(false));
}

}  // namespace
