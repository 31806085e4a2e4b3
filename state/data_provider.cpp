/*
 * Builds the starting catalog that GameManager copies into its lists and then adjusts from the
 * store. Names and order are part of the saved data: LockKeyOf turns a name into a store key, and
 * the selected gun is saved as a list index. Renaming an entry therefore loses its saved unlock,
 * and reordering the guns changes which one a saved index selects.
 */
#include "state/data_provider.h"

namespace hf {

GunList DataProvider::GetVehiclesDataList() {
  GunList guns;
  // The first gun starts unlocked. Restoring only clears lock flags, so a stored lock cannot close
  // it again.
  guns.push_back(std::make_shared<GunItem>("1", "Gun1", false, 0));
  guns.push_back(std::make_shared<GunItem>("2", "Gun2", true, 3000));
  guns.push_back(std::make_shared<GunItem>("3", "Gun3", true, 5000));
  guns.push_back(std::make_shared<GunItem>("4", "Gun4", true, 10000));
  return guns;
}

PaintList DataProvider::GetPaintsDataList() {
  PaintList paints;
  // Guns, paints and levels share one key space, so a name must be unique across all three lists:
  // "Red" is stored as "RedIsLocked".
  paints.push_back(std::make_shared<PaintItem>("1", "Yellow", false, 0));
  paints.push_back(std::make_shared<PaintItem>("2", "Red", true, 200));
  paints.push_back(std::make_shared<PaintItem>("3", "White", true, 300));
  paints.push_back(std::make_shared<PaintItem>("4", "LightGreen", true, 400));
  paints.push_back(std::make_shared<PaintItem>("5", "DarkBlue", true, 500));
  paints.push_back(std::make_shared<PaintItem>("6", "LightBlue", true, 600));
  paints.push_back(std::make_shared<PaintItem>("7", "SeaGreen", true, 700));
  paints.push_back(std::make_shared<PaintItem>("8", "Orange", true, 800));
  paints.push_back(std::make_shared<PaintItem>("9", "Pink", true, 900));
  paints.push_back(std::make_shared<PaintItem>("10", "DarkGreen", true, 1000));
  return paints;
}

LevelList DataProvider::GetLevelsDataList() {
  LevelList levels;
  // The id also forms the name, so "2" gives "Level2" and the store key "Level2IsLocked".
  auto add = [&](const char* id, bool locked, int enemies, int seconds, int reward, const char* description) {
    levels.push_back(
        std::make_shared<LevelItem>(id, std::string("Level") + id, locked, enemies, seconds, reward, description));
  };
  // The first two places matter: RestoreLevelLocks tests the second level's key and, while that is
  // locked, writes the first level's key as unlocked.
  add("1", false, 1, 100, 500, "one vs one match");
  add("2", true, 2, 160, 500, "one vs two match");
  add("3", true, 2, 180, 500, "one vs one match");
  add("4", true, 4, 200, 600, "one vs four match");
  add("5", true, 4, 200, 700, "one vs four match");
  add("6", true, 4, 230, 700, "one vs four match");
  add("7", true, 5, 220, 700, "one vs five match");
  add("8", true, 5, 220, 700, "one vs five match");
  add("9", true, 7, 240, 700, "one vs seven match");
  add("10", true, 6, 240, 700, "one vs six match");
  add("11", true, 7, 240, 700, "one vs seven match");
  add("12", true, 8, 300, 700, "one vs eight match");
  add("13", true, 8, 300, 700, "one vs eight match");
  add("14", true, 8, 300, 700, "one vs eight match");
  add("15", true, 10, 300, 700, "one vs ten match");
  add("16", true, 10, 300, 700, "one vs ten match");
  add("17", true, 10, 300, 700, "one vs ten match");
  add("18", true, 10, 340, 700, "one vs ten match");
  add("19", true, 10, 340, 700, "one vs ten match");
  add("20", true, 10, 340, 700, "one vs ten match");
  return levels;
}

}  // namespace hf
