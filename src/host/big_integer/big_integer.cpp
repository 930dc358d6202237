/*
 * Keeps each number as a GMP integer behind a pointer to `Digits`, which is defined only here, so
 * that users of the header need no GMP. Reading goes through `Read` and changing through `Own`;
 * between them they let a moved-from number, whose pointer is null, act as zero. Text enters
 * through `Parse`, which checks the digits before GMP sees them.
 */
#include "host/big_integer/big_integer.h"

#include <gmpxx.h>

#include <climits>

#include "host/core/fields.h"
#include "host/core/log.h"

namespace host {

struct BigInteger::Digits {
  mpz_class Number;
};

namespace {

mpz_class FromInt64(std::int64_t InValue) {
  // A long may have only 32 bits.
  if (InValue >= LONG_MIN && InValue <= LONG_MAX) return mpz_class(static_cast<long>(InValue));
  // Goes through text, which carries a value such as 5000000000 whole where a long is too short
  // for it.
  return mpz_class(std::to_string(InValue), 10);
}

// Takes one sign at most: "-" alone and "+-5" are refused.
bool IsDecimal(std::string_view InText) {
  if (!InText.empty() && (InText.front() == '-' || InText.front() == '+')) InText.remove_prefix(1);
  return !InText.empty() && InText.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

BigInteger::BigInteger() : Value(std::make_unique<Digits>()) {}

BigInteger::BigInteger(std::int64_t InValue) : Value(std::make_unique<Digits>(FromInt64(InValue))) {}

BigInteger::BigInteger(const BigInteger& InOther) : Value(std::make_unique<Digits>(InOther.Read())) {}

// The moves and the destructor are defaulted here and not in the header, because freeing the
// pointer needs the whole of `Digits`.
BigInteger::BigInteger(BigInteger&& InOther) noexcept = default;

BigInteger& BigInteger::operator=(const BigInteger& InOther) {
  // The copy is finished before it replaces the old digits.
  if (this != &InOther) *this = BigInteger(InOther);
  return *this;
}

BigInteger& BigInteger::operator=(BigInteger&& InOther) noexcept = default;

BigInteger::~BigInteger() = default;

std::optional<BigInteger> BigInteger::Parse(std::string_view InText) {
  if (!IsDecimal(InText)) return std::nullopt;
  // GMP takes a leading minus but no plus. The check above has already refused empty text, so
  // there is a first character.
  if (InText.front() == '+') InText.remove_prefix(1);
  BigInteger parsed;
  // Not from C++: its parser throws, and takes blanks and other bases.
  mpz_set_str(parsed.Own().Number.get_mpz_t(), std::string(InText).c_str(), 10);
  return parsed;
}

std::string BigInteger::ToString() const { return Read().Number.get_str(10); }

// A JSON number passes through 64 bits, so larger values have to be written as text. Text that
// does not parse is reported and leaves the number as it was.
void BigInteger::DescribeValue(Fields& InFields) {
  if (InFields.IsReading() && InFields.IsNumber()) {
    std::int64_t whole = 0;
    InFields.Value(whole);
    *this = whole;
    return;
  }
  std::string text = InFields.IsReading() ? "" : ToString();
  InFields.Value(text);
  if (!InFields.IsReading() || !InFields.IsText()) return;
  if (std::optional<BigInteger> parsed = Parse(text)) {
    *this = std::move(*parsed);
  } else {
    InFields.Fail("expected a whole number in decimal digits");
  }
}

int BigInteger::Sign() const { return sgn(Read().Number); }

BigInteger& BigInteger::operator+=(const BigInteger& InOther) {
  // GMP allows the target to be an operand too, so `x += x` works, here as in the operators below.
  Own().Number += InOther.Read().Number;
  return *this;
}

BigInteger& BigInteger::operator-=(const BigInteger& InOther) {
  Own().Number -= InOther.Read().Number;
  return *this;
}

BigInteger& BigInteger::operator*=(const BigInteger& InOther) {
  Own().Number *= InOther.Read().Number;
  return *this;
}

BigInteger& BigInteger::operator/=(std::int64_t InDivisor) {
  if (InDivisor == 0) {
    LogError("A big number cannot be divided by zero: {} stays as it is", ToString());
    return *this;
  }
  mpz_class& number = Own().Number;
  // The divisor is made a GMP integer so that the full 64-bit range can divide, the lowest value
  // included; the temporary lives until the call is over.
  mpz_tdiv_q(number.get_mpz_t(), number.get_mpz_t(), FromInt64(InDivisor).get_mpz_t());
  return *this;
}

BigInteger BigInteger::operator-() const {
  BigInteger negated(*this);
  mpz_class& number = negated.Own().Number;
  mpz_neg(number.get_mpz_t(), number.get_mpz_t());
  return negated;
}

// Gives a moved-from number fresh digits, which start at zero, so that it can be changed again.
BigInteger::Digits& BigInteger::Own() {
  if (!Value) Value = std::make_unique<Digits>();
  return *Value;
}

const BigInteger::Digits& BigInteger::Read() const {
  // One constant zero is shared by all moved-from numbers, so that reading them allocates nothing.
  static const Digits zero;
  return Value ? *Value : zero;
}

std::strong_ordering operator<=>(const BigInteger& InFirst, const BigInteger& InSecond) {
  // GMP promises only the sign of the result, not -1 or 1, so the sign is what is tested.
  const int order = cmp(InFirst.Read().Number, InSecond.Read().Number);
  return order < 0   ? std::strong_ordering::less
         : order > 0 ? std::strong_ordering::greater
                     : std::strong_ordering::equal;
}

}  // namespace host
