// A live event's key/value store: type-exact reads, sums kept in their kind, and a value of an
// unexpected kind (a damaged or newer file) read as absent with a warning.
#include <gtest/gtest.h>

#include "data/UserEventDatas.h"
#include "platform/core/Log.h"

namespace {

TEST(EventValueStore, SumsKeepTheirKindAndOtherKindsReadAsAbsentWithAWarning) {
    engine::LogCapture log;
    UserEventData event;
    event.AddValueDataByInt("k", 2);
    event.AddValueDataByInt("k", 2);
    EventValueData* entry = event.GetValueByKey("k");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->value.kind(), engine::AnyValue::Kind::Int32);
    EXPECT_EQ(entry->GetIntValue(), 4);
    EXPECT_EQ(entry->GetLongValue(), 0);  // never converted
    EXPECT_TRUE(log.ContainsSubstring("is read as absent"));
    EXPECT_EQ(event.GetValueByKey("K"), nullptr);

    // a stored text where a count is expected: the count starts again from the added amount
    event.UpdateOrAddValueData("points", engine::AnyValue(std::string("oops")));
    event.AddValueDataByLong("points", 5);
    EXPECT_EQ(event.GetValueByKey("points")->GetLongValue(), 5);
    EXPECT_EQ(event.values->size(), 2u);

    UserEventDatas all;
    EXPECT_FALSE(all.UpdateOrAddValueById(9, "k", engine::AnyValue(1)));
    EXPECT_TRUE(all.events->empty());
}

}  // namespace
