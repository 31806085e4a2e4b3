/*
 * Builds a jointed figure out of primitive meshes below the enemy's object and animates it from
 * the enemy's motion and state. Start builds the parts and notes the position; Update then derives
 * the walking speed from the distance moved, advances phase_, pace_ and aim_, and hands the stride
 * to Pose, which turns the joints. AdoptSplats runs last and moves newly landed paint onto the
 * figure. The posed parts are held as references and tested before use, so a removed one is
 * skipped.
 */
#include "kit/enemy_figure.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "kit/fps_enemy.h"
#include "kit/paint_splat.h"
#include "platform/engine/engine.h"
#include "platform/render/scene_3d.h"

namespace hf {

HF_DEFINE_COMPONENT(KitEnemyFigure)
void KitEnemyFigure::Reflect(TypeBuilder<KitEnemyFigure>& t) {
  HF_FIELD(t, TeamMaterial);
  HF_FIELD(t, SkinMaterial);
  HF_FIELD(t, PantsMaterial);
  HF_FIELD(t, MaskMaterial);
  HF_FIELD(t, GunMaterial);
  HF_FIELD(t, SplatRimMaterial);
  HF_FIELD(t, StrideLength);
  HF_FIELD(t, SwingDegrees);
}

namespace {

// Sizes for a body 2 m tall standing on y = -1 of the enemy's object.
constexpr float kWalkingSpeed = 2.5f;  // m/s at which the stride is full
constexpr float kAimRate = 5;          // per second, raising or lowering the gun
constexpr float kPaceRate = 8;         // per second, starting or stopping the walk
constexpr float kSplatDepth = 0.19f;   // how far from the figure's axis splats sit
constexpr float kSplatTop = 0.95f, kSplatBottom = -0.95f;

// `size` becomes the local scale, so its meaning depends on the mesh: a cylinder is 2 tall, and
// 0.09 in y draws it 0.18 long.
SceneObject* Part(World& world, SceneObject* parent, const char* name, PrimitiveMesh mesh, Vec3 at, Vec3 size,
                  const std::shared_ptr<Material>& material) {
  auto* o = world.CreateObject(name, parent);
  o->transform().localPosition = at;
  o->transform().localScale = size;
  auto* look = o->AddComponent<MeshRenderer>();
  look->mesh = mesh;
  look->material = material;
  return o;
}

// Has no mesh and leaves the scale alone, so turning it swings its children about the joint
// without stretching them.
SceneObject* Pivot(World& world, SceneObject* parent, const char* name, Vec3 at) {
  auto* o = world.CreateObject(name, parent);
  o->transform().localPosition = at;
  return o;
}

Quat Pitch(float degrees) { return glm::angleAxis(glm::radians(degrees), Vec3(1, 0, 0)); }
Quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), Vec3(0, 1, 0)); }

// The same angle to the bit (a zero's sign included) gives the same turn.
template <class Turn>
const Quat& Turned(Turn& turn, float degrees, Quat (*about)(float)) {
  // The cache remembers only the angle, not `about`, so a Turn must stay with one axis; hence the
  // left shoulder's separate caches for yaw and pitch.
  if (std::bit_cast<uint32_t>(degrees) != std::bit_cast<uint32_t>(turn.degrees))
    turn.degrees = degrees, turn.rotation = about(degrees);
  return turn.rotation;
}

}  // namespace

void KitEnemyFigure::Start() {
  Build();
  lastPosition_ = gameObject().WorldPosition();
  havePosition_ = true;
}

