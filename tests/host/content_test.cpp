/*
 * Checks how JSON content becomes scene objects and plain records, and how faults in it are
 * reported. The template tests write small files, restart the engine so that it meets them afresh,
 * then load or instantiate and compare the scene, the logged errors and the Probe's journal. The
 * start tests go further: they have the assets try the templates reachable from the catalog and
 * look at the one fault that is kept. The last tests need no engine and check record conversion
 * and curve wrapping alone.
 */
#include "host/core/curve.h"
#include "host/core/json.h"
#include "host/probe.h"

namespace {

using ContentTest = ProbeTest;
using testing::HasSubstr;

TEST_F(ContentTest, ATemplateStatesOnlyWhatDiffersFromItsBase) {
  WriteContent("limb.json", R"({"components": {"Probe": {"Number": 1, "Peer": ".."}}})");
  WriteContent("body.json", R"({"scale": 2, "components": {"Probe": {"Number": 2, "Peer": "/Arm"}}, // A comment.
      "children": {"Arm": {"base": "limb.json"}, "Tail": {"base": "limb.json"}, "Gauge": {"tag": "DebugOnly"}}})");
  host::SceneObject& root =
      Spawn(R"({"base": "body.json", "children": {"Arm": {"components": {"Probe": {"Number": 3}}}, "Tail": null}})");

  // Of the three children in body.json only Arm is left: null strikes out Tail, and Gauge, tagged
  // DebugOnly, is not made here.
  ASSERT_EQ(root.Children().size(), 1u);
  EXPECT_EQ(root.LocalScale(), host::Vec3(2));
  // The path "/Arm" leads from the root to the child, whose Number is overridden to 3. Arm's own
  // ".." comes from limb.json and leads back up to the root, whose Number is 2, so paths from a
  // base are resolved in the finished object.
  EXPECT_EQ(ProbeOf(root).Peer->Number, 3);
  EXPECT_EQ(ProbeOf(root).Peer->Peer->Number, 2);
}

TEST_F(ContentTest, AFaultNamesItsFileAndPlaceAndMakesNothing) {
  // Each text is paired with a piece of the message it must cause. Two numbers fail differently:
  // 1e10 is not written as a whole number, while 3000000000 is whole but more than the field can
  // hold.
  const std::pair<std::string, const char*> cases[] = {
      {"{\n\"scale\": }", "line 2"},
      {"[]", "expected a record"},
      {std::string(500, '['), "nested too deeply"},
      {R"({"scale": 1, "scale": 2})", "\"scale\" is written twice"},
      {R"({"scael": 1})", "at scael: there is no such field"},
      {R"({"layer": "Sky"})", "at layer: there is no such layer (found \"Sky\")"},
      {R"({"position": [1, 2]})", "at position: expected a list of 3"},
      {R"({"components": {"Prob": {}}})", "at components.Prob: there is no such component"},
      {R"({"components": {"Probe": {"Number": 1e10}}})", "Probe.Number: expected a whole number"},
      {R"({"components": {"Probe": {"Number": 3000000000}}})", "Probe.Number: the number is out of range"},
      {R"({"children": {"A": {"components": {"Probe": {"Peer": "B"}}}}})", "children.A.components.Probe.Peer"},
      {R"({"children": {"A": {"components": {"Probe": {"Peer": ".."}}}}})", "that object has no Probe"},
      {R"({"components": {"Animator": {}}})", "\"Graph\" is missing"},
      {R"({"components": {"Animator": {"Graph": {"States": {"A": {"Events": {"Ring": 0}}}}}}})", "calls \"Ring\""},
      {R"({"base": "../data/outside.json"})", "cannot load the base"},
      {R"({"children": {"A": {"base": "bad.json"}}})", "leads back to itself"},
  };
  // This file exists, so the case that builds on it cannot fail for want of a file: it is the path
  // climbing out through ".." that is refused.
  WriteContent("../data/outside.json", "{}");
  for (const auto& [text, problem] : cases) {
    WriteContent("bad.json", text);
    Restart();
    const host::Template* bad = host::Assets::Get().File<host::Template>("bad.json");
    // A fault may show on loading, which gives null, or only on instantiating, so both count as a
    // refusal.
    EXPECT_FALSE(bad && bad->Instantiate()) << text;
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::AllOf(HasSubstr("bad.json"), HasSubstr(problem))));
    EXPECT_EQ(host::Scene::Get().ObjectCount(), 0u);
    // An empty journal shows that no Probe got as far as reporting anything before the fault was
    // found.
    EXPECT_EQ(TakeJournal(), Lines{});
  }
}

