// The gun the player holds is the gun the shop showed: the same parts, meshes
// and colours, and the shop stands each one side-on to its camera.
#include <cmath>
#include <string>
#include <vector>

#include "kit/fps_weapon.h"
#include "menu_fixture.h"
#include "platform/render/scene_3d.h"
#include "state/weapon_slot.h"

namespace hf::test {
namespace {

struct Part {
  std::string path, material;
  PrimitiveMesh mesh;
  Vec3 position, scale;
  Quat rotation;
};

// Every drawn part below `root`, with its place relative to its parent.
void CollectParts(const SceneObject& root, const std::string& prefix, std::vector<Part>& parts) {
  for (auto* child : root.Children()) {
    std::string path = prefix + "/" + child->Name();
    if (auto* mesh = child->GetComponent<MeshRenderer>()) {
      auto& t = child->transform();
      parts.push_back({path, mesh->material ? mesh->material->name : "", mesh->mesh, t.localPosition, t.localScale,
                       t.localRotation});
    }
    CollectParts(*child, path, parts);
  }
}

class GunModelsTest : public MenuFixture {
 protected:
  SceneObject* RigWeapon(int slot) {
    for (auto* c : world().FindComponents(FpsWeapon::kTypeName, true))
      if (static_cast<FpsWeapon*>(c)->Slot == slot) return &c->gameObject();
    return nullptr;
  }
};

TEST_F(GunModelsTest, EachGunInHandHasTheShowcaseModelsPartsAndColours) {
  auto& m = OpenMenu();
  LoadSceneText(engine(), R"({"include": ["gameplay/player.json"], "objects": []})", "rig", AssetDir() / "scenes");
  ASSERT_EQ(m.Guns.size(), 4u);
  for (size_t i = 0; i < m.Guns.size(); ++i) {
    SCOPED_TRACE("gun " + std::to_string(i + 1));
    auto* weapon = RigWeapon(*WeaponSlotForGun(static_cast<int>(i) + 1));
    ASSERT_NE(weapon, nullptr);
    auto* model = weapon->FindChild("Model");
    ASSERT_NE(model, nullptr);
    std::vector<Part> shown, held;
    CollectParts(*m.Guns[i].get(), "", shown);
    CollectParts(*model, "", held);
    ASSERT_EQ(shown.size(), held.size());
    ASSERT_GE(shown.size(), 4u);
    for (size_t p = 0; p < shown.size(); ++p) {
      SCOPED_TRACE(shown[p].path);
      EXPECT_EQ(shown[p].path, held[p].path);
      EXPECT_EQ(shown[p].material, held[p].material);
      EXPECT_EQ(shown[p].mesh, held[p].mesh);
      EXPECT_EQ(shown[p].position, held[p].position);
      EXPECT_EQ(shown[p].scale, held[p].scale);
      EXPECT_EQ(shown[p].rotation, held[p].rotation);
    }
  }
}

// A model's barrel runs along its own +X. Seen side-on or three-quarters, the
// barrel lies well across the view, neither end-on nor turned away; and the
// model stays so while the shop is open.
TEST_F(GunModelsTest, TheShowcaseStandsEveryGunSideOnToItsCamera) {
  auto& m = OpenMenu();
  auto* camera = world().FindByPath("GunsAndCamera/ShowcaseCamera");
  ASSERT_NE(camera, nullptr);
  Vec3 view = camera->WorldRotation() * Vec3(0, 0, 1);
  for (auto& gun : m.Guns) {
    SCOPED_TRACE(gun->Name());
    gun->SetActive(true);
    for (int frame = 0; frame < 3; ++frame) {
      Frames(60);
      Vec3 barrel = gun->WorldRotation() * Vec3(1, 0, 0);
      float across = std::acos(std::abs(glm::dot(glm::normalize(barrel), glm::normalize(view)))) * 180 / 3.14159265f;
      EXPECT_GT(across, 50) << "turned end-on to the camera";
    }
    gun->SetActive(false);
  }
}

}  // namespace
}  // namespace hf::test
