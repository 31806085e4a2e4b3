#pragma once
// The bang of a shot: the clip of the sound source on the shooter's object, if
// it has one, played over whatever that source already plays.
namespace hf {

class SceneObject;

void PlayShotSound(const SceneObject& shooter);

}  // namespace hf
