/*
 * Holds the serializer to a fixed byte layout, in both directions. Small helpers put messages
 * together piece by piece, so a test can spell out what writing must give, or feed the reader
 * orders, gaps and lies that the writer would not produce. Round trips of a filled farm cover the
 * remaining shapes, shared objects and cycles. Refusals have to arrive as SerializationError,
 * whatever the damage.
 */
#include <gtest/gtest.h>

#include "platform/serialization/serializer.h"
#include "sample_records.h"

namespace Kolvane::Samples {
namespace {

// Each int is cut to its low byte, which lets Int pass shifted values without masking them and
// keeps zero bytes in the string.
std::string Bytes(std::initializer_list<int> bytes) { return std::string(bytes.begin(), bytes.end()); }
// Lowest byte first: 300 becomes 2c 01 00 00, and -1 becomes four bytes of ff.
std::string Int(int n) { return Bytes({n, n >> 8, n >> 16, n >> 24}); }
// Writes one length byte, so the text must stay below 128 bytes; longer lengths need further
// bytes, as the five-byte length among the hostile messages does.
std::string Text(const std::string& text) { return Bytes({static_cast<int>(text.size())}) + text; }
std::string Ref(int id) { return Bytes({9}) + Int(id); }

// The farm or plot that follows is object 1 and "Kolvane" takes id 2, which class descriptions
// name at their end; ids for other objects therefore start at 3.
const std::string kHeader = Bytes({0}) + Int(1) + Int(-1) + Int(1) + Int(0) + Bytes({12}) + Int(2) + Text("Kolvane");
const std::string kEnd = Bytes({11});

// The start of a farm that has one member, of kind object.
std::string FarmWith(const std::string& member) {
  // Ends after the description, so the caller must append the member's value next.
  return Bytes({5}) + Int(1) + Text("My.Farm") + Int(1) + Text(member) + Bytes({2}) + Int(2);
}

// Mentions its array by id, and the caller has to append that array. The size stands apart from
// the array's length, so a test can make the two disagree.
std::string List(int id, int itemsId, int size) {
  return Bytes({4}) + Int(id) + Text("System.Collections.Generic.List`1[[X, Y]]") + Int(3) + Text("_items") +
         Text("_size") + Text("_version") + Bytes({2, 0, 0, 8, 8}) + Ref(itemsId) + Int(size) + Int(5);
}

TEST(Serialization, WritesTheBytesWorkedOutByHand) {
  // The enum is an object of its own, with the negative id -3 and one member, value__. It holds
  // Loam's declared 7, not its position 2.
  const std::string expected = kHeader +                                                                 //
                               Bytes({5}) + Int(1) + Text("Plot") + Int(2) + Text("x") + Text("soil") +  // class
                               Bytes({0, 4}) + Bytes({8}) + Text("Soil") + Int(2) + Int(2) +             // kinds
                               Bytes({0x2c, 0x01, 0, 0}) +                                               // x
                               Bytes({5}) + Int(-3) + Text("Soil") + Int(1) + Text("value__") +          // soil
                               Bytes({0, 8}) + Int(2) + Int(7) + kEnd;
  EXPECT_EQ(Serialize(MakeShared<Plot>(300, Soil::Loam)), expected);
}

TEST(Serialization, ReadsAMessageWorkedOutByHand) {
  std::string bytes = kHeader;
  // The members stand in another order than ours; "gone" and "boxed" are unknown to us, and most of ours are missing.
  bytes += Bytes({5}) + Int(1) + Text("My.Farm") + Int(8);
  for (const char* name : {"gone", "rain", "motto", "boxed", "crops", "favourite", "bySoil", "prices"}) {
    bytes += Text(name);
  }
  bytes += Bytes({0, 0, 1, 2, 3, 4, 3, 7});
  // Details for the kinds, in member order: 5 for gone, 11 for rain, then List, Tuber with its 2,
  // Dictionary, and 6 for prices. Kinds 1 and 2 have none, so motto and boxed are passed over.
  bytes += Bytes({5, 11}) + Text("List") + Text("Tuber") + Int(2) + Text("Dictionary") + Bytes({6}) + Int(2);
  // Values for gone, rain, motto and boxed. The unknown two must still be read to their end, or
  // rain and everything after boxed would be taken from the wrong place.
  bytes += Text("1.25") + Bytes({0, 0, 0xc0, 0x3f}) + Bytes({6}) + Int(3) + Text("spud") + Bytes({8, 3, 0xc3, 0xa9});
  // These four objects come later in the message, so the references can be resolved only after
  // reading on.
  bytes += Ref(4) + Ref(7) + Ref(9) + Ref(10);
  // A list of three in an array of eight, which ends in a run of nulls.
  bytes += List(4, 5, 3);
  bytes += Bytes({7}) + Int(5) + Bytes({0}) + Int(1) + Int(8) + Bytes({4}) + Text("Crop") + Int(2);
  // Two references and a run of six nulls fill the eight places; the list's size of 3 keeps the
  // first null and drops the other five.
  bytes += Ref(6) + Ref(7) + Bytes({13, 6});
  bytes += Bytes({5}) + Int(6) + Text("Tuber") + Int(2) + Text("eyes") + Text("name") + Bytes({0, 1, 8}) + Int(2);
  bytes += Int(4) + Ref(3);
  // Object 7 borrows the description of object 6, so just its values follow: 11 for the eyes and
  // null for the name.
  bytes += Bytes({1}) + Int(7) + Int(6) + Int(11) + Bytes({10});
  // A dictionary that was never filled has no pairs.
  bytes += Bytes({4}) + Int(9) + Text("System.Collections.Generic.Dictionary`2[[K, L],[V, L]]") + Int(3);
  bytes +=
      Text("Version") + Text("Comparer") + Text("HashSize") + Bytes({0, 2, 0, 8, 8}) + Int(0) + Bytes({10}) + Int(0);
  bytes += Bytes({15}) + Int(10) + Int(1) + Bytes({6, 0, 0, 0, 0, 0, 0, 4, 0x40}) + kEnd + "left-over bytes";

  Shared<Farm> farm = Deserialize<Farm>(bytes);
  EXPECT_EQ(farm->rain, 1.5f);
  // The message has no price, so the default from the struct stays.
  EXPECT_EQ(farm->price, 1.5);
  EXPECT_EQ(farm->motto, "spud");
  ASSERT_EQ(farm->crops.size(), 3u);
  EXPECT_EQ(farm->crops[0]->name, "spud");
  EXPECT_EQ(farm->crops[0]->Yield(), 4);
  // Both mention object 7. One is held as a Crop and the other as a Tuber, so the comparison has
  // to convert the address.
  EXPECT_EQ(farm->crops[1].Get(), farm->favourite.Get());
  EXPECT_EQ(farm->favourite->eyes_, 11);
  EXPECT_FALSE(farm->crops[2]);
  EXPECT_TRUE(farm->bySoil.empty());
  // An array of one fills the first place and leaves the other two at zero.
  EXPECT_EQ(farm->prices, (std::array<double, 3>{2.5, 0, 0}));
}

TEST(Serialization, EveryShapeComesBack) {
  const Shared<Farm> before = FilledFarm();
  const Shared<Farm> after = Deserialize<Farm>(Serialize(before));
  // Ties references to the fields, so both farms must outlive the comparison. The ledger is
  // compared by content; the crops would compare by address and are checked one by one below.
  auto values = [](const Farm& f) {
    return std::tie(f.open, f.seeds, f.rain, f.motto, f.nickname, f.age, f.home, f.plots, f.harvests, f.rows, f.watered,
                    f.prices, f.grid, *f.ledger);
  };
  EXPECT_TRUE(values(*before) == values(*after));
  EXPECT_EQ(after->crops.at(0).Get(), after->favourite.Get());
  EXPECT_EQ(after->crops.at(4)->Yield(), -1);
  // Loam is 7 and Sand is 0, so the keys are not sorted by value.
  EXPECT_EQ(after->bySoil.Keys(), (std::vector{Soil::Loam, Soil::Sand}));
  EXPECT_EQ(after->bySoil.at(Soil::Loam)->name, "russet");
  EXPECT_EQ(after->ledger, after->ledgerCopy);
  EXPECT_TRUE(after->neighbour->harvests.has_value());
  EXPECT_EQ(Serialize(after), Serialize(before));
}

TEST(Serialization, KeepsACycle) {
  auto farm = MakeShared<Farm>();
  farm->neighbour = farm;
  Shared<Farm> copy = Deserialize<Farm>(Serialize(farm));
  EXPECT_EQ(copy->neighbour, copy);
  // Each farm owns itself through its neighbour; cutting the loops lets both be freed.
  farm->neighbour = copy->neighbour = nullptr;
}

TEST(Serialization, RefusesASubclassWithoutAFieldList) {
  // Stray inherits ListFields through Weed, so the refusal must turn on the object's own type.
  struct Stray : Weed {};
  auto farm = MakeShared<Farm>();
  farm->crops = {MakeShared<Stray>()};
  EXPECT_THROW(Serialize(farm), SerializationError);
}

std::string NestedArrays() {
  std::string bytes;
  // Each array's one item is the next array, so the nesting is in the bytes themselves.
  for (int id = 3; id < 100000; ++id) bytes += Bytes({16}) + Int(id) + Int(1);
  return bytes;
}

std::string ChainOfFarms() {
  std::string bytes = Ref(3);
  // Here the records lie flat, one after another, and the depth arises only when each farm's
  // neighbour is followed.
  for (int id = 3; id < 100000; ++id) bytes += Bytes({1}) + Int(id) + Int(1) + Ref(id + 1);
  return bytes + Bytes({1}) + Int(100000) + Int(1) + Bytes({10});
}

// Two thousand mentions of a list of two thousand mentions of one text.
std::string ExpandingRows() {
  // About 20,000 bytes of references stand for 2000 * 2000 copies of 100 characters, some 400 MB,
  // because rows holds its texts by value.
  std::string bytes = List(3, 4, 2000) + Bytes({16}) + Int(4) + Int(2000);
  for (int i = 0; i < 2000; ++i) bytes += Ref(5);
  bytes += List(5, 6, 2000) + Bytes({17}) + Int(6) + Int(2000);
  for (int i = 0; i < 2000; ++i) bytes += Ref(7);
  return bytes + Bytes({6}) + Int(7) + Text(std::string(100, 'x'));
}

TEST(Serialization, RefusesHostileMessages) {
  const std::string plot = Bytes({5}) + Int(3) + Text("Plot") + Int(0) + Int(2);
  // Each message comes with a part of the error it must raise, so a refusal for some other reason
  // fails the test too.
  const std::pair<std::string, const char*> cases[] = {
      {FarmWith("grid") + Bytes({15}) + Int(3) + Int(INT32_MAX) + Bytes({8}), "ends too soon"},
      {FarmWith("grid") + Bytes({16}) + Int(3) + Int(-1), "negative"},
      {FarmWith("grid") + Bytes({16}) + Int(3) + Int(INT32_MAX) + Bytes({14}) + Int(INT32_MAX), "Too many nulls"},
      {FarmWith("grid") + Bytes({7}) + Int(3) + Bytes({2}) + Int(2) + Int(1 << 30) + Int(1 << 30), "too long"},
      {FarmWith("grid") + NestedArrays(), "nested too deeply"},
      {FarmWith("neighbour") + ChainOfFarms(), "nested too deeply"},
      {FarmWith("rows") + ExpandingRows(), "expands"},
      {FarmWith("motto") + Bytes({6}) + Int(3) + Bytes({255, 255, 255, 255, 127}), "text length"},
      {FarmWith("motto") + Bytes({6}) + Int(1) + Text(""), "twice"},
      {FarmWith("motto") + Ref(99), "missing object"},
      {FarmWith("seeds") + Bytes({8, 1, 1}), "wrong kind in seeds"},
      {FarmWith("neighbour") + Bytes({1}) + Int(3) + Int(77), "never described"},
      {FarmWith("neighbour") + plot, "wrong type"},
      {FarmWith("favourite") + Bytes({5}) + Int(3) + Text("Crop") + Int(0) + Int(2), "unknown type"},
      {FarmWith("harvests") + List(3, 4, 1) + Bytes({15}) + Int(4) + Int(0) + Bytes({8}), "list size"},
      {"", "missing object"},
  };
  for (const auto& [records, problem] : cases) {
    try {
      Deserialize<Farm>(kHeader + records + kEnd);
      ADD_FAILURE() << "accepted: " << problem;
    } catch (const SerializationError& error) {
      EXPECT_NE(std::string(error.what()).find(problem), std::string::npos) << error.what() << " / " << problem;
    }
  }
}

TEST(Serialization, RefusesAMessageCutAnywhere) {
  const std::string bytes = Serialize(FilledFarm());
  // Stops one short of the whole, so even a message that lacks just its end byte must be refused.
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    EXPECT_THROW(Deserialize<Farm>(bytes.substr(0, length)), SerializationError) << length;
  }
}

}  // namespace
}  // namespace Kolvane::Samples
