/*
 * Converts look settings to and from stored floats and Yes/No text. Reads repair bad values, while
 * writes keep what they are given and save it. Neither reaches the running controls:
 * ApplyStoredLookSettings reads the store afresh, so it picks up a change only once that is
 * stored.
 */
#include "state/look_settings.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/input/haptics.h"

namespace hf {

namespace {

float ReadSpeed(const PrefStore& store, const char* key) {
  float v = store.GetFloat(key, 1);
  // The finite test comes first because clamp would let a NaN through; infinity also becomes 1,
  // not 3.
  return std::isfinite(v) ? std::clamp(v, kLowestLookSpeed, kHighestLookSpeed) : 1.0f;
}

bool ReadYes(const PrefStore& store, const char* key) { return store.GetString(key, "No") == "Yes"; }

}  // namespace

LookSettings ReadLookSettings(const PrefStore& store) {
  LookSettings look;
  look.mouseSpeed = ReadSpeed(store, kMouseLookSpeedKey);
  look.touchSpeed = ReadSpeed(store, kTouchLookSpeedKey);
  look.mouseInvertY = ReadYes(store, kMouseInvertYKey);
  look.touchInvertY = ReadYes(store, kTouchInvertYKey);
  // Compared with No, so damaged text leaves this on, its default, where ReadYes falls to off.
  look.aimAssist = store.GetString(kAimAssistKey, "Yes") != "No";
  look.gyro = ReadYes(store, kGyroKey);
  return look;
}

void StoreLookSettings(PrefStore& store, const LookSettings& look) {
  store.SetFloat(kMouseLookSpeedKey, look.mouseSpeed);
  store.SetFloat(kTouchLookSpeedKey, look.touchSpeed);
  store.SetString(kMouseInvertYKey, look.mouseInvertY ? "Yes" : "No");
  store.SetString(kTouchInvertYKey, look.touchInvertY ? "Yes" : "No");
  store.SetString(kAimAssistKey, look.aimAssist ? "Yes" : "No");
  store.SetString(kGyroKey, look.gyro ? "Yes" : "No");
  store.Save();
}

bool ReadVibration(const PrefStore& store) { return store.GetString(kVibrationKey, "Yes") != "No"; }

void StoreVibration(PrefStore& store, bool on) {
  store.SetString(kVibrationKey, on ? "Yes" : "No");
  store.Save();
}

void ApplyStoredLookSettings(Engine& engine) {
  engine.Get<ControlInput>().SetLookSettings(ReadLookSettings(engine.store()));
  engine.Get<Haptics>().SetEnabled(ReadVibration(engine.store()));
}

float SteppedLookSpeed(float speed, int steps) {
  // Lands on the step grid: 0.6 moved by 1 is 2.4 + 1 = 3.4, rounded to 3, giving 0.75.
  float stepped = std::round(speed / kLookSpeedStep + static_cast<float>(steps)) * kLookSpeedStep;
  return std::clamp(stepped, kLowestLookSpeed, kHighestLookSpeed);
}

}  // namespace hf
