/*
 * Checks that OrderedMap keeps keys in the order they were first added, and that
 * SerializableDictionary carries this order through its parallel lists of keys and values.
 */
#include <gtest/gtest.h>

#include <string>

#include "words/OrderedMap.h"
#include "words/SerializableDictionary.h"

namespace odds {
namespace {

using Counts = OrderedMap<std::string, int>;

TEST(OrderedMap, AKeyKeepsItsPlace) {
  Counts counts{{"zoo", 1}, {"owl", 3}};
  ++counts["zoo"];
  counts["owl"] = 7;
  EXPECT_FALSE(counts.emplace("owl", 9).second);
  // Reading with at adds nothing, whereas the increment below creates ant at zero and puts it
  // last.
  EXPECT_THROW(counts.at("ant"), std::out_of_range);
  ++counts["ant"];
  EXPECT_EQ(counts, (Counts{{"zoo", 2}, {"owl", 7}, {"ant", 1}}));
  EXPECT_EQ(counts.find(std::string_view("ant")) - counts.begin(), 2);
  counts.clear();
  EXPECT_FALSE(counts.contains("zoo"));
  // Counts from zero again: neither the old 7 nor the old position may survive clear.
  ++counts["owl"];
  EXPECT_EQ(counts, (Counts{{"owl", 1}}));
}

TEST(SerializableDictionary, RoundTripsInOrderAndIgnoresSurplusValues) {
  const Counts counts{{"zoo", 1}, {"ant", 2}};
  SerializableDictionary saved(counts);
  EXPECT_EQ(saved.keys, (std::vector<std::string>{"zoo", "ant"}));
  saved.values.push_back(3);
  EXPECT_EQ(saved.ToDictionary(), counts);
}

TEST(SerializableDictionary, RefusesADamagedRecord) {
  SerializableDictionary<int, int> saved;
  saved.keys = {1, 2};
  saved.values = {5};
  // The key 2 has no value. Below, the counts agree but a key is repeated.
  EXPECT_THROW(saved.ToDictionary(), std::runtime_error);
  saved.keys = {1, 1};
  saved.values = {5, 6};
  EXPECT_THROW(saved.ToDictionary(), std::runtime_error);
}

}  // namespace
}  // namespace odds
