// The result screens' account of the match: figures read from the level
// manager (kills, the countdown) and from the kit's tally of shots and hits.
#include "level/level_manager.h"
#include "level/match_figures.h"
#include "level/play_ui.h"
#include "platform/engine/engine.h"
#include "platform/kit/match_tally.h"
#include "state/game_manager.h"

namespace hf {

void PlayUI::ShowMatchFigures(Text* label) {
  if (!label) return;
  MatchFigures figures;
  if (auto* level = LevelManager::Instance()) {
    figures.kills = level->TotalEnemiesDied;
    figures.enemies = level->NoOfEnemies;
    auto* game = GameManager::Instance();
    if (game && game->SelectedLevel) figures.seconds = game->SelectedLevel->TimeSeconds - level->time;
  }
  const auto& tally = engine().Get<MatchTally>();
  figures.shots = tally.shots;
  figures.hits = tally.hits;
  label->text = FiguresLine(figures);
}

// The countdown reads zero only when the time ran out: a match lost on health stops it first.
void PlayUI::ShowLossReason() {
  auto* label = LossReasonText.get();
  if (!label) return;
  auto* level = LevelManager::Instance();
  label->text = LossReasonLine(level && level->time <= 0 ? LossReason::TimeUp : LossReason::ShotDown);
}

}  // namespace hf
