/*
 * Pins down what handlers may do to an event while it is being raised.
 */
#include "host/core/event.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(Event, HandlersMayChangeTheListInMidRaise) {
  host::Event<> event;
  std::string heard;
  host::Listener<> late([&] { heard += "L"; });
  host::Listener<> removed([&] { heard += "R"; });
  std::optional<host::Listener<>> mortal(std::in_place, [&] { heard += "M"; });
  host::Listener<> last([&] { heard += "Z"; });
  host::Listener<> first(event, [&] {
    heard += "A";
    event.Remove(removed);
    mortal.reset();
    if (heard == "A") event.Add(late);
  });
  event.Add(last);
  event.Add(removed);
  event.Add(*mortal);

  // The first handler drops two others before their turn, and late, added in mid-raise, waits for
  // the next one. There heard is no longer "A", so late is not added again and keeps its place
  // before last.
  event.Raise();
  EXPECT_EQ(heard, "AZ");
  event.Add(last);
  event.Raise();
  EXPECT_EQ(heard, "AZALZ") << "subscribing again moves a handler to the end";
}

TEST(Event, AHandlerMayDestroyTheEvent) {
  auto event = std::make_unique<host::Event<int>>();
  host::Listener<int> destroyer(*event, [&](int) { event.reset(); });
  host::Listener<int> next(*event, [](int) { ADD_FAILURE(); });
  // Raise has to notice that its event is gone, call no further handler and touch no member on its
  // way out.
  event->Raise(1);
}

}  // namespace
