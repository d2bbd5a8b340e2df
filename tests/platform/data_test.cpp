/*
 * Reads small TOML and JSON texts through DataValue and checks lookups, fallbacks, text forms and
 * the wording of errors. A DataValue remembers its file, line and key path, which is how a failure
 * deep inside a lookup can still say where it comes from.
 */
#include <gtest/gtest.h>

#include "platform/data/json.h"
#include "sample_records.h"

namespace Kolvane {
namespace {

// Only a DataError is turned into text; another exception would escape and fail the test.
std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const DataError& error) {
    return error.what();
  }
  return "no error";
}

// The text begins right after the parenthesis, so zebra stands on the first line; the expected
// messages count from there. The misspelt szie is deliberate.
constexpr char kFields[] = R"(zebra = 1
apple = 2.5
[[plot]]
soil = "Loam"
[[plot]]
soil = "Mud"
szie = 4000000000
)";

TEST(Data, KeepsTheAuthorsOrderAndFallsBackOnlyWhenAbsent) {
  DataValue file = ParseToml(kFields, "fields.toml");
  EXPECT_EQ(file.Items().at(0).key(), "zebra");
  EXPECT_EQ(file["zebra"].Double(), 1);
  EXPECT_EQ(file["plot"].At(0)["soil"].Enum<Samples::Soil>(), Samples::Soil::Loam);
  EXPECT_EQ(file["no"]["such"].Int(7), 7);
  EXPECT_TRUE(file["none"].Ints().empty());
  // The fallback covers absence only: a value that is present but not whole throws.
  EXPECT_THROW(file["apple"].Int(7), DataError);
}

TEST(Data, ErrorsNameFileLineAndKey) {
  DataValue plot = ParseToml(kFields, "fields.toml")["plot"].At(1);
  EXPECT_EQ(ErrorOf([&] { plot["soil"].Enum<Samples::Soil>(); }), "fields.toml:6: plot[1].soil: unknown name \"Mud\"");
  // A missing key has no line of its own, so the error points at the header of its table.
  EXPECT_EQ(ErrorOf([&] { plot["size"].Int(); }), "fields.toml:5: plot[1].size: missing: expected a whole number");
  EXPECT_EQ(ErrorOf([&] { plot["szie"].Int(); }), "fields.toml:7: plot[1].szie: the number is out of range");
  EXPECT_EQ(ErrorOf([&] { plot.AllowOnly({"soil", "size"}); }), "fields.toml:7: plot[1].szie: unknown key");
  EXPECT_TRUE(ErrorOf([] { ParseToml("a = 1\nb = \n", "bad.toml"); }).starts_with("bad.toml:2: "));
}

TEST(Data, JsonValuesHaveATextForm) {
  std::vector<std::string> forms;
  for (const DataValue& item : ParseJson(R"([20, "20", 0.5, true, null, {"b": ["\""], "a": 1}])").Items()) {
    forms.push_back(item.TextForm());
  }
  EXPECT_EQ(forms, (std::vector<std::string>{"20", "20", "0.5", "true", "", R"({"b":["\""],"a":1})"}));
  EXPECT_EQ(JsonObjectOf({{"z", "1"}, {"a", "x\"y"}}), R"({"z":"1","a":"x\"y"})");
}

TEST(Data, RefusesBrokenDeepAndHugeJson) {
  std::string huge = "[";
  for (int i = 0; i < 200000; ++i) huge += "0,";
  // The brackets are balanced and the long array is well formed, so these two are refused for
  // depth and size alone.
  for (const std::string& text : {std::string(), std::string("[1,"), std::string("{} x"), std::string("\"\xff\""),
                                  std::string(100000, '[') + std::string(100000, ']'), huge + "0]"}) {
    EXPECT_THROW(ParseJson(text), DataError) << text.substr(0, 10);
  }
}

}  // namespace
}  // namespace Kolvane
