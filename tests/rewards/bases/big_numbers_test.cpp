/*
 * Checks whole numbers of unlimited size, the named amounts built on them and the store that keeps
 * those amounts by id. The number tests cover parsing, arithmetic and JSON. The store tests then
 * add and remove amounts while a listener records each change, and finally send the store through
 * an encrypted save and a restart. Refused operations return false or leave the value alone, and
 * some of them also log an error, which the tests collect with TakeErrors.
 */
#include "framework/framework_test.h"
#include "framework/persistence/persistence.h"
#include "host/big_integer/big_integer.h"
#include "host/core/json.h"
#include "rewards/bases/big_num.h"
#include "rewards/bases/big_num_store.h"

namespace {

using host::BigInteger;
using testing::ElementsAre;
using testing::IsEmpty;

BigInteger Big(std::string_view InDigits) { return BigInteger::Parse(InDigits).value(); }

BigNum Gems(const BigInteger& InAmount) { return {"GEMS", InAmount}; }

TEST(BigIntegers, ReadOnlyDecimalTextAndWriteItBack) {
  struct Case {
    std::string_view Text;
    // Empty when the text must be refused. Accepted text comes back in its shortest form, without
    // a plus sign, leading zeros or a negative zero.
    std::optional<std::string_view> Written;
  };
  for (const Case& c : {Case{"0", "0"},
                        {"-0", "0"},
                        {"+12", "12"},
                        {"007", "7"},
                        {"-123456789012345678901234567890", "-123456789012345678901234567890"},
                        {"", std::nullopt},
                        {"-", std::nullopt},
                        {" 1", std::nullopt},
                        {"1 ", std::nullopt},
                        {"1e5", std::nullopt},
                        {"0x10", std::nullopt},
                        {"--1", std::nullopt}}) {
    const std::optional<BigInteger> parsed = BigInteger::Parse(c.Text);
    EXPECT_EQ(parsed ? std::optional(parsed->ToString()) : std::nullopt, c.Written) << '"' << c.Text << '"';
  }
}

TEST(BigIntegers, CountPastSixtyFourBitsAndDivideTowardsZero) {
  const BigInteger huge = Big("1000000000000000000000000000000");
  // With huge = 10^30 the product is 10^60 - 1, which is sixty nines.
  EXPECT_EQ((huge + 1) * (huge - 1), Big("999999999999999999999999999999999999999999999999999999999999"));
  EXPECT_EQ(BigInteger(INT64_MAX) + 1, Big("9223372036854775808"));
  // This quotient is one more than a signed 64-bit integer can hold.
  EXPECT_EQ(BigInteger(INT64_MIN) / -1, Big("9223372036854775808"));
  // The exact result is -3.5. Rounding down would give -4, but the fraction is dropped.
  EXPECT_EQ(BigInteger(-7) / 2, -3);
  EXPECT_EQ(BigInteger(7) / -2, -3);
  EXPECT_EQ(-huge / INT64_MIN, 108420217248);
  EXPECT_LT(-huge, BigInteger(INT64_MIN));
  EXPECT_GT(huge, BigInteger(INT64_MAX));
  EXPECT_EQ(BigInteger(-5).Sign(), -1);

  BigInteger moved = huge;
  const BigInteger taken = std::move(moved);
  EXPECT_EQ(moved + 2, 2);  // NOLINT(bugprone-use-after-move): a moved-from number still counts, as zero.
  EXPECT_EQ(taken, huge);
}

using BigIntegerErrors = FrameworkTest;

TEST_F(BigIntegerErrors, ADivisionByZeroIsRefused) {
  // The dividend comes back unchanged, so a caller can tell the refusal only by the logged error.
  EXPECT_EQ(BigInteger(42) / 0, 42);
  EXPECT_THAT(TakeErrors(), ElementsAre("A big number cannot be divided by zero: 42 stays as it is"));
}

TEST(BigNums, ACoefficientActsInHundredths) {
  struct Case {
    std::string_view Amount;
    double Coef;
    std::string_view Result;
  };
  // The coefficient is first rounded to whole hundredths: 0.999 becomes 100 and changes nothing,
  // 1.234 becomes 123, and 0.005 becomes 0. The product is then divided by 100 towards zero, so 7
  // * 150 / 100 gives 10 and -7 gives -10. The amount itself never becomes a double, which would
  // lose the digits of a large one.
  for (const Case& c : {Case{"7", 1.5, "10"},
                        {"1000", 0.999, "1000"},
                        {"5", -1, "-5"},
                        {"1000", 1.234, "1230"},
                        {"1000", 0.005, "0"},
                        {"-7", 1.5, "-10"},
                        {"7", 1, "7"},
                        {"100000000000000000000000000000", 2.5, "250000000000000000000000000000"}}) {
    BigNum number{"SOFT", Big(c.Amount)};
    number.ApplyCoef(c.Coef);
    EXPECT_EQ(number.Amount.ToString(), c.Result) << c.Amount << " x " << c.Coef;
  }
  EXPECT_EQ(BigNum().ToString(), "BigNum [ None , 0 ]");
}

TEST(BigNums, AreSavedAsDecimalTextAndReadFromTextOrNumbers) {
  const BigNum number{"GEMS", Big("-123456789012345678901234567890")};
  EXPECT_EQ(host::ToJson(number), R"({"UID":"GEMS","Amount":"-123456789012345678901234567890"})");
  EXPECT_EQ(host::FromJson<BigNum>(host::ToJson(number)).Value->Amount, number.Amount);
  // A plain JSON integer is read as well as text, and a missing UID is no error. Fractions, arrays
  // and text with other characters fail the whole parse.
  EXPECT_EQ(host::FromJson<BigNum>(R"({"Amount": 12})").Value->Amount, 12);
  for (const char* wrong : {R"({"Amount": "12x"})", R"({"Amount": 1.5})", R"({"Amount": [1]})"}) {
    EXPECT_FALSE(host::FromJson<BigNum>(wrong).Value) << wrong;
  }
}

class BigNumbers : public FrameworkTest {
 protected:
  BigNumStore Store;
  /// The stored amount after each change, and the change.
  std::vector<std::pair<std::string, std::string>> Changes;
  // Declared after the store and the list it uses, so it is built after them and destroyed before
  // them.
  host::Listener<const BigNum&, const BigNum&> Watch{
      Store.EventOnBigNumChange, [this](const BigNum& InCurrent, const BigNum& InDelta) {
        Changes.emplace_back(InCurrent.Amount.ToString(), InDelta.Amount.ToString());
      }};
};

TEST_F(BigNumbers, ARemovalMayGoBelowZeroAndEveryChangeIsReported) {
  // Neither a removal from a store without data nor an empty id creates the data. They log nothing
  // either: the single error at the end belongs to COINS.
  EXPECT_FALSE(Store.Remove(Gems(1)));
  EXPECT_FALSE(Store.Add({"", 5}));
  EXPECT_FALSE(Store.BigData);

  EXPECT_TRUE(Store.Add(Gems(Big("90000000000000000000"))));
  EXPECT_TRUE(Store.Add(Gems(10)));
  EXPECT_TRUE(Store.Has(Gems(Big("90000000000000000010"))));
  EXPECT_FALSE(Store.Has(Gems(Big("90000000000000000011"))));
  EXPECT_TRUE(Store.Remove(Gems(Big("90000000000000000015"))));
  EXPECT_EQ(Store.Get("GEMS").Amount, -5);
  // Has compares amounts, not presence: -5 is less than 1, yet it covers a request for -5.
  EXPECT_FALSE(Store.Has(Gems(1)));
  EXPECT_TRUE(Store.Has(Gems(-5)));
  // The second value is the amount passed in, so a removal reports it without a minus sign.
  EXPECT_THAT(Changes, ElementsAre(std::pair("90000000000000000000", "90000000000000000000"),
                                   std::pair("90000000000000000010", "10"), std::pair("-5", "90000000000000000015")));

  EXPECT_FALSE(Store.Remove({"COINS", 1}));
  EXPECT_THAT(TakeErrors(), ElementsAre("Unable remove BigNum -> there is no such number!"));
}

TEST_F(BigNumbers, AnIdThatIsNotStoredGivesAZeroThatStaysOutOfTheStore) {
  Store.Add(Gems(3));
  BigNum missing = Store.Get("COINS");
  EXPECT_EQ(missing.UID, "COINS");
  EXPECT_EQ(missing.Amount, 0);
  // Get handed out a separate value, so this change does not reach the store.
  missing.Amount = 100;
  EXPECT_FALSE(Store.Has({"COINS", 1}));
  EXPECT_EQ(Store.BigData->size(), 1);
  EXPECT_EQ(Store.Get("").UID, "");
}

TEST_F(BigNumbers, AListenerMayChangeTheStoreInTheMiddleOfAChange) {
  host::Listener<const BigNum&, const BigNum&> grow(Store.EventOnBigNumChange,
                                                    [&](const BigNum& InCurrent, const BigNum&) {
                                                      // The adds below raise the same event again. Without
                                                      // this return each of them would start another
                                                      // fifty, without end.
                                                      if (InCurrent.UID != "GEMS") return;
                                                      for (int i = 0; i < 50; ++i) Store.Add({std::to_string(i), 1});
                                                    });
  Store.Add(Gems(7));
  // The fixture's listener heard the outer change before the nested ones, with the amount still
  // right.
  EXPECT_EQ(Changes.front(), std::pair(std::string("7"), std::string("7")));
  EXPECT_EQ(Store.BigData->size(), 51);
}

TEST_F(BigNumbers, TheStoreKeepsItsNumbersAndTheirOrderInASave) {
  Store.Add(Gems(Big("123456789012345678901234567890")));
  Store.Add({"COINS", -2});
  Persistence::SaveEncrypted("Numbers", Store);
  Restart();

  const auto saved = Persistence::GetEncrypted<BigNumStore>("Numbers");
  // The order is that of insertion; sorted ids would put COINS first.
  EXPECT_THAT(*saved.BigData, ElementsAre(testing::Key("GEMS"), testing::Key("COINS")));
  EXPECT_EQ(saved.Get("GEMS").Amount, Big("123456789012345678901234567890"));
  EXPECT_EQ(saved.Get("COINS").Amount, -2);
  EXPECT_FALSE(Persistence::GetEncrypted<BigNumStore>("Nothing").BigData);
}

}  // namespace