// Each call adds a whole new figure, so it must run once per object.
void KitEnemyFigure::Build() {
  auto& world = engine().world();
  auto* root = Pivot(world, &gameObject(), "Figure", {0, 0, 0});
  auto* torso = Part(world, root, "Torso", PrimitiveMesh::Box, {0, 0.28f, 0}, {0.52f, 0.66f, 0.3f}, TeamMaterial);
  torso_ = ObjectRef(torso);
  Part(world, root, "Belt", PrimitiveMesh::Box, {0, -0.07f, 0}, {0.5f, 0.1f, 0.28f}, PantsMaterial);
  Part(world, root, "Head", PrimitiveMesh::Sphere, {0, 0.8f, 0}, {0.32f, 0.34f, 0.32f}, SkinMaterial);
  Part(world, root, "Cap", PrimitiveMesh::Sphere, {0, 0.88f, -0.01f}, {0.35f, 0.22f, 0.36f}, TeamMaterial);
  Part(world, root, "Mask", PrimitiveMesh::Box, {0, 0.79f, 0.13f}, {0.28f, 0.13f, 0.1f}, MaskMaterial);
  for (float side : {-1.0f, 1.0f}) {
    auto* hip = Pivot(world, root, side < 0 ? "HipL" : "HipR", {0.13f * side, -0.1f, 0});
    Part(world, hip, "Leg", PrimitiveMesh::Capsule, {0, -0.45f, 0}, {0.19f, 0.45f, 0.2f}, PantsMaterial);
    Part(world, hip, "Boot", PrimitiveMesh::Box, {0, -0.86f, 0.05f}, {0.17f, 0.1f, 0.28f}, MaskMaterial);
    auto* shoulder = Pivot(world, root, side < 0 ? "ShoulderL" : "ShoulderR", {0.34f * side, 0.52f, 0});
    Part(world, shoulder, "Arm", PrimitiveMesh::Capsule, {0, -0.27f, 0}, {0.14f, 0.3f, 0.14f}, TeamMaterial);
    Part(world, shoulder, "Hand", PrimitiveMesh::Sphere, {0, -0.56f, 0}, {0.12f, 0.12f, 0.12f}, SkinMaterial);
    (side < 0 ? hipL_ : hipR_) = ObjectRef(hip);
    (side < 0 ? shoulderL_ : shoulderR_) = ObjectRef(shoulder);
  }
  auto* gun = Pivot(world, root, "Gun", {0.1f, 0.3f, 0.42f});
  Part(world, gun, "Body", PrimitiveMesh::Box, {0, 0, 0}, {0.09f, 0.13f, 0.46f}, GunMaterial);
  // The cylinder's axis is y; a quarter turn lays it along the gun's z.
  Part(world, gun, "Barrel", PrimitiveMesh::Cylinder, {0, 0.02f, 0.3f}, {0.05f, 0.09f, 0.05f}, GunMaterial)
      ->transform()
      .localRotation = Pitch(90);
  Part(world, gun, "Hopper", PrimitiveMesh::Sphere, {0, 0.12f, -0.06f}, {0.13f, 0.13f, 0.13f}, TeamMaterial);
  gun_ = ObjectRef(gun);
  auto* shadow = gameObject().GetComponent<BlobShadow>();
  if (!shadow) shadow = gameObject().AddComponent<BlobShadow>();
  shadow->radius = 0.55f;
}

void KitEnemyFigure::Update() {
  float dt = engine().clock().DeltaTime();
  // The speed divides by dt. Leaving before lastPosition_ changes lets the next running frame
  // count any movement made meanwhile.
  if (dt <= 0) return;
  auto* enemy = gameObject().GetComponent<FpsEnemy>();
  // A dead enemy stays in its last pose and adopts no more splats.
  if (enemy && enemy->IsDead()) return;
  Vec3 here = gameObject().WorldPosition();
  Vec3 moved = here - lastPosition_;
  lastPosition_ = here;
  float speed = havePosition_ ? glm::length(Vec3(moved.x, 0, moved.z)) / dt : 0;
  havePosition_ = true;
  // One StrideLength travelled is a full cycle, so half of it adds pi. The wrap keeps phase_
  // small, where a float stays precise.
  phase_ = std::fmod(phase_ + speed * dt * glm::two_pi<float>() / StrideLength, glm::two_pi<float>());
  float targetPace = std::clamp(speed / kWalkingSpeed, 0.0f, 1.0f);
  // At 0.01 s a frame pace_ moves by at most 0.08, so going from standing to full stride takes
  // about an eighth of a second.
  pace_ += std::clamp(targetPace - pace_, -kPaceRate * dt, kPaceRate * dt);
  float targetAim = enemy && enemy->State == EnemyState::Attack ? 1.0f : 0.0f;
  aim_ += std::clamp(targetAim - aim_, -kAimRate * dt, kAimRate * dt);
  Pose(std::sin(phase_));
  AdoptSplats();
}

