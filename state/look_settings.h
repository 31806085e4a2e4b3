#pragma once
// The player's look settings, kept in the store under keys of our own (they
// are not among the game's original keys): a speed factor for the mouse and
// for touch, whether each looks upside down (up on the device looks down),
// aim help, aiming by turning the phone, and the phone's buzz on hits and kills.
#include "platform/input/controls.h"
#include "platform/store/pref_store.h"

namespace hf {

class Engine;

inline constexpr const char* kMouseLookSpeedKey = "MouseLookSpeed";  // float, default 1
inline constexpr const char* kTouchLookSpeedKey = "TouchLookSpeed";  // float, default 1
inline constexpr const char* kMouseInvertYKey = "MouseInvertY";      // "Yes" / "No", default "No"
inline constexpr const char* kTouchInvertYKey = "TouchInvertY";      // "Yes" / "No", default "No"
inline constexpr const char* kAimAssistKey = "AimAssist";            // "Yes" / "No", default "Yes"
inline constexpr const char* kGyroKey = "Gyro";                      // "Yes" / "No", default "No"
inline constexpr const char* kVibrationKey = "Vibration";            // "Yes" / "No", default "Yes"

inline constexpr float kLowestLookSpeed = 0.25f;
inline constexpr float kHighestLookSpeed = 3.0f;
inline constexpr float kLookSpeedStep = 0.25f;

// Out-of-range or unreadable speeds read as the nearest allowed one (1 when not a number).
LookSettings ReadLookSettings(const PrefStore& store);
// Written and saved at once.
void StoreLookSettings(PrefStore& store, const LookSettings& look);
bool ReadVibration(const PrefStore& store);
void StoreVibration(PrefStore& store, bool on);
// The stored settings handed to the controls and to the haptics.
void ApplyStoredLookSettings(Engine& engine);
// A speed moved by `steps` steps, kept in range.
float SteppedLookSpeed(float speed, int steps);

}  // namespace hf
