#pragma once
// Names of the Java classes and members the game reaches through the bridge.
namespace hf::java {

inline constexpr const char* kIntentClass = "android.content.Intent";
// The engine's player activity class; its static "currentActivity" is the running activity.
inline constexpr const char* kPlayerActivityClass = "com.huefire.player.PlayerActivity";
inline constexpr const char* kCurrentActivityField = "currentActivity";

}  // namespace hf::java