// Each part is looked up once: ten figures a frame, and the checks of a reference add up.
void KitEnemyFigure::Pose(float stride) {
  float swing = stride * SwingDegrees * pace_;
  if (auto* hip = hipL_.get()) hip->transform().localRotation = Turned(hipLTurn_, swing, Pitch);
  if (auto* hip = hipR_.get()) hip->transform().localRotation = Turned(hipRTurn_, -swing, Pitch);
  // Walking, the arms swing against the legs with the gun held low; aiming, both come up to the gun.
  float armSwing = swing * 0.6f * (1 - aim_);
  float lowered = 1 - aim_;
  // Negative pitch lifts a hanging arm forwards. With aim_ at 0.5 the right arm stands at -40 - 15
  // = -55 degrees, plus what is left of the swing.
  if (auto* shoulder = shoulderR_.get())
    shoulder->transform().localRotation = Turned(shoulderRTurn_, -armSwing - 80 * aim_ - 30 * lowered, Pitch);
  // The pitch acts first and lifts the arm; the yaw then turns it inwards, towards the gun in
  // front of the chest.
  if (auto* shoulder = shoulderL_.get())
    shoulder->transform().localRotation =
        Turned(shoulderLYaw_, 28 * aim_, Yaw) * Turned(shoulderLTurn_, armSwing - 85 * aim_ - 20 * lowered, Pitch);
  if (auto* gun = gun_.get()) {
    auto& placed = gun->transform();
    placed.localPosition = glm::mix(Vec3(0.2f, 0.02f, 0.3f), Vec3(0.1f, 0.42f, 0.46f), aim_);
    placed.localRotation = Turned(gunTurn_, 35 * lowered, Pitch);
  }
  // Set from the height Build gave the torso, not added to the current one, so the bob cannot
  // build up; change both 0.28s together.
  if (auto* torso = torso_.get()) torso->transform().localPosition.y = 0.28f + 0.015f * std::abs(stride) * (1 - aim_);
}

// A splat that lands on the enemy sits on its capsule; pull it onto the figure and keep it.
void KitEnemyFigure::AdoptSplats() {
  std::erase_if(adopted_, [](const ObjectRef& s) { return !s; });
  for (auto* child : gameObject().Children()) {
    auto* splat = child->GetComponent<PaintSplat>();
    if (!splat) continue;
    // A splat is adopted once; a second time would shrink it by 0.7 again and could add another
    // rim.
    if (std::any_of(adopted_.begin(), adopted_.end(), [&](const ObjectRef& s) { return s.get() == child; })) continue;
    adopted_.emplace_back(child);
    splat->Lifetime = std::numeric_limits<float>::infinity();
    Vec3& p = child->transform().localPosition;
    Vec3 flat{p.x, 0, p.z};
    // A splat at local (0.3, 0.2, 0.4) moves to about (0.11, 0.2, 0.15). One on the axis has no
    // direction to normalize and keeps its x and z.
    if (glm::length(flat) > 1e-4f) flat = glm::normalize(flat) * kSplatDepth;
    p = {flat.x, std::clamp(p.y, kSplatBottom, kSplatTop), flat.z};
    child->transform().localScale *= 0.7f;
    // Wider and a touch deeper than the paint, so it shows only as an edge round it.
    if (SplatRimMaterial)
      Part(engine().world(), child, "Rim", PrimitiveMesh::Sphere, {0, -0.35f, 0}, {1.22f, 0.9f, 1.22f},
           SplatRimMaterial);
  }
}

}  // namespace hf
