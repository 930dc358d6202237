/*
 * Reads the layers' numbers and the pairs of names that meet, and turns the pairs into a bit mask
 * for each layer.
 */
#include "host/physics/layers.h"

#include "host/core/fields.h"

namespace host {

void Layers::Describe(Fields& InFields) {
  std::vector<std::array<std::string, 2>> pairs;
  InFields.Required("Layers", Numbers);
  InFields.Required("Meet", pairs);
  for (const auto& [name, number] : Numbers) {
    // Numbers serve below as array indices and shift counts, so they are checked first.
    if (number < 0 || number >= Count) return InFields.Fail("the number of " + name + " is not from 0 to 31");
  }

  Masks.fill(0);
  for (const auto& [firstName, secondName] : pairs) {
    const int* first = FindIn(Numbers, firstName);
    const int* second = FindIn(Numbers, secondName);
    if (!first || !second) return InFields.Fail("there is no layer " + (first ? secondName : firstName));
    // Set both ways: if layers 3 and 5 meet, Masks[3] gains 32 and Masks[5] gains 8.
    Masks[*first] |= 1u << *second;
    Masks[*second] |= 1u << *first;
  }
}

}  // namespace host
