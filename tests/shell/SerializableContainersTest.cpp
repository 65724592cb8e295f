// The dictionary and linked list that keep a plain mirror for the serialiser.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "shell/SerializableContainers.h"

namespace {

// The reader starts as a fresh dictionary and gets only the two vectors, so the final comparison
// shows that keys and values alone are enough to rebuild the entries.
TEST(SerializableDictionary, RoundTripsThroughItsMirrorsInEnumerationOrder) {
    SerializableDictionary<std::string, int> dict;
    dict["a"] = 1;
    dict["b"] = 2;
    dict.OnBeforeSerialize();
    EXPECT_EQ(dict.keys, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(dict.values, (std::vector<int>{1, 2}));
    SerializableDictionary<std::string, int> read;
    read.keys = dict.keys;
    read.values = dict.values;
    read.OnAfterDeserialize();
    using Map = std::map<std::string, int>;
    // Comparing as std::map looks at the entries themselves and leaves the mirror vectors out of
    // the result.
    EXPECT_TRUE(static_cast<const Map&>(read) == static_cast<const Map&>(dict));
}

TEST(SerializableDictionary, MirrorsOfDifferentLengthsLeaveItEmptyWithTheCounts) {
    engine::LogCapture log;
    SerializableDictionary<int, int> dict;
    // An entry that is in neither mirror: finding the dictionary empty afterwards shows that a
    // refused load also drops what was there before.
    dict[9] = 9;
    dict.keys = {1, 2, 3};
    dict.values = {1, 2};
    dict.OnAfterDeserialize();
    EXPECT_TRUE(dict.empty());
    ASSERT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
    EXPECT_EQ(
        log.Texts(engine::LogLevel::Error)[0],
        "there are 3 keys and 2 values after deserialization. Make sure that both key and value types are "
        "serializable.");
    // Equal lengths again, so this load is accepted: the pairs (1,5) and (1,6) are taken in order.
    dict.keys = {1, 1};
    dict.values = {5, 6};
    dict.OnAfterDeserialize();
    EXPECT_EQ(dict.at(1), 6);  // the last occurrence wins
}

TEST(SerializableLinkedList, AddsRemovesAndShufflesTheMirroredItems) {
    SerializableLinkedList<int> list;
    list.AddFirst(7, 3);
    EXPECT_EQ(list.ToList(), (std::vector<int>{7, 7, 7}));
    // The second argument is a repeat count, so 0 adds nothing and the three sevens remain.
    list.AddFirst(8, 0);
    EXPECT_EQ(list.Count(), 3);
    list.Clear();
    list._elements = {1, 2, 3};
    list.OnAfterDeserialize();
    list.AddLast(4);
    list.Shuffle();  // works on the mirror, which has not seen the 4
    std::vector<int> items = list.ToList();
    // The shuffle rebuilds the list from the mirror. The sorted comparison below then finds
    // exactly 1, 2 and 3, so the 4 appended earlier is gone.
    EXPECT_NE(items, (std::vector<int>{1, 2, 3}));
    std::sort(items.begin(), items.end());
    EXPECT_EQ(items, (std::vector<int>{1, 2, 3}));
    list.OnBeforeSerialize();
    EXPECT_EQ(list._elements, list.ToList());
}

TEST(SerializableLinkedList, RemovingFromAnEmptyListIsRefused) {
    engine::LogCapture log;
    SerializableLinkedList<int> list;
    // Each refused removal returns false and logs one error, hence the count of 2 at the end; the
    // successful removal adds none.
    EXPECT_FALSE(list.RemoveFirst());
    EXPECT_FALSE(list.RemoveLast());
    list.AddLast(1);
    list.AddLast(2);
    EXPECT_TRUE(list.RemoveFirst());
    EXPECT_EQ(list.ToList(), std::vector<int>{2});
    EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 2u);
}

}  // namespace