// The catalog leads to start.json, whose Probe copies card.json, so a fault in the card lies one
// step beyond the template that is asked for. Each case swaps the card and compares the fault that
// is kept with the errors that are logged. A case whose Fault is null must pass, among them a card
// that copies Start again: a ring of copies is allowed where a ring of bases is not.
TEST_F(ContentTest, TheStartKeepsTheFirstFaultOfEveryTemplateThatMayBeCopiedButTriesNoBaseAlone) {
  struct Case {
    const char* Card;
    const char* Fault;
    /// Else it is only logged: the game does without a template that a field names by address.
    bool bEndsStart = true;
  };
  const Case cases[] = {
      {"{\n\"scale\": }", "card.json: [json.exception.parse_error.101] parse error at line 2"},
      {R"({"base": "nowhere.json"})", "nowhere.json: there is no such file in the content"},
      {R"({"children": {"A": {"base": "card.json"}}})", "card.json: leads back to itself: card.json -> card.json"},
      {R"({"components": {"Probe": {"Nmber": 1}}})", "card.json at components.Probe.Nmber: there is no such field"},
      {R"({"components": {"Prob": {}}})", "card.json at components.Prob: there is no such component"},
      {R"({"components": {"Probe": {"Copies": "nowhere.json"}}})",
       "nowhere.json: there is no such file in the content"},
      {R"({"components": {"Probe": {"CopiesAt": "Nowhere"}}})", "there is no entry for the address \"Nowhere\"", false},
      {R"({"components": {"Probe": {"CopiesAt": "Spare"}}})",
       "spare.json at components.Prob: there is no such component", false},
      {R"({"components": {"Probe": {"CopiesAt": "Start"}}})", nullptr},
      // The base cannot stand alone, and need not.
      {R"({"base": "part.json", "components": {"Animator": {"Graph": {"States": {"A": {}}}}}})", nullptr},
  };
  WriteContent("catalog.json", R"({"Start": "start.json", "Spare": "spare.json"})");
  WriteContent("start.json", R"({"components": {"Probe": {"Copies": "card.json"}}})");
  WriteContent("spare.json", R"({"components": {"Prob": {}}})");
  // Lacks the Graph that an Animator requires, so it would fail if it were tried by itself. The
  // last card builds on it and supplies the Graph.
  WriteContent("part.json", R"({"components": {"Animator": {}}})");
  for (const Case& c : cases) {
    WriteContent("card.json", c.Card);
    Restart();
    host::Assets& assets = host::Assets::Get();
    // Succeeds even with a broken card, since loading start.json does not yet report what its
    // copies contain.
    ASSERT_TRUE(assets.At<host::Template>("Start"));
    assets.TryEveryTemplate();
    // Trying the templates must leave nothing behind in the scene.
    EXPECT_EQ(host::Scene::Get().ObjectCount(), 0u) << c.Card;
    if (!c.Fault || !c.bEndsStart) {
      EXPECT_EQ(assets.StartFault(), std::nullopt) << c.Card;
      if (c.Fault) EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr(c.Fault))) << c.Card;
      continue;
    }
    ASSERT_TRUE(assets.StartFault()) << c.Card;
    EXPECT_THAT(*assets.StartFault(), HasSubstr(c.Fault));
    EXPECT_THAT(TakeErrors(), testing::Contains(*assets.StartFault()));

    // Kept as a copy, so that the last check compares with the text as it stood before EndStart
    // and before the next failure.
    const std::string first = *assets.StartFault();
    assets.EndStart();
    EXPECT_FALSE(assets.At<host::Template>("Later"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("\"Later\"")));
    EXPECT_EQ(assets.StartFault(), first);
  }
}

TEST_F(ContentTest, ATemplateThatTheGameCannotDoWithoutEndsTheStartThoughOneThatItCanAskedForItFirst) {
  // The game's own copies the card at the end of a chain, and one that the game can do without copies it at once.
  WriteContent("catalog.json", R"({"Start": "start.json", "Spare": "spare.json"})");
  WriteContent("start.json", R"({"components": {"Probe": {"Copies": "a.json"}}})");
  WriteContent("a.json", R"({"components": {"Probe": {"Copies": "b.json"}}})");
  WriteContent("b.json", R"({"components": {"Probe": {"Copies": "card.json"}}})");
  WriteContent("spare.json", R"({"components": {"Probe": {"Copies": "card.json"}}})");
  WriteContent("card.json", R"({"components": {"Prob": {}}})");
  // Both orders are tried because the two chains share card.json: a fault first met on behalf of
  // Spare must still count once the chain from Start arrives at the same card.
  for (const bool bSpareFirst : {false, true}) {
    Restart();
    host::Assets& assets = host::Assets::Get();
    const auto askForSpare = [&] {
      // Lives until the lambda returns, so it covers this one request and not the one for Start.
      const host::Assets::Sparing sparing;
      ASSERT_TRUE(assets.At<host::Template>("Spare"));
    };
    if (bSpareFirst) askForSpare();
    ASSERT_TRUE(assets.At<host::Template>("Start"));
    if (!bSpareFirst) askForSpare();
    assets.TryEveryTemplate();
    ASSERT_TRUE(assets.StartFault()) << "spare first: " << bSpareFirst;
    EXPECT_THAT(*assets.StartFault(), HasSubstr("card.json at components.Prob: there is no such component"));
    // Empties the log, so that the faults of this round are not found in the next.
    TakeErrors();
  }
}

