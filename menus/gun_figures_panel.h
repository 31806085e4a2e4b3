#pragma once
// The gun shop's card for the gun on show: its name and how it shoots, read
// from the shooter kit's own weapon data (platform/kit/weapon_figures.h), so
// the numbers are the ones the gun in hand uses.
#include <optional>
#include <string>

#include "platform/core/reflection.h"
#include "platform/kit/weapon_figures.h"
#include "platform/ui/text.h"

namespace hf {

class GunFiguresPanel : public Component {
  HF_COMPONENT(GunFiguresPanel)
 public:
  Ref<Text> NameText;
  Ref<Text> DamageText;
  Ref<Text> RateText;
  Ref<Text> MagazineText;
  Ref<Text> ReloadText;

  // Fills the card, or hides it when the kit has no figures for the gun.
  void Show(const std::optional<WeaponFigures>& figures);
};

// The texts the card shows: shots per second with one decimal, seconds with one decimal.
std::string DamageFigure(const WeaponFigures& f);
std::string RateFigure(const WeaponFigures& f);
std::string MagazineFigure(const WeaponFigures& f);
std::string ReloadFigure(const WeaponFigures& f);

}  // namespace hf
