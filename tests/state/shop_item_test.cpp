// Guns and paints share their fields' code but stay two record types, each
// registered under its own name with the four fields the driver reads by name.
#include <gtest/gtest.h>

#include "platform/core/type_info.h"
#include "state/gun_item.h"
#include "state/paint_item.h"
#include "state/register_state_types.h"

namespace hf::test {
namespace {

// Holds plain function pointers, so one table can describe both record types without making a
// record first.
struct ShopRecordCase {
  const char* name;
  const TypeInfo& (*type)();
  bool (*isOwnType)(Reflectable&);
};

// The pointer form of dynamic_cast gives null for another type, so a mismatch returns false and
// does not throw.
template <class Record>
bool IsA(Reflectable& r) {
  return dynamic_cast<Record*>(&r) != nullptr;
}

const ShopRecordCase kShopRecords[] = {
    {"GunItem", &GunItem::StaticType, &IsA<GunItem>},
    {"PaintItem", &PaintItem::StaticType, &IsA<PaintItem>},
};

class ShopRecord : public ::testing::TestWithParam<ShopRecordCase> {};

TEST_P(ShopRecord, IsRegisteredUnderItsOwnNameWithTheFourFieldsInOrder) {
  const auto& c = GetParam();
  // Runs once for each case, so registering the same types again in one process must leave the
  // lookup below intact.
  RegisterStateTypes();
  // Compares addresses: the registry must hand out the very TypeInfo that StaticType returns, not
  // an equal copy.
  EXPECT_EQ(TypeRegistry::Get().Find(c.name), &c.type());
  std::vector<std::pair<std::string, FieldKind>> fields;
  for (auto& f : c.type().fields) fields.emplace_back(f.name, f.type.kind);
  EXPECT_EQ(fields, (std::vector<std::pair<std::string, FieldKind>>{{"Id", FieldKind::String},
                                                                    {"Name", FieldKind::String},
                                                                    {"IsLocked", FieldKind::Bool},
                                                                    {"Price", FieldKind::Int}}));
}

// Guns and paints have the same fields, so a factory that made the wrong one would pass all the
// field checks. The cast and the Type() address are what tell them apart.
TEST_P(ShopRecord, MakesARecordOfItsOwnTypeLockedByDefault) {
  const auto& c = GetParam();
  // Stops here if the type has no factory, since the next line calls it.
  ASSERT_TRUE(c.type().makeRecord);
  auto record = c.type().makeRecord();
  ASSERT_NE(record, nullptr);
  EXPECT_TRUE(c.isOwnType(*record));
  EXPECT_EQ(&record->Type(), &c.type());
  EXPECT_EQ(*c.type().FindField("IsLocked")->get(*record).AsBool(), true);
  EXPECT_EQ(*c.type().FindField("Price")->get(*record).AsInt(), 0);
}

INSTANTIATE_TEST_SUITE_P(GunsAndPaints, ShopRecord, ::testing::ValuesIn(kShopRecords),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace hf::test