// Writes true or false once the load has ended, and nothing if it is cancelled, so an empty
// optional means "no answer". The address is taken by value because a coroutine outlives the call
// that starts it and a reference could dangle. What OutArrived points to must live until the load
// is done.
host::Task Fetch(std::string InAddress, host::CancelToken InToken, std::optional<bool>* OutArrived) {
  *OutArrived = co_await host::Instantiate(InAddress, nullptr, InToken) != nullptr;
}

TEST_F(ContentTest, LoadsByAddressArriveInALaterFramePausedOrNot) {
  WriteContent("catalog.json", R"({"Things/*.prefab": "things/*.json"})");
  WriteContent("things/Box.json", "{}");
  host::Clock::Get().TimeScale = 0;
  host::CancelSource source;
  std::optional<bool> box, cancelled, unknown;
  // The star in the catalog stands for "Box" on both sides, so this address leads to
  // things/Box.json.
  Fetch("Things/Box.prefab", {}, &box);
  Fetch("Things/Box.prefab", source.Token(), &cancelled);
  Fetch("Nowhere", {}, &unknown);
  source.Cancel();
  // Nothing may arrive within the call itself, so callers can rely on a frame passing first.
  EXPECT_EQ(box, std::nullopt);
  Step();
  EXPECT_EQ(box, true);
  EXPECT_EQ(cancelled, std::nullopt);
  EXPECT_EQ(unknown, false);
  // One object, although the same address was asked for twice: the cancelled load made none.
  EXPECT_EQ(host::Scene::Get().ObjectCount(), 1u);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("\"Nowhere\"")));
}

struct Record {
  enum class EFlags { NONE = 0, HOT = 1, WET = 64 };

  EFlags Flags = EFlags::NONE;
  host::DateTime When = host::NoDateTime;
  std::optional<std::vector<float>> Readings;
  host::Map<std::string, host::Int2> Places;

  // One list serves both reading and writing. The names are the JSON keys, and their order here is
  // the order in which they are written.
  void Describe(host::Fields& InFields) {
    InFields("Flags", Flags);
    InFields("When", When);
    InFields("Readings", Readings);
    InFields("Places", Places);
  }
};

TEST(Json, RecordsGoThereAndBackAndRefuseTheWrongShape) {
  const std::string text =
      R"({"Flags":"WET","When":"2030-02-28T23:59:01.250Z","Readings":[0.5],"Places":{"z":[1,2],"a":[3,4]}})";
  // The text must come back letter for letter, so Places has to keep "z" before "a" as it was
  // read, and the time has to keep its milliseconds.
  EXPECT_EQ(host::ToJson(*host::FromJson<Record>(text).Value), text);
  // HOT is 1 and WET is 64, which join to 65. The unknown key "Newer" is passed over, and fields
  // that are not mentioned do not stop the reading.
  EXPECT_EQ(static_cast<int>(host::FromJson<Record>(R"({"Flags": "HOT|WET", "Newer": 1})").Value->Flags), 65);
  for (const char* wrong :
       {"", "null", "[]", R"({"Flags": "DRY"})", R"({"When": "2030-02-30T00:00:00Z"})", R"({"Readings": ["x"]})"}) {
    EXPECT_FALSE(host::FromJson<Record>(wrong).Value) << wrong;
  }
}

TEST(Curve, WrapsAsItIsTold) {
  using Wrap = host::Curve::EWrap;
  // The keys rise from 10 to 30 over 2 s, 10 a second, and 2.5 is half a second past the end.
  // Clamp stays at 30, Loop starts again and reads 15 at 0.5, and PingPong turns back and reads 25
  // at 1.5.
  for (const auto& [wrap, wanted] : {std::pair{Wrap::Clamp, 30.f}, {Wrap::Loop, 15.f}, {Wrap::PingPong, 25.f}}) {
    EXPECT_FLOAT_EQ((host::Curve{{{0, 10}, {2, 30}}, wrap}.Evaluate(2.5f)), wanted);
  }
}

}  // namespace
