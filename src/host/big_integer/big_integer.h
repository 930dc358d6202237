#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace host {

class Fields;

/// A signed whole number of any size. Content and saves hold it as decimal text, so that no digit is lost on the way.
class BigInteger {
 public:
  BigInteger();
  BigInteger(std::int64_t InValue);
  BigInteger(const BigInteger& InOther);
  BigInteger(BigInteger&& InOther) noexcept;
  BigInteger& operator=(const BigInteger& InOther);
  BigInteger& operator=(BigInteger&& InOther) noexcept;
  ~BigInteger();

  /// None unless the whole text is an optional sign and decimal digits.
  static std::optional<BigInteger> Parse(std::string_view InText);
  std::string ToString() const;

  /// Reads a decimal text or a JSON whole number, and writes a decimal text.
  void DescribeValue(Fields& InFields);

  /// -1, 0 or 1.
  int Sign() const;

  BigInteger& operator+=(const BigInteger& InOther);
  BigInteger& operator-=(const BigInteger& InOther);
  BigInteger& operator*=(const BigInteger& InOther);
  /// Truncates towards zero: -7 / 2 is -3. A division by zero is logged and leaves the number as it was.
  BigInteger& operator/=(std::int64_t InDivisor);

  friend BigInteger operator+(BigInteger InFirst, const BigInteger& InSecond) { return InFirst += InSecond; }
  friend BigInteger operator-(BigInteger InFirst, const BigInteger& InSecond) { return InFirst -= InSecond; }
  friend BigInteger operator*(BigInteger InFirst, const BigInteger& InSecond) { return InFirst *= InSecond; }
  friend BigInteger operator/(BigInteger InFirst, std::int64_t InDivisor) { return InFirst /= InDivisor; }
  BigInteger operator-() const;

  friend std::strong_ordering operator<=>(const BigInteger& InFirst, const BigInteger& InSecond);
  friend bool operator==(const BigInteger& InFirst, const BigInteger& InSecond) { return InFirst <=> InSecond == 0; }

 private:
  struct Digits;

  Digits& Own();
  const Digits& Read() const;

  /// A moved-from number has none, and counts as zero.
  std::unique_ptr<Digits> Value;
};

}  // namespace host
