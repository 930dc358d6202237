/*
 * Keeps amounts by id and raises `EventOnBigNumChange` once the stored amount has changed.
 */
#include "rewards/bases/big_num_store.h"

#include "host/core/fields.h"
#include "host/core/log.h"

void BigNumStore::Describe(host::Fields& InFields) { InFields("BigData", BigData); }

BigNum BigNumStore::Get(std::string_view InUID) const {
  const BigNum* stored = BigData && !InUID.empty() ? host::FindIn(*BigData, InUID) : nullptr;
  return stored ? *stored : BigNum{std::string(InUID)};
}

// Here and in Remove, listeners get copies: one of them may change the store, and so move what is stored.
bool BigNumStore::Add(const BigNum& InAddMe) {
  if (InAddMe.UID.empty()) return false;
  // Copied before the insertion, which may move the stored numbers, in case the argument is one of
  // them.
  const BigNum delta = InAddMe;
  if (!BigData) BigData.emplace();

  BigNum& stored = BigData->try_emplace(delta.UID, BigNum{delta.UID}).first.value();
  stored.Amount += delta.Amount;
  const BigNum current = stored;
  EventOnBigNumChange.Raise(current, delta);
  return true;
}

bool BigNumStore::Remove(const BigNum& InRemoveMe) {
  if (InRemoveMe.UID.empty() || !BigData) return false;
  BigNum* stored = host::FindIn(*BigData, InRemoveMe.UID);
  if (!stored) {
    host::LogError("Unable remove BigNum -> there is no such number!");
    return false;
  }

  // Copied before the subtraction: if the argument is the stored number itself, it would otherwise
  // be reported as what is left.
  const BigNum delta = InRemoveMe;
  stored->Amount -= delta.Amount;
  const BigNum current = *stored;
  EventOnBigNumChange.Raise(current, delta);
  return true;
}

bool BigNumStore::Has(const BigNum& InNum) const {
  const BigNum* stored = BigData && !InNum.UID.empty() ? host::FindIn(*BigData, InNum.UID) : nullptr;
  // An id that is not stored fails even when the amount asked for is zero.
  return stored && stored->Amount >= InNum.Amount;
}
