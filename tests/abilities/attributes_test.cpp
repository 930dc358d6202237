
/*
 * Checks the arithmetic of attributes without starting a game: writing to a set, refusing faulty
 * input, combining and reverting modifiers, and reading lists from JSON. A set is filled by Init
 * before modifiers are applied to it, and it announces a change through its event. Faults show up
 * as logged errors, which the tests collect with TakeErrors.
 */
#include "abilities/attributes/attribute_set.h"
#include "host/core/json.h"
#include "support/host_test.h"

namespace {

using enum Attribute::EType;
using testing::ElementsAre;
using EOp = AttributeModifier::EModifierType;
using EFlags = AttributeModifier::EPayloadFlags;

using Attributes = HostTest;

TEST_F(Attributes, AWriteClampsToTheBoundsOrWidensThem) {
  struct Case {
    AttributeModifier Modifier;
    bool bApplied;
    float Min, Max, Value;
  };
  // Health starts at 20 within 0 to 100. Adding -30 gives -10: unclamped, the minimum drops to
  // -10; clamped, the value stops at 0. Likewise 20 * 9 = 180 stops at 100. The last two rows
  // change nothing and so raise no event.
  for (const Case& c : {Case{{HEALTH, EOp::ADD, -30}, true, -10, 100, -10},
                        {{HEALTH, EOp::ADD, -30, EFlags::CLAMP}, true, 0, 100, 0},
                        {{HEALTH, EOp::SET, 150}, true, 0, 150, 150},
                        {{HEALTH, EOp::MULTIPLY, 9, EFlags::CLAMP}, true, 0, 100, 100},
                        {{HEALTH, EOp::ADD, 0}, false, 0, 100, 20},
                        {{SPEED, EOp::ADD, 1}, false, 0, 100, 20}}) {
    AttributeSet set;
    set.Init(AttributeList{{HEALTH, 0, 100, 20, 20}});
    int changes = 0;
    host::Listener<const Attribute&, const AttributeModifier&> listener(set.EventOnAttributeChange,
                                                                        [&](auto&, auto&) { ++changes; });

    EXPECT_EQ(set.ApplyAttributeModifier(c.Modifier), c.bApplied);
    const Attribute health = set.GetAttribute(HEALTH);
    EXPECT_EQ(std::tuple(health.MinValue, health.MaxValue, health.CurrentValue, changes),
              std::tuple(c.Min, c.Max, c.Value, c.bApplied ? 1 : 0));
  }
}

TEST_F(Attributes, FaultyInputIsLoggedAndChangesNothing) {
  AttributeSet set;
  set.Init(AttributeList{{HEALTH, 0, 100, 20, 20}});

  // Returns true although the value stays at 20; the refusal shows only in the log.
  EXPECT_TRUE(set.ApplyAttributeModifier({HEALTH, EOp::MULTIPLY, 0}));
  EXPECT_FALSE(set.Init({}));
  EXPECT_EQ(set.GetAttributeValue(HEALTH), 20);
  EXPECT_FALSE(set.HasAttribute(static_cast<Attribute::EType>(99)));
  EXPECT_THAT(TakeErrors(),
              ElementsAre("Multiply attribute bu 0 is not allowed yet:)", "Bad attributes list parameter!"));

  // One duplicate rejects the whole list, so ARMOR is missing although it occurs just once.
  EXPECT_FALSE(set.Init(AttributeList{{SPEED}, {SPEED}, {ARMOR}}));
  EXPECT_FALSE(set.HasAttribute(ARMOR));
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Attributes, ModifiersCombineAndRevert) {
  using namespace AttributeModifiersStatics;
  const AttributeModifier hit = AttributeModifier::AddHealth(-10);
  const AttributeModifier crit{HEALTH, EOp::MULTIPLY, 2, EFlags::CRIT};
  const AttributeModifier slow{SPEED, EOp::MULTIPLY, 0.5f};
  const AttributeModifier set{HEALTH, EOp::SET, 1};

  EXPECT_EQ(Combine(hit, hit), AttributeModifier::AddHealth(-20));
  // -10 * 2 * 1.5 = -30, and the crit's flag passes to the result.
  EXPECT_EQ(Combined(hit, std::array{crit, AttributeModifier{HEALTH, EOp::MULTIPLY, 1.5f}}),
            AttributeModifier::AddHealth(-30, EFlags::CRIT));
  // A modifier of another attribute voids the whole combination instead of being skipped, and logs
  // nothing.
  EXPECT_EQ(Combined(hit, std::array{slow, crit}), AttributeModifier());
  EXPECT_EQ(Revert(hit).Value, 10);
  EXPECT_EQ(Revert(slow).Value, 2);

  EXPECT_EQ(Combine(hit, set), AttributeModifier());
  // A SET does not know the value it replaced, so Revert hands it back unchanged and logs an
  // error.
  EXPECT_EQ(Revert(set), set);
  EXPECT_THAT(TakeErrors(), ElementsAre("Don't allow to combine SET type Attribute Modifiers!",
                                        "Unable to generate Revert for AttributeModifier type: SET"));
}

TEST_F(Attributes, TheShortFormMeansTheLongOne) {
  const auto longForm = host::FromJson<AttributeList>(R"([
    {"UID": "HEALTH", "MinValue": 0, "MaxValue": 100, "BaseValue": 100, "CurrentValue": 100},
    {"UID": "SPEED", "MinValue": 1, "MaxValue": 9, "BaseValue": 4, "CurrentValue": 4}])");
  // A lone number N stands for 0 to N, filled to N; three numbers are the minimum, the maximum and
  // the value for both base and current.
  const auto shortForm = host::FromJson<AttributeList>(R"({"HEALTH": 100, "SPEED": [1, 9, 4]})");
  EXPECT_EQ(host::ToJson(shortForm.Value.value()), host::ToJson(longForm.Value.value()));
  EXPECT_THAT(host::FromJson<AttributeList>(R"({"HEATH": 1})").Error, testing::HasSubstr("HEATH"));
}

}  // namespace
