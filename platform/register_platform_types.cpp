/*
 * Registers the audio, input, rendering and interface classes for reflection, with one
 * RegisterType call per class. Scene files name components by class, and the scene loader refuses
 * a class that TypeRegistry cannot find, so this has to run before a scene that uses these classes
 * is loaded.
 */
#include "platform/register_platform_types.h"

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer_group.h"
#include "platform/audio/audio_source.h"
#include "platform/input/match_controls.h"
#include "platform/render/material.h"
#include "platform/render/scene_3d.h"
#include "platform/render/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/save_notice.h"
#include "platform/ui/text.h"

namespace hf {

void RegisterPlatformTypes() {
  RegisterType<AudioClip>();
  RegisterType<AudioMixerGroup>();
  RegisterType<AudioSource>();
  RegisterType<MatchControls>();
  RegisterType<BlobShadow>();
  RegisterType<Camera>();
  RegisterType<Light>();
  RegisterType<Material>();
  RegisterType<MeshRenderer>();
  RegisterType<Sky>();
  RegisterType<Button>();
  RegisterType<SaveNotice>();
  RegisterType<Canvas>();
  RegisterType<Image>();
  RegisterType<RectTransform>();
  RegisterType<Text>();
  RegisterType<Texture>();
}

}  // namespace hf
