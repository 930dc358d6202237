#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/core/containers.h"
#include "host/core/event.h"
#include "rewards/bases/big_num.h"

/// Amounts of any size by id. It reports every change.
class BigNumStore {
 public:
  /// The stored number after the change, and the number added or taken away.
  using OnBigNumChange = host::Event<const BigNum&, const BigNum&>;

  OnBigNumChange EventOnBigNumChange;

  /// None until the first addition.
  std::optional<host::Map<std::string, BigNum>> BigData;

  void Describe(host::Fields& InFields);

  /// A copy of the stored number; zero under that id when there is none.
  BigNum Get(std::string_view InUID) const;
  /// False for an empty id.
  bool Add(const BigNum& InAddMe);
  /// Takes the amount away even when less is stored, which leaves it below zero. False for an id that is not stored.
  bool Remove(const BigNum& InRemoveMe);
  bool Has(const BigNum& InNum) const;
};
