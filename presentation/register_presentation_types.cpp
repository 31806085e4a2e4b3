/*
 * Registers the folder's four component types in one call, one line per type; a component added
 * here needs its own line too.
 */
#include "presentation/register_presentation_types.h"

#include "presentation/feedback_more_games_generic_share_manager.h"
#include "presentation/rotate.h"
#include "presentation/sound_manager.h"
#include "presentation/ui_action_manager.h"

namespace hf {

void RegisterPresentationTypes() {
  RegisterType<FeedbackMoreGamesGenericShareManager>();
  RegisterType<Rotate>();
  RegisterType<SoundManager>();
  RegisterType<UIActionManager>();
}

}  // namespace hf
